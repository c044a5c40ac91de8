#include "MAIN/windows/main-window/TabGroupWindow.h"

#include "MAIN/settings/UserDefaults.h"
#include "MAIN/windows/main-window/MainWindowController.h"
#include "MAIN/windows/main-window/TabGroupBar.h"
#include "Trestle/widgets/BackingStorePrefault.h"
#include "Trestle/widgets/WidgetUtilities.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace quillmark {

namespace {

QList<TabGroupWindow *> &frontToBackList()
{
    static QList<TabGroupWindow *> list;
    return list;
}

QList<TabGroupWindow *> &openingOrderList()
{
    static QList<TabGroupWindow *> list;
    return list;
}

} // namespace

TabGroupWindow::TabGroupWindow(UserDefaults &settings, const std::function<void(TabGroupWindow *)> &installMenus,
                               std::function<void()> lastWindowClosing)
    : m_settings(settings), m_lastWindowClosing(std::move(lastWindowClosing))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("TabGroupWindow"));

    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *tabRow = new QWidget(central);
    tabRow->setObjectName(QStringLiteral("TabRow"));
    tabRow->setAutoFillBackground(true);
    auto *tabRowLayout = new QHBoxLayout(tabRow);
    tabRowLayout->setContentsMargins(4, 2, 4, 0);
    tabRowLayout->setSpacing(2);

    m_tabBar = new TabGroupBar(tabRow);
    m_tabBar->setDocumentMode(true);
    m_tabBar->setMovable(true);
    m_tabBar->setExpanding(true);
    m_tabBar->setElideMode(Qt::ElideRight);
    m_tabBar->setUsesScrollButtons(true);
    m_tabBar->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tabBar->setFocusPolicy(Qt::NoFocus);
    tabRowLayout->addWidget(m_tabBar, 1);

    m_newTabButton = new QToolButton(tabRow);
    m_newTabButton->setText(QStringLiteral("+"));
    m_newTabButton->setToolTip(tr("New Tab"));
    m_newTabButton->setAutoRaise(true);
    m_newTabButton->setFocusPolicy(Qt::NoFocus);
    tabRowLayout->addWidget(m_newTabButton);

    m_stack = new QStackedWidget(central);
    column->addWidget(tabRow);
    column->addWidget(m_stack, 1);
    setCentralWidget(central);

    connect(m_tabBar, &QTabBar::tabMoved, this, &TabGroupWindow::tabBarMoved);
    connect(m_tabBar, &QTabBar::currentChanged, this, &TabGroupWindow::tabBarCurrentChanged);
    connect(m_tabBar, &QTabBar::tabCloseRequested, this, &TabGroupWindow::tabCloseRequested);
    connect(m_tabBar, &QTabBar::customContextMenuRequested, this, &TabGroupWindow::tabContextMenu);
    connect(m_newTabButton, &QToolButton::clicked, this, [this] {
        if (m_selected)
            m_selected->newWindowForTab();
    });

    // Never narrower than 600 points; the search field takes half of the width.
    setMinimumWidth(600);
    resize(fittedDefaultSize(screen()->availableGeometry()));
    const std::optional<QString> frame = m_settings.stringForKey(frameAutosaveKey());
    if (frame)
        restoreGeometry(QByteArray::fromBase64(frame->toLatin1()));
    // A window opening while others are open steps aside so it does not hide them exactly.
    if (!openingOrderList().isEmpty())
        move(pos() + QPoint(30, 30) * int(openingOrderList().size() % 8));
    m_frameSaver = new QTimer(this);
    m_frameSaver->setSingleShot(true);
    m_frameSaver->setInterval(500);
    connect(m_frameSaver, &QTimer::timeout, this, &TabGroupWindow::saveFrame);

    frontToBackList().append(this);
    openingOrderList().append(this);
    if (installMenus)
        installMenus(this);
}

QSize TabGroupWindow::fittedDefaultSize(const QRect &available)
{
    // Room for the frame the desktop draws around the window (title bar and borders).
    const QSize frame(16, 48);
    return defaultSize.boundedTo(available.size() - frame);
}

TabGroupWindow::~TabGroupWindow()
{
    frontToBackList().removeAll(this);
    openingOrderList().removeAll(this);
}

QList<TabGroupWindow *> TabGroupWindow::frontToBack() { return frontToBackList(); }

QList<TabGroupWindow *> TabGroupWindow::inOpeningOrder() { return openingOrderList(); }

int TabGroupWindow::indexOf(const MainWindowController *window) const
{
    for (int i = 0; i < m_windows.size(); ++i) {
        if (m_windows.at(i) == window)
            return i;
    }
    return -1;
}

void TabGroupWindow::insertWindow(MainWindowController *window, int index)
{
    if (!window)
        return;
    if (TabGroupWindow *previous = window->tabGroup(); previous && previous != this)
        previous->removeWindow(window);
    const int current = indexOf(window);
    index = std::clamp(index, 0, int(m_windows.size()) - (current >= 0 ? 1 : 0));
    m_syncingTabBar = true;
    if (current >= 0) {
        if (current != index) {
            m_windows.move(current, index);
            m_tabBar->moveTab(current, index);
        }
    } else {
        m_windows.insert(index, window);
        addToStack(window);
        m_tabBar->insertTab(index, trestle::literalMenuText(window->windowTitle()));
        window->attachToGroup(this);
        connect(window, &QWidget::windowTitleChanged, this, [this, window] { refreshTab(window); });
    }
    m_syncingTabBar = false;
    refreshTab(window);
    if (!m_selected)
        selectWindow(window);
    else
        m_tabBar->setCurrentIndex(indexOf(m_selected));
    emit tabsChanged();
}

void TabGroupWindow::addToStack(MainWindowController *window)
{
    // The stack shows the tab it gets first, which lays the tab out at once; in a window not
    // on screen yet that is a stand-in size, and the layout is done again at the real size
    // when the window shows. The tab waits for that.
    QLayout *layout = isVisible() ? nullptr : window->layout();
    const bool enabled = layout && layout->isEnabled();
    if (layout)
        layout->setEnabled(false);
    m_stack->addWidget(window);
    if (layout)
        layout->setEnabled(enabled);
}

void TabGroupWindow::removeWindow(MainWindowController *window)
{
    const int index = indexOf(window);
    if (index < 0)
        return;
    disconnect(window, nullptr, this, nullptr);
    if (m_closingAllTabs) {
        // The whole window goes, its tab bar and stack with it, and each tab with its own deleteLater: taken
        // out one by one, every tab would be shown (and built) in turn, and the focus chain of all the tabs
        // left walked for each.
        m_windows.removeAt(index);
        window->attachToGroup(nullptr);
        if (m_selected == window)
            m_selected = nullptr;
        emit tabsChanged();
        return;
    }
    m_syncingTabBar = true;
    m_windows.removeAt(index);
    m_tabBar->removeTab(index);
    m_stack->removeWidget(window);
    m_syncingTabBar = false;
    window->attachToGroup(nullptr);
    // Out of the stack so that the group's end never takes the tab with it.
    window->setParent(nullptr);
    if (m_selected == window) {
        m_selected = nullptr;
        // While the whole window closes, no other tab comes forward (it would become key
        // and save the session half-closed).
        if (!m_windows.isEmpty() && !m_closingAllTabs)
            selectWindow(m_windows.at(std::min(index, int(m_windows.size()) - 1)));
    }
    emit tabsChanged();
    if (m_windows.isEmpty() && !m_closingAllTabs)
        close();
}

void TabGroupWindow::selectWindow(MainWindowController *window)
{
    const int index = indexOf(window);
    if (index < 0)
        return;
    const bool changed = m_selected != window;
    m_selected = window;
    m_syncingTabBar = true;
    m_tabBar->setCurrentIndex(index);
    m_syncingTabBar = false;
    m_stack->setCurrentWidget(window);
    refreshTitle();
    if (changed) {
        emit selectedWindowChanged(window);
        if (isActiveWindow())
            window->windowDidBecomeKey();
    }
}

void TabGroupWindow::selectNextTab()
{
    if (m_windows.size() < 2)
        return;
    selectWindow(m_windows.at((indexOf(m_selected) + 1) % m_windows.size()));
}

void TabGroupWindow::selectPreviousTab()
{
    if (m_windows.size() < 2)
        return;
    const int index = indexOf(m_selected);
    selectWindow(m_windows.at((index + int(m_windows.size()) - 1) % m_windows.size()));
}

void TabGroupWindow::setVisible(bool visible)
{
    const bool shown = visible && !isVisible();
    QMainWindow::setVisible(visible);
    // While the server maps the window, before its first expose asks for a paint.
    if (shown)
        trestle::prefaultBackingStore(this);
}

void TabGroupWindow::orderFront()
{
    frontToBackList().removeAll(this);
    frontToBackList().prepend(this);
    if (!isVisible())
        show();
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void TabGroupWindow::closeEvent(QCloseEvent *event)
{
    if (m_closingAllTabs) {
        event->accept();
        return;
    }
    const bool last = std::none_of(openingOrderList().cbegin(), openingOrderList().cend(),
                                   [this](TabGroupWindow *other) { return other != this && other->isVisible(); });
    if (last && m_lastWindowClosing)
        m_lastWindowClosing();
    if (m_frameSaver->isActive()) {
        m_frameSaver->stop();
        saveFrame();
    }
    m_closingAllTabs = true;
    // Closing every tab lets each one say goodbye (the tab service forgets it) while the
    // group still exists; the group then goes with the last of them.
    const QList<MainWindowController *> tabs = m_windows;
    for (MainWindowController *tab : tabs)
        tab->closeWindow();
    m_closingAllTabs = false;
    event->accept();
}

QString TabGroupWindow::frameAutosaveKey() { return QStringLiteral("NSWindow Frame QuillmarkWindow"); }

void TabGroupWindow::saveFrame()
{
    if (isVisible() && !isMinimized())
        m_settings.setObject(frameAutosaveKey(), QString::fromLatin1(saveGeometry().toBase64()));
}

void TabGroupWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (isVisible())
        m_frameSaver->start();
}

void TabGroupWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (isVisible())
        m_frameSaver->start();
}

void TabGroupWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        frontToBackList().removeAll(this);
        frontToBackList().prepend(this);
        if (m_selected)
            m_selected->windowDidBecomeKey();
    }
}

void TabGroupWindow::tabBarMoved(int from, int to)
{
    if (m_syncingTabBar)
        return;
    m_windows.move(from, to);
    emit tabsChanged();
}

void TabGroupWindow::tabBarCurrentChanged(int index)
{
    if (m_syncingTabBar || index < 0 || index >= m_windows.size())
        return;
    selectWindow(m_windows.at(index));
}

void TabGroupWindow::tabCloseRequested(int index)
{
    if (index >= 0 && index < m_windows.size())
        m_windows.at(index)->closeWindow();
}

void TabGroupWindow::tabContextMenu(const QPoint &position)
{
    const int index = m_tabBar->tabAt(position);
    if (index < 0 || index >= m_windows.size())
        return;
    QPointer<MainWindowController> tab = m_windows.at(index);
    QMenu menu(this);
    menu.addAction(tr("Close Tab"), this, [tab] {
        if (tab)
            tab->closeWindow();
    });
    QAction *closeOthers = menu.addAction(tr("Close Other Tabs"), this, [this, tab] {
        const QList<MainWindowController *> tabs = m_windows;
        for (MainWindowController *other : tabs) {
            if (other != tab)
                other->closeWindow();
        }
    });
    closeOthers->setEnabled(m_windows.size() > 1);
    menu.addSeparator();
    QAction *move = menu.addAction(tr("Move Tab to New Window"), this, [tab] {
        if (tab)
            tab->moveTabToNewWindow();
    });
    move->setEnabled(m_windows.size() > 1);
    menu.exec(m_tabBar->mapToGlobal(position));
}

void TabGroupWindow::refreshTab(MainWindowController *window)
{
    const int index = indexOf(window);
    if (index < 0)
        return;
    const QString title = window->windowTitle();
    m_tabBar->setTabText(index, trestle::literalMenuText(title));
    m_tabBar->setTabToolTip(index, title);
    if (window == m_selected)
        refreshTitle();
}

void TabGroupWindow::refreshTitle() { setWindowTitle(m_selected ? m_selected->windowTitle() : QApplication::applicationDisplayName()); }

} // namespace quillmark
