#include "MAIN/windows/sidebar-search-ui/TopicTreeViewController.h"

#include "MAIN/model/TopicTree.h"
#include "MAIN/windows/sidebar-search-ui/SuggestionListView.h"
#include "MAIN/windows/sidebar-search-ui/SuggestionRowDelegate.h"

#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace quillmark {

TopicTreeViewController::TopicTreeViewController(const UserDefaults &settings, const trestle::DarkModeState &darkMode, QWidget *parent)
    : QWidget(parent), m_list(new SuggestionListView(settings, darkMode, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    connect(m_list, &SuggestionListView::pointerLeft, m_list, &SuggestionListView::pointerWentAway);
    connect(m_list, &SuggestionListView::released, this, [this](double y) {
        m_list->highlightRow(m_list->rowAtViewportY(y));
        QPointer<TopicTreeViewController> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->confirmSelection();
        });
    });
}

void TopicTreeViewController::updateForSearchField(QLineEdit *field)
{
    searchFieldHeight = field ? field->height() : 0;
    QPointer<QLineEdit> target(field);
    QPointer<TopicTreeViewController> self(this);
    QTimer::singleShot(0, this, [self, target] {
        if (self && target)
            self->refreshSuggestions(target);
    });
}

void TopicTreeViewController::refreshSuggestions(QLineEdit *field)
{
    if (!field)
        return;
    const int end = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    m_filterText = field->text().left(end);
    m_suggestions = searchTopics(m_filterText, tocTreeTopics);
    layoutList();
}

int TopicTreeViewController::maxListHeight() const { return maximumListHeight ? maximumListHeight() : 700; }

int TopicTreeViewController::popoverHeight() const { return m_listHeight + searchFieldHeight + 12 + 8 + 10; }

void TopicTreeViewController::layoutList()
{
    m_list->rowDelegate()->refreshZoom();
    m_list->suggestionModel()->search(m_filterText, tocTreeTopics);
    m_list->highlightRow(0);
    m_list->scrollToTop();
    m_listHeight = std::min(m_list->contentHeight(), maxListHeight());
    setFixedHeight(m_listHeight);
    emit listResized();
}

void TopicTreeViewController::highlight(std::optional<int> row, bool scrollToTop)
{
    if (!row)
        return;
    m_list->highlightRow(row, !scrollToTop);
    if (scrollToTop)
        m_list->scrollRowToTop(*row);
}

void TopicTreeViewController::moveUp() { highlight(SuggestionNavigation::moveUp(m_list->highlightedRow(), m_list->rowCount())); }

void TopicTreeViewController::moveDown() { highlight(SuggestionNavigation::moveDown(m_list->highlightedRow(), m_list->rowCount())); }

void TopicTreeViewController::scrollToBeginningOfDocument() { highlight(SuggestionNavigation::first(m_list->rowCount())); }

void TopicTreeViewController::scrollToEndOfDocument() { highlight(SuggestionNavigation::last(m_list->rowCount())); }

void TopicTreeViewController::scrollPageUp()
{
    const double top = m_list->verticalScrollBar()->value();
    highlight(SuggestionNavigation::pageUp(top, m_list->viewport()->height(), m_list->rowHeight(), m_list->rowCount()), true);
}

void TopicTreeViewController::scrollPageDown()
{
    const double top = m_list->verticalScrollBar()->value();
    highlight(SuggestionNavigation::pageDown(top, m_list->viewport()->height(), m_list->rowHeight(), m_list->rowCount()), true);
}

void TopicTreeViewController::confirmSelection()
{
    const TopicPtr topic = m_list->highlightedTopic();
    if (topic && openTopic)
        openTopic(topic);
}

} // namespace quillmark
