#include "MAIN/windows/main-window/MainWindowController.h"

#include "MAIN/canvas/CanvasVC.h"
#include "MAIN/canvas/SearchFieldBusyIndicator.h"
#include "MAIN/model/TopicTree.h"
#include "MAIN/settings/Settings.h"
#include "MAIN/windows/main-window/FilterMenu.h"
#include "MAIN/windows/main-window/HistorySegment.h"
#include "MAIN/windows/main-window/MainViewController.h"
#include "MAIN/windows/main-window/SidebarController.h"
#include "MAIN/windows/main-window/SearchFieldWithBackground.h"
#include "MAIN/windows/main-window/SidebarPane.h"
#include "MAIN/windows/main-window/TabGroupWindow.h"
#include "MAIN/windows/main-window/TabService.h"
#include "MAIN/windows/main-window/TabSession.h"
#include "MAIN/windows/main-window/WindowParts.h"
#include "Sui/environment/UndoManager.h"
#include "Trestle/DarkModeState.h"
#include "Trestle/AssetCatalog.h"
#include "Trestle/widgets/WidgetUtilities.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QResizeEvent>
#include <QScrollArea>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace quillmark {

namespace {

// The mouse's back and forward buttons step through the history of the tab they are
// pressed in, wherever in the tab that is.
class HistoryButtonFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
        if (button != Qt::BackButton && button != Qt::ForwardButton)
            return false;
        for (QObject *up = watched; up; up = up->parent()) {
            if (auto *controller = qobject_cast<MainWindowController *>(up)) {
                controller->goHistory(button == Qt::BackButton);
                return true;
            }
        }
        return false;
    }
};

void watchHistoryButtons()
{
    static HistoryButtonFilter *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new HistoryButtonFilter(qApp);
    qApp->installEventFilter(filter);
}

} // namespace

MainWindowController *MainWindowController::makeMainWindowController(std::shared_ptr<const WindowParts> parts)
{
    MainWindowController *controller = makeUnbuilt(std::move(parts));
    controller->build();
    return controller;
}

MainWindowController *MainWindowController::makeDeferredMainWindowController(std::shared_ptr<const WindowParts> parts,
                                                                             std::function<void(MainWindowController *)> whenBuilt)
{
    MainWindowController *controller = makeUnbuilt(std::move(parts));
    controller->m_whenBuilt = std::move(whenBuilt);
    return controller;
}

MainWindowController *MainWindowController::makeUnbuilt(std::shared_ptr<const WindowParts> parts)
{
    watchHistoryButtons();
    auto *controller = new MainWindowController(std::move(parts));
    controller->m_content->awakeFromNib();
    controller->setWindowTitle(QStringLiteral("Empty"));
    return controller;
}

MainWindowController::MainWindowController(std::shared_ptr<const WindowParts> parts) : m_parts(std::move(parts))
{
    setObjectName(QStringLiteral("MainWindowController"));
    // A tab is a window of its own to the live examples: Undo in one never takes back what was done in another.
    sui::UndoManager::makeOwn(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_content = new MainViewController(m_parts->bookmarks.get(), *m_parts->canvasServices, this);
}

void MainWindowController::build()
{
    if (m_built)
        return;
    m_built = true;
    buildToolbar();
    static_cast<QVBoxLayout *>(layout())->addWidget(m_content, 1);
    filterToolbarItemChanged(false);
    connect(&m_parts->canvasServices->darkMode(), &trestle::DarkModeState::changed, this,
            [this] { filterToolbarItemChanged(m_filterActive); });
    m_content->buildViews();
    // The window controller hands its filter item to its content when it wakes.
    m_content->tabFilter().setFilterToolbarItem(m_filterToolbarItem);
    FilterMenu::install(m_content);
    windowDidLoad();
    if (m_whenBuilt)
        std::exchange(m_whenBuilt, nullptr)(this);
}

TabAccess *MainWindowController::contentTab() const { return m_content; }

void MainWindowController::setVisible(bool visible)
{
    // A closing tab may still come forward in its window's stack as the tabs before it go.
    if (visible && !m_closing)
        build();
    QWidget::setVisible(visible);
}

void MainWindowController::buildToolbar()
{
    auto *column = static_cast<QVBoxLayout *>(layout());
    m_toolbar = new QWidget(this);
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    auto *row = new QHBoxLayout(m_toolbar);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(8);
    m_historySegment = new HistorySegment(m_toolbar);
    row->addWidget(m_historySegment);
    row->addStretch(1);
    m_searchField = new SearchFieldWithBackground(m_toolbar);
    m_searchField->setObjectName(QStringLiteral("searchField"));
    row->addWidget(m_searchField);
    row->addStretch(1);
    m_filterToolbarItem = new QToolButton(m_toolbar);
    m_filterToolbarItem->setObjectName(QStringLiteral("filterToolbarItem"));
    m_filterToolbarItem->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_filterToolbarItem->setPopupMode(QToolButton::InstantPopup);
    m_filterToolbarItem->setAutoRaise(true);
    m_filterToolbarItem->setText(tr("No Filters"));
    m_filterToolbarItem->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_filterToolbarItem);
    column->addWidget(m_toolbar);

    auto *line = new QWidget(this);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    line->setBackgroundRole(QPalette::Mid);
    column->addWidget(line);
}

MainWindowController::~MainWindowController() = default;

void MainWindowController::windowDidLoad()
{
    setUpWindow();
    observeSearchText();
}

void MainWindowController::setUpWindow() { setUpToolbar(); }

void MainWindowController::setUpToolbar()
{
    m_historySegment->setEnabled(0, false);
    m_historySegment->setEnabled(1, false);
    connect(m_historySegment, &HistorySegment::pressed, this, &MainWindowController::historySegmentPressed);
    connect(m_searchField, &SearchFieldWithBackground::mousePressed, this, &MainWindowController::searchFieldMouseDown);
    connect(m_searchField, &SearchFieldWithBackground::commandKey, this,
            [this](int key, bool *handled) { *handled = doCommandBySelector(key); });
    // The magnifier, like the clear button, empties the field.
    const QList<QAction *> actions = m_searchField->actions();
    for (QAction *action : actions)
        connect(action, &QAction::triggered, m_searchField, &QLineEdit::clear);
}

void MainWindowController::observeSearchText()
{
    m_searchTextObserver.setSingleShot(true);
    m_searchTextObserver.setInterval(searchDebounceMs);
    connect(&m_searchTextObserver, &QTimer::timeout, this, &MainWindowController::searchTextChanged);
    connect(m_searchField, &QLineEdit::textEdited, this, [this] {
        if (!m_suggestionController && m_searchField->hasFocus())
            startSuggestions();
        m_searchTextObserver.start();
    });
}

void MainWindowController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The search field always takes half of the window's width.
    if (m_searchField)
        m_searchField->setFixedWidth(std::max(event->size().width() / 2, 120));
}

// --- the window ---------------------------------------------------------------------------

void MainWindowController::showWindow() { joinGroup()->show(); }

TabGroupWindow *MainWindowController::joinGroup()
{
    if (!m_group) {
        auto *group = new TabGroupWindow(m_parts->canvasServices->settings().defaults(), m_parts->installMenus, m_parts->lastWindowClosing);
        group->insertWindow(this, 0);
    }
    return m_group;
}

void MainWindowController::makeKeyAndOrderFront()
{
    if (!m_group)
        showWindow();
    m_group->selectWindow(this);
    m_group->orderFront();
    windowDidBecomeKey();
}

void MainWindowController::addTabbedWindow(MainWindowController *window)
{
    if (!window || window == this)
        return;
    if (!m_group)
        showWindow();
    m_group->insertWindow(window, m_group->indexOf(this) + 1);
}

void MainWindowController::closeWindow()
{
    if (m_closing)
        return;
    m_closing = true;
    emit windowWillClose(this);
    if (m_group)
        m_group->removeWindow(this);
    hide();
    deleteLater();
    announceStateChange();
}

void MainWindowController::moveTabToNewWindow()
{
    if (!m_group || m_group->count() < 2)
        return;
    const QRect frame = m_group->geometry();
    auto *group = new TabGroupWindow(m_parts->canvasServices->settings().defaults(), m_parts->installMenus, m_parts->lastWindowClosing);
    group->resize(frame.size());
    group->move(frame.topLeft() + QPoint(30, 30));
    group->insertWindow(this, 0);
    makeKeyAndOrderFront();
}

bool MainWindowController::isSelectedInGroup() const { return m_group && m_group->selectedWindow() == this; }

bool MainWindowController::isMainWindow() const
{
    if (!isSelectedInGroup() || !m_group->isVisible())
        return false;
    for (TabGroupWindow *group : TabGroupWindow::frontToBack()) {
        if (group->isVisible())
            return group == m_group;
    }
    return false;
}

void MainWindowController::windowDidBecomeKey()
{
    if (m_group) {
        for (MainWindowController *tab : m_group->windows())
            tab->setExcludedFromWindowsMenu(tab != m_group->selectedWindow());
    }
    if (TabService *service = tabService())
        TabSession::saveAllTabs(*service);
    announceStateChange();
}

// --- commands ------------------------------------------------------------------------------

TabService *MainWindowController::tabService() const { return dynamic_cast<TabService *>(m_tabDelegate); }

void MainWindowController::announceStateChange() const
{
    if (TabService *service = tabService())
        emit service->windowStateChanged();
}

void MainWindowController::newWindowForTab()
{
    TabService *service = tabService();
    if (!service)
        return;
    MainWindowController *controller = service->makeWindowController();
    service->registerWindowController(controller);
    addTabbedWindow(controller);
    controller->makeKeyAndOrderFront();
}

namespace {

bool inside(const QWidget *area, const QWidget *widget) { return area && widget && (area == widget || area->isAncestorOf(widget)); }

} // namespace

QWidget *MainWindowController::nextFocusStop(QWidget *from, bool next) const
{
    QWidget *page = m_content->canvasViewController()->scrollView();
    const QList<QWidget *> areas = {m_searchField, m_content->sidebarPane()->shownSidebarTree(), page};
    qsizetype area = -1;
    for (qsizetype i = 0; i < areas.size(); ++i) {
        if (inside(areas.at(i), from))
            area = i;
    }
    // The page walks its own stops (the canvas knows their reading order).
    if (area >= 0 && areas.at(area) != page) {
        // Inside an area, Tab goes through its stops before it leaves.
        const QList<QWidget *> stops = trestle::tabFocusStops(areas.at(area));
        const qsizetype at = stops.indexOf(from);
        const qsizetype to = at + (next ? 1 : -1);
        if (at >= 0 && to >= 0 && to < stops.size())
            return stops.at(to);
    }
    for (qsizetype step = 1; step <= areas.size(); ++step) {
        const qsizetype index = ((area < 0 ? (next ? -1 : 0) : area) + (next ? step : -step) + 2 * areas.size()) % areas.size();
        if (areas.at(index) == page && page)
            return page;
        const QList<QWidget *> stops = trestle::tabFocusStops(areas.at(index));
        if (!stops.isEmpty())
            return next ? stops.constFirst() : stops.constLast();
    }
    return nullptr;
}

bool MainWindowController::focusNextPrevChild(bool next)
{
    QWidget *from = QApplication::focusWidget();
    // Qt also asks here when the tab is being hidden with the focus inside it; the focus
    // then leaves the tab the usual way, and the hidden page keeps its place.
    if (!isVisible() || !inside(this, from))
        return QWidget::focusNextPrevChild(next);
    CanvasVC *canvas = m_content->canvasViewController();
    QScrollArea *page = canvas->scrollView();
    if (inside(page, from) && canvas->pageFocus().moveFocus(from, next))
        return true;
    QWidget *target = nextFocusStop(from, next);
    if (!target)
        return QWidget::focusNextPrevChild(next);
    // Leaving the search field leaves its suggestions too.
    if (from == m_searchField && target != m_searchField && m_suggestionController && m_suggestionController->isVisible())
        m_suggestionController->cancelSuggestions();
    // Into the page: its first link or control (its last backwards); a page without any
    // takes the focus itself, for its keys.
    if (target == page && canvas->pageFocus().focusFirstStop(next))
        return true;
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void MainWindowController::goHistoryBack() { goHistory(true); }

void MainWindowController::goHistoryForward() { goHistory(false); }

void MainWindowController::historySegmentPressed(int segment) { goHistory(segment == 0); }

void MainWindowController::goHistory(bool back)
{
    if (!m_content)
        return;
    History &history = m_content->history();
    const TabContentsPtr before = history.current();
    const int position = history.pointer + (back ? -1 : 1);
    if (position < 0 || position >= history.queue.size())
        return;
    // An entry that names no page cannot be shown; stepping onto it would leave the page
    // there while the tab's state says otherwise.
    const TabContentsPtr after = history.queue.at(position);
    if (!after->requestedTopic())
        return;
    history.pointer = position;
    const bool force = before->groupTopic() != after->groupTopic();
    m_content->loadTopic(back ? LoadSource::backButton : LoadSource::forwardButton, after->requestedTopic(), force);
    announceStateChange();
}

bool MainWindowController::canGoBack() const
{
    const TabContentsPtr entry = m_content ? m_content->history().previous() : nullptr;
    return entry && entry->requestedTopic();
}

bool MainWindowController::canGoForward() const
{
    const TabContentsPtr entry = m_content ? m_content->history().next() : nullptr;
    return entry && entry->requestedTopic();
}

void MainWindowController::updateHistorySegment()
{
    if (!m_built)
        return;
    m_historySegment->setEnabled(0, canGoBack());
    m_historySegment->setEnabled(1, canGoForward());
    announceStateChange();
}

void MainWindowController::filterToolbarItemChanged(bool active)
{
    m_filterActive = active;
    if (!m_filterToolbarItem)
        return;
    const QIcon icon = trestle::AssetCatalog::icon(active ? QStringLiteral("filter-fill") : QStringLiteral("filter"),
                                                   m_parts->canvasServices->darkMode().isDark());
    m_filterToolbarItem->setIcon(icon.isNull() ? style()->standardIcon(QStyle::SP_FileDialogListView) : icon);
}

// --- search ---------------------------------------------------------------------------------

void MainWindowController::searchTextChanged()
{
    showBusyIndicator(m_searchField);
    QPointer<MainWindowController> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->updateSuggestions();
    });
}

void MainWindowController::startSuggestions()
{
    if (!m_suggestionController && m_parts->makeSuggestionList)
        m_suggestionController = m_parts->makeSuggestionList(this);
    searchTextChanged();
}

void MainWindowController::updateSuggestions()
{
    if (m_searchField->hasFocus()) {
        const QString text = m_searchField->textBeforeCursor();
        if (m_suggestionController)
            m_suggestionController->setFilterText(text);
        const TopicList result = m_content ? searchTopics(text, m_content->sidebar()->tocTreeTopics(), true) : TopicList();
        if (result.isEmpty()) {
            m_suggestedItem = nullptr;
            if (m_suggestionController)
                m_suggestionController->cancelSuggestions();
        } else if (m_suggestionController) {
            m_suggestionController->setSuggestions(result);
            if (m_suggestionController->isVisible())
                m_suggestionController->layoutSuggestions();
            else
                m_suggestionController->begin(m_searchField);
        }
    }
    hideBusyIndicator(m_searchField);
}

bool MainWindowController::doCommandBySelector(int key)
{
    // Keys that act on the list see what the whole text finds, even when they come before
    // the pause in typing that starts the search.
    const bool listKey = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (listKey && m_searchTextObserver.isActive()) {
        m_searchTextObserver.stop();
        updateSuggestions();
    }
    switch (key) {
    case Qt::Key_Up:
        if (m_suggestionController)
            m_suggestionController->moveUp();
        return true;
    case Qt::Key_Down:
        if (m_suggestionController)
            m_suggestionController->moveDown();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without a list shown there is nothing to open (the closed list still has a row highlighted).
        if (m_suggestionController && m_suggestionController->isVisible())
            m_suggestionController->confirmSelection();
        return true;
    case Qt::Key_Escape:
        if (m_suggestionController && m_suggestionController->isVisible())
            m_suggestionController->cancelSuggestions();
        else
            searchTextChanged();
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace: m_skipNextSuggestion = true; return false;
    default: return false;
    }
}

void MainWindowController::searchFieldMouseDown(const QPoint &)
{
    // Presses on the clear button and the magnifier go to those buttons, not here.
    startSuggestions();
}

} // namespace quillmark
