#include "MAIN/windows/main-window/SidebarController.h"

#include "MAIN/model/TopicTree.h"
#include "MAIN/windows/main-window/SidebarTopicTrees.h"

#include <QApplication>

namespace quillmark {

namespace {

// The topics the filter keeps, in a copy; the topics themselves without a filter.
TopicList filteredCopy(const TopicList &topics, const TopicFilterPtr &filter)
{
    if (!filter)
        return topics;
    TopicList copy = deepCopyTopics(topics);
    linkParents(copy);
    TopicList filtered = applyTopicFilter(filter.get(), copy);
    linkParents(filtered);
    pruneEmptyTopics(filtered);
    return filtered;
}

} // namespace

SidebarController::SidebarController(TopicList tocTree, QWidget *outlineParent, const BookmarkModelFactory &makeBookmarkModel,
                                     QObject *parent)
    : QObject(parent), m_tocTreeTopics(std::move(tocTree))
{
    m_tocTreeView = new SidebarOutlineView(outlineParent);
    m_tocTreeView->setObjectName(QStringLiteral("tocTreeView"));
    m_bookmarkTreeView = new SidebarOutlineView(outlineParent);
    m_bookmarkTreeView->setObjectName(QStringLiteral("bookmarkTreeView"));
    m_tocModel = new TopicOutlineModel([this](const Topic *item) { return outlineChildren(item, m_tocTreeView); }, this);
    const TopicOutlineModel::ChildrenSource bookmarkChildren = [this](const Topic *item) {
        return outlineChildren(item, m_bookmarkTreeView);
    };
    m_bookmarkModel = makeBookmarkModel ? makeBookmarkModel(bookmarkChildren) : nullptr;
    if (!m_bookmarkModel)
        m_bookmarkModel = new TopicOutlineModel(bookmarkChildren, this);
    m_tocTreeView->setModel(m_tocModel);
    m_bookmarkTreeView->setModel(m_bookmarkModel);

    for (SidebarOutlineView *outline : {m_tocTreeView, m_bookmarkTreeView}) {
        connect(outline->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, outline] { outlineSelectionChanged(outline); });
        connect(outline, &SidebarOutlineView::commandClicked, this, [this, outline](const QModelIndex &index) {
            emit topicChosen(outline, outlineModel(outline)->topic(index), Qt::ControlModifier);
        });
    }
}

TopicOutlineModel *SidebarController::outlineModel(const SidebarOutlineView *outline) const
{
    return outline == m_bookmarkTreeView ? m_bookmarkModel : m_tocModel;
}

TopicList SidebarController::outlineChildren(const Topic *item, const SidebarOutlineView *outline) const
{
    if (item)
        return item->subtopics();
    return outline == m_tocTreeView ? m_tocTreeTopics : m_bookmarkTreeTopics;
}

// --- the trees ------------------------------------------------------------------------------

void SidebarController::showBookmarkTree(TopicList tree)
{
    const SidebarOutlineView::RowState rows = m_bookmarkTreeView->rowState();
    m_bookmarkTreeTopics = linkParents(tree);
    reloadOutline(m_bookmarkTreeView, rows);
}

void SidebarController::rebuildTrees(TopicList allTopics, std::optional<TopicList> bookmarkTree, const TopicFilterPtr &filter)
{
    const SidebarOutlineView::RowState tocRows = m_tocTreeView->rowState();
    const SidebarOutlineView::RowState bookmarkRows = m_bookmarkTreeView->rowState();
    m_tocTreeTopics = filteredCopy(linkParents(allTopics), filter);
    if (bookmarkTree)
        m_bookmarkTreeTopics = filteredCopy(linkParents(*bookmarkTree), filter);
    reloadOutline(m_tocTreeView, tocRows);
    reloadOutline(m_bookmarkTreeView, bookmarkRows);
}

void SidebarController::mergeBookmarkTree(TopicList tree, const TopicFilterPtr &filter)
{
    const SidebarOutlineView::RowState rows = m_bookmarkTreeView->rowState();
    mergeTopicTree(filteredCopy(linkParents(tree), filter), m_bookmarkTreeTopics);
    linkParents(m_bookmarkTreeTopics);
    reloadOutline(m_bookmarkTreeView, rows);
}

void SidebarController::reloadOutlines()
{
    for (SidebarOutlineView *outline : {m_tocTreeView, m_bookmarkTreeView})
        reloadOutline(outline, outline->rowState());
}

void SidebarController::reloadOutline(SidebarOutlineView *outline, const SidebarOutlineView::RowState &rows)
{
    m_selectingProgrammatically = true;
    outlineModel(outline)->reload();
    // Open rows stay open and the selection stays; a bookmark folder not shown before
    // opens as its topic says, so new folders show their contents.
    outline->restoreRowState(rows, outline == m_bookmarkTreeView);
    m_selectingProgrammatically = false;
}

void SidebarController::updateFlags(const std::function<void(SidebarOutlineView *, bool)> &updateFlags)
{
    for (SidebarOutlineView *outline : {m_tocTreeView, m_bookmarkTreeView}) {
        if (updateFlags)
            updateFlags(outline, true);
        else
            outline->viewport()->update();
    }
}

// --- the selection -----------------------------------------------------------------------------

void SidebarController::outlineSelectionChanged(SidebarOutlineView *outline)
{
    if (m_selectingProgrammatically)
        return;
    const QModelIndexList selected = outline->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    emit topicChosen(outline, outlineModel(outline)->topic(selected.constFirst()), QApplication::keyboardModifiers());
}

void SidebarController::selectTopic(const TopicPtr &topic, bool inBookmarks)
{
    SidebarOutlineView *outline = inBookmarks ? m_bookmarkTreeView : m_tocTreeView;
    SidebarOutlineView *other = inBookmarks ? m_tocTreeView : m_bookmarkTreeView;
    if (!outlineModel(outline)->indexForTopic(topic.get()).isValid() && !topic->parent())
        return;
    expandParents(topic, outline);
    selectInOutline(outline, topic);
    clearSelection(other);
}

void SidebarController::clearSelections()
{
    clearSelection(m_bookmarkTreeView);
    clearSelection(m_tocTreeView);
}

bool SidebarController::reveal(const TopicPtr &topic, bool inBookmarks)
{
    if (!topic)
        return false;
    SidebarOutlineView *outline = inBookmarks ? m_bookmarkTreeView : m_tocTreeView;
    expandParents(topic, outline);
    // Every shown row counts, the first one (row 0) too.
    const QModelIndex index = outlineModel(outline)->indexForTopic(topic.get());
    if (!index.isValid())
        return false;
    selectInOutline(outline, topic);
    outline->scrollTo(index, QAbstractItemView::PositionAtCenter);
    return true;
}

void SidebarController::selectInOutline(SidebarOutlineView *outline, const TopicPtr &topic)
{
    const QModelIndex index = outlineModel(outline)->indexForTopic(topic.get());
    if (!index.isValid())
        return;
    m_selectingProgrammatically = true;
    outline->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_selectingProgrammatically = false;
    outline->scrollTo(index);
}

void SidebarController::clearSelection(SidebarOutlineView *outline)
{
    m_selectingProgrammatically = true;
    outline->selectionModel()->clearSelection();
    m_selectingProgrammatically = false;
}

void SidebarController::expandParents(const TopicPtr &topic, SidebarOutlineView *outline)
{
    const TopicPtr parent = topic ? topic->parent() : nullptr;
    if (!parent || parent->name().isEmpty())
        return;
    expandParents(parent, outline);
    const QModelIndex index = outlineModel(outline)->indexForTopic(parent.get());
    if (index.isValid())
        outline->expand(index);
}

// --- open rows -------------------------------------------------------------------------------------

TopicList SidebarController::flattenTopics(const TopicList &topics)
{
    TopicList flat;
    const std::function<void(const TopicList &)> walk = [&flat, &walk](const TopicList &level) {
        for (const TopicPtr &topic : level) {
            flat.append(topic);
            walk(topic->subtopics());
        }
    };
    walk(topics);
    return flat;
}

TopicList SidebarController::expandedTopics(const SidebarOutlineView *outline) const
{
    const TopicOutlineModel *model = outlineModel(outline);
    TopicList expanded;
    for (const TopicPtr &topic : flattenTopics(outline == m_tocTreeView ? m_tocTreeTopics : m_bookmarkTreeTopics)) {
        if (topic->subtopics().isEmpty())
            continue;
        const QModelIndex index = model->indexForTopic(topic.get());
        if (index.isValid() && outline->isExpanded(index))
            expanded.append(topic);
    }
    return expanded;
}

QStringList SidebarController::expandedTocFullcodes() const
{
    QStringList codes;
    for (const TopicPtr &topic : expandedTopics(m_tocTreeView))
        codes.append(topic->fullcode());
    return codes;
}

} // namespace quillmark
