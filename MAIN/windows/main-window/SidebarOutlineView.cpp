#include "MAIN/windows/main-window/SidebarOutlineView.h"

#include "MAIN/windows/main-window/TopicOutlineModel.h"

#include <QDragMoveEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <functional>

namespace quillmark {

namespace {

// A row's key: its parent's key and its own full code. A unit separator keeps the
// pieces apart, as full codes hold "/" themselves.
QString childKey(const QString &parentKey, const Topic &topic) { return parentKey + QChar(0x1f) + topic.fullcode(); }

} // namespace

SidebarOutlineView::SidebarOutlineView(QWidget *parent) : QTreeView(parent)
{
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setIndentation(14);
    setAnimated(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

TopicOutlineModel *SidebarOutlineView::topicModel() const { return qobject_cast<TopicOutlineModel *>(model()); }

void SidebarOutlineView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)) {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid()) {
            event->accept();
            emit commandClicked(index);
            return;
        }
    }
    QTreeView::mousePressEvent(event);
}

// --- drop indicator ------------------------------------------------------------------------

void SidebarOutlineView::setDropPlaceResolver(DropPlaceResolver resolver)
{
    m_dropPlaceResolver = std::move(resolver);
    setDropIndicatorShown(!m_dropPlaceResolver);
}

void SidebarOutlineView::setDropIndicator(std::optional<QRect> rect)
{
    if (rect && rect->isNull())
        rect.reset();
    if (rect == m_dropIndicator)
        return;
    m_dropIndicator = rect;
    viewport()->update();
}

QRect SidebarOutlineView::dropIndicatorRect(const DropPlace &place) const
{
    const QAbstractItemModel *items = model();
    if (!items)
        return {};
    const QRect parentRect = place.parent.isValid() ? visualRect(place.parent) : QRect();
    const int count = items->rowCount(place.parent);
    // Onto the row, or among children that are not shown: the row itself is marked.
    if (place.row < 0 || count == 0 || (place.parent.isValid() && !isExpanded(place.parent)))
        return parentRect;
    if (place.row < count) {
        const QRect row = visualRect(items->index(place.row, 0, place.parent));
        return QRect(row.left(), row.top(), row.width(), 0);
    }
    // After the last child: below everything shown beneath it.
    const QModelIndex last = items->index(count - 1, 0, place.parent);
    QModelIndex lowest = last;
    while (isExpanded(lowest) && items->rowCount(lowest) > 0)
        lowest = items->index(items->rowCount(lowest) - 1, 0, lowest);
    const QRect row = visualRect(last);
    return QRect(row.left(), visualRect(lowest).bottom(), row.width(), 0);
}

SidebarOutlineView::DropPlace SidebarOutlineView::proposedDropPlace(const QPoint &position) const
{
    // The place the view hands to the model when the drop happens: near a row's top or
    // bottom edge between rows, else onto the row; outside the rows the top level.
    const QModelIndex index = indexAt(position);
    const QRect rect = index.isValid() ? visualRect(index) : QRect();
    if (!rect.contains(position))
        return {};
    const int margin = std::clamp(qRound(rect.height() / 5.5), 2, 12);
    bool above = position.y() - rect.top() < margin;
    bool below = !above && rect.bottom() - position.y() < margin;
    if (!above && !below && !(model()->flags(index) & Qt::ItemIsDropEnabled)) {
        above = position.y() < rect.center().y();
        below = !above;
    }
    if (above)
        return {index.parent(), index.row()};
    if (below)
        return {index.parent(), index.row() + 1};
    return {index, -1};
}

void SidebarOutlineView::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeView::dragMoveEvent(event);
    if (!m_dropPlaceResolver)
        return;
    if (!event->isAccepted()) {
        setDropIndicator(std::nullopt);
        return;
    }
    const DropPlace proposed = proposedDropPlace(event->position().toPoint());
    const std::optional<DropPlace> place = m_dropPlaceResolver(proposed.row, proposed.parent);
    setDropIndicator(place ? std::optional<QRect>(dropIndicatorRect(*place)) : std::nullopt);
}

void SidebarOutlineView::dragLeaveEvent(QDragLeaveEvent *event)
{
    QTreeView::dragLeaveEvent(event);
    setDropIndicator(std::nullopt);
}

void SidebarOutlineView::dropEvent(QDropEvent *event)
{
    QTreeView::dropEvent(event);
    setDropIndicator(std::nullopt);
}

void SidebarOutlineView::paintEvent(QPaintEvent *event)
{
    QTreeView::paintEvent(event);
    if (!m_dropIndicator || state() != DraggingState)
        return;
    QPainter painter(viewport());
    QStyleOption option;
    option.initFrom(this);
    option.rect = *m_dropIndicator;
    style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemDrop, &option, &painter, this);
}

// --- open rows ------------------------------------------------------------------------------

void SidebarOutlineView::forEachRow(const RowVisitor &visit) const
{
    const TopicOutlineModel *items = topicModel();
    if (!items)
        return;
    const std::function<void(const QModelIndex &, const QString &)> walk = [&](const QModelIndex &parent, const QString &parentKey) {
        const int count = items->rowCount(parent);
        for (int row = 0; row < count; ++row) {
            const QModelIndex index = items->index(row, 0, parent);
            const TopicPtr topic = items->topic(index);
            if (!topic)
                continue;
            const QString key = childKey(parentKey, *topic);
            visit(index, *topic, key);
            if (!topic->subtopics().isEmpty())
                walk(index, key);
        }
    };
    walk(QModelIndex(), QString());
}

SidebarOutlineView::RowState SidebarOutlineView::rowState() const
{
    RowState state;
    const QModelIndexList selection = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    const QModelIndex selected = selection.isEmpty() ? QModelIndex() : selection.constFirst();
    forEachRow([&](const QModelIndex &index, const Topic &topic, const QString &key) {
        if (index == selected)
            state.selected = key;
        if (!topic.subtopics().isEmpty())
            state.expanded.insert(key, isExpanded(index));
    });
    return state;
}

void SidebarOutlineView::restoreRowState(const RowState &state, bool newRowsFollowTheirTopic)
{
    QModelIndex selected;
    forEachRow([&](const QModelIndex &index, const Topic &topic, const QString &key) {
        if (!state.selected.isEmpty() && key == state.selected)
            selected = index;
        if (topic.subtopics().isEmpty())
            return;
        const auto known = state.expanded.constFind(key);
        const bool open = known != state.expanded.constEnd() ? *known : newRowsFollowTheirTopic && topic.expanded();
        if (open != isExpanded(index))
            setExpanded(index, open);
    });
    if (selected.isValid() && selectionModel()) {
        // Selected again where it is, without scrolling the outline to it.
        const bool scrolling = hasAutoScroll();
        setAutoScroll(false);
        selectionModel()->setCurrentIndex(selected, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        setAutoScroll(scrolling);
    }
}

} // namespace quillmark
