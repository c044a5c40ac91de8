#include "MAIN/windows/sidebar-search-ui/SuggestionListView.h"

#include "MAIN/windows/sidebar-search-ui/SuggestionRowDelegate.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace quillmark {

SuggestionListView::SuggestionListView(const UserDefaults &settings, const trestle::DarkModeState &darkMode, QWidget *parent)
    : QListView(parent), m_model(new SuggestionListModel(this)), m_delegate(new SuggestionRowDelegate(settings, darkMode, this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    setUniformItemSizes(true);
    setLayoutMode(QListView::SinglePass);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    // The rounded window beneath shows through. Only the base is set, so the text colours keep
    // following the application's palette when the appearance turns (a style sheet would fix them).
    QPalette clear = palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    setPalette(clear);
}

int SuggestionListView::rowHeight() const { return m_delegate->rowHeight(); }

std::optional<int> SuggestionListView::highlightedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    return rows.constFirst().row();
}

TopicPtr SuggestionListView::highlightedTopic() const
{
    const std::optional<int> row = highlightedRow();
    return row ? m_model->topicAt(*row) : nullptr;
}

void SuggestionListView::highlightRowUnderPointer(std::optional<int> row)
{
    highlightRow(row);
    m_highlightedByPointer = true;
}

void SuggestionListView::pointerWentAway()
{
    if (m_highlightedByPointer)
        highlightRow(std::nullopt);
}

void SuggestionListView::highlightRow(std::optional<int> row, bool scrollIntoView)
{
    m_highlightedByPointer = false;
    if (!row || *row < 0 || *row >= rowCount()) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex index = m_model->index(*row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    if (scrollIntoView)
        scrollTo(index, QAbstractItemView::EnsureVisible);
}

std::optional<int> SuggestionListView::rowAtViewportY(double y) const
{
    return SuggestionGeometry::rowAt(y + verticalScrollBar()->value(), rowHeight(), rowCount());
}

void SuggestionListView::scrollRowToTop(int row) { verticalScrollBar()->setValue(row * rowHeight()); }

void SuggestionListView::mousePressEvent(QMouseEvent *event) { event->accept(); }

void SuggestionListView::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }

void SuggestionListView::mouseMoveEvent(QMouseEvent *event)
{
    highlightRowUnderPointer(rowAtViewportY(event->position().y()));
    emit highlightMovedByPointer();
    event->accept();
}

void SuggestionListView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    emit released(event->position().y());
}

void SuggestionListView::leaveEvent(QEvent *event)
{
    QListView::leaveEvent(event);
    emit pointerLeft();
}

} // namespace quillmark
