#include "MAIN/windows/main-window/TopicOutlineModel.h"

#include <QFont>

namespace quillmark {

TopicOutlineModel::TopicOutlineModel(ChildrenSource children, QObject *parent) : QAbstractItemModel(parent), m_children(std::move(children))
{
}

void TopicOutlineModel::reload()
{
    beginResetModel();
    m_childrenCache.clear();
    m_nodes.clear();
    endResetModel();
}

const TopicList &TopicOutlineModel::childrenOf(const Topic *parent) const
{
    auto it = m_childrenCache.find(parent);
    if (it == m_childrenCache.end()) {
        it = m_childrenCache.insert(parent, m_children ? m_children(parent) : TopicList());
        const TopicList &children = *it;
        for (int row = 0; row < children.size(); ++row)
            m_nodes.insert(children.at(row).get(), Node{parent, row});
    }
    return *it;
}

TopicPtr TopicOutlineModel::topic(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    const auto *parent = static_cast<const Topic *>(index.internalPointer());
    const TopicList &siblings = childrenOf(parent);
    return index.row() < siblings.size() ? siblings.at(index.row()) : nullptr;
}

QModelIndex TopicOutlineModel::indexForTopic(const Topic *topic) const
{
    if (!topic)
        return {};
    auto it = m_nodes.constFind(topic);
    if (it == m_nodes.constEnd()) {
        // Not met yet: walk down from the root through its ancestors.
        QList<const Topic *> chain;
        for (TopicPtr up = topic->parent(); up; up = up->parent())
            chain.prepend(up.get());
        childrenOf(nullptr);
        for (const Topic *ancestor : std::as_const(chain)) {
            if (m_nodes.contains(ancestor))
                childrenOf(ancestor);
        }
        it = m_nodes.constFind(topic);
        if (it == m_nodes.constEnd())
            return {};
    }
    const TopicList &siblings = childrenOf(it->parent);
    if (it->row >= siblings.size() || siblings.at(it->row).get() != topic)
        return {};
    return createIndex(it->row, 0, const_cast<Topic *>(it->parent));
}

QModelIndex TopicOutlineModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return {};
    const TopicPtr parentTopic = topic(parent);
    if (parent.isValid() && !parentTopic)
        return {};
    const Topic *key = parentTopic.get();
    if (row >= childrenOf(key).size())
        return {};
    return createIndex(row, 0, const_cast<Topic *>(key));
}

QModelIndex TopicOutlineModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    return indexForTopic(static_cast<const Topic *>(child.internalPointer()));
}

int TopicOutlineModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    if (!parent.isValid())
        return int(childrenOf(nullptr).size());
    const TopicPtr parentTopic = topic(parent);
    return parentTopic ? int(childrenOf(parentTopic.get()).size()) : 0;
}

int TopicOutlineModel::columnCount(const QModelIndex &) const { return 1; }

bool TopicOutlineModel::hasChildren(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return !childrenOf(nullptr).isEmpty();
    const TopicPtr parentTopic = topic(parent);
    // Answered without building the children's list, so a large closed tree stays cheap.
    return parentTopic && !parentTopic->subtopics().isEmpty();
}

QVariant TopicOutlineModel::data(const QModelIndex &index, int role) const
{
    const TopicPtr item = topic(index);
    if (!item)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return item->name();
    case Qt::FontRole:
        if (item->section()) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case TopicRole: return QVariant::fromValue(static_cast<const void *>(item.get()));
    default: return {};
    }
}

Qt::ItemFlags TopicOutlineModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace quillmark
