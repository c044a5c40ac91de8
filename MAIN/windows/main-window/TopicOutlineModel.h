#pragma once

#include "MAIN/model/Topic.h"

#include <QAbstractItemModel>
#include <QHash>

#include <functional>

namespace quillmark {

// The item model of a sidebar outline: the topics of a tree, each row one Topic object
// (compared by identity, so a tree changed in place keeps its expanded and selected rows).
// The children of a row come from the main view controller (outlineChildren).
class TopicOutlineModel : public QAbstractItemModel {
    Q_OBJECT

public:
    // Children of a topic; of the root for none.
    using ChildrenSource = std::function<TopicList(const Topic *parent)>;

    explicit TopicOutlineModel(ChildrenSource children, QObject *parent = nullptr);

    static constexpr int TopicRole = Qt::UserRole + 1;

    // Reads the tree again (after it was rebuilt or changed in place).
    void reload();

    TopicPtr topic(const QModelIndex &index) const;
    QModelIndex indexForTopic(const Topic *topic) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Node {
        const Topic *parent = nullptr; // none for the top level
        int row = 0;
    };
    // Children lists are cached per parent until the next reload; the index of a topic
    // remembers where it was found.
    const TopicList &childrenOf(const Topic *parent) const;

    ChildrenSource m_children;
    mutable QHash<const Topic *, TopicList> m_childrenCache;
    mutable QHash<const Topic *, Node> m_nodes;
};

} // namespace quillmark
