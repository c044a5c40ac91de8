#pragma once

#include "MAIN/model/TopicFilter.h"
#include "MAIN/services/NotificationCenter.h"
#include "MAIN/stores/sidebar-search/Stores.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;
class QMenu;
class QToolButton;

namespace quillmark {

class TabService;
class TopicTreeViewController;
struct Notification;

// The content of the quick-search popover: a search field, a filter button and the topic
// list. The popover keeps a filter of its own (saved as "MenuBarPopoverFilterId"); a topic
// chosen in the list opens in a main window of the tab service, chosen by
// "MenuBarPopoverNavigateBehavior".
class MenuBarViewController : public QWidget {
    Q_OBJECT

public:
    MenuBarViewController(TabService &tabs, const Stores &stores, QWidget *parent = nullptr);
    ~MenuBarViewController() override;

    static constexpr int width = 380;

    QLineEdit *searchField() const { return m_searchField; }
    QToolButton *filterButton() const { return m_filterButton; }
    TopicTreeViewController *suggestionController() const { return m_suggestionController; }
    const TopicFilterPtr &topicsFilter() const { return m_topicsFilter; }

    // Closes the popover around this view; set by whoever shows it.
    std::function<void()> closePopover;

    // Stores and shows the current filter and gives the list its topics.
    void applyTopicsFilter();
    void updateFilterButton();
    QMenu *buildFilterMenu(QWidget *parent);
    void enableFilter(qint64 filterId);
    void disableFilter();
    void filterDidChange(const Notification &notification);
    // Handles a key of the search field the list answers; true when it did.
    bool doCommandBySelector(int key, Qt::KeyboardModifiers modifiers);
    void openTopic(const TopicPtr &topic);

    // Which window shows a topic chosen here.
    enum class Target { newTab, frontmostWindow, windowWithFilter };
    struct Choice {
        Target target = Target::newTab;
        bool switchFilter = false;
    };
    // behaviour: the setting's index 0 to 3 (stored as 1 to 4). hasFrontmost and
    // hasWindowWithFilter: whether such a window is open. The last resort is a new tab.
    static Choice chooseTarget(int behaviour, bool hasFrontmost, bool hasWindowWithFilter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<TabService> m_tabs;
    const Stores m_stores;
    QLineEdit *m_searchField;
    QToolButton *m_filterButton;
    TopicTreeViewController *m_suggestionController;
    QTimer m_searchTextObserver;
    NotificationToken m_filterObserver;
    TopicFilterPtr m_topicsFilter;
};

} // namespace quillmark
