#include "MAIN/AppDelegate/AppDelegate.h"

#include "MAIN/AppDelegate/AppCommands.h"
#include "MAIN/AppDelegate/MainMenu.h"
#include "MAIN/AppDelegate/MenuWiring.h"
#include "MAIN/AppDelegate/PageFontPreload.h"
#include "MAIN/AppDelegate/WindowServerCatchUp.h"
#include "MAIN/canvas/CanvasServices.h"
#include "MAIN/canvas/LoaderOperation.h"
#include "MAIN/diagnostics/DevelopmentCommands.h"
#include "MAIN/model/FilterManager.h"
#include "MAIN/settings/shortcuts/KeyboardSetup.h"
#include "MAIN/settings/Settings.h"
#include "MAIN/windows/main-window/MainViewController.h"
#include "MAIN/windows/main-window/SidebarController.h"
#include "MAIN/windows/main-window/MainWindowController.h"
#include "MAIN/services/NotificationCenter.h"
#include "MAIN/services/OperationQueue.h"
#include "MAIN/windows/main-window/SidebarOutlineView.h"
#include "MAIN/windows/main-window/SoftwareUpdater.h"
#include "MAIN/windows/sidebar-search-ui/StatusItemPopover.h"
#include "MAIN/windows/sidebar-search-ui/SuggestionsWC.h"
#include "MAIN/windows/main-window/TabGroupWindow.h"
#include "MAIN/windows/main-window/TabService.h"
#include "MAIN/windows/main-window/TabSession.h"
#include "MAIN/windows/main-window/WindowParts.h"
#include "Sui/platform/NetworkFetch.h"
#include "Sui/platform/SpriteScene.h"
#include "Trestle/Bundle.h"
#include "Trestle/ColorManager.h"
#include "Trestle/MagicWand.h"
#include "Vivantry/runtime/ExampleDataPreload.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPixmapCache>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>

#include <cstdio>

using namespace vivantry;

namespace quillmark {

namespace {

// How long the start waits for its first window to paint before it goes on without.
constexpr int firstPaintPatienceMs = 2000;
// And how long the rest of the start then waits for the window server to have shown it.
constexpr int serverCatchUpPatienceMs = 500;

struct LaunchFlags {
    bool isNewVersion = false;
    bool preload = false;
    bool debug = false;
};

QElapsedTimer &processClock()
{
    static QElapsedTimer clock;
    return clock;
}

LaunchFlags &launchFlags()
{
    static LaunchFlags flags;
    return flags;
}

} // namespace

AppDelegate::AppDelegate(const Stores &stores, TabService &tabs, KeyboardSetup &shortcuts, const UrlOpener &urls, Appearance &appearance,
                         StatusItemPopover *popover)
    : m_stores(stores),
      m_tabs(tabs),
      m_shortcuts(shortcuts),
      m_urls(urls),
      m_popover(popover),
      m_menu(std::make_unique<MainMenu>()),
      m_commands(std::make_unique<AppCommands>(stores, tabs, shortcuts, urls, appearance)),
      m_menuWiring(std::make_unique<MenuWiring>(*m_menu, *m_commands, [this] { quit(); }))
{
    m_tabs.setBooting(true);
    m_commands->setMenuStateChanged([this] { m_menuWiring->validateMenuItems(); });
    connect(&m_tabs, &TabService::windowStateChanged, m_menuWiring.get(), &MenuWiring::validateMenuItems);
    connect(qApp, &QGuiApplication::focusWindowChanged, m_menuWiring.get(), &MenuWiring::validateMenuItems);
    // The style keeps the pixmaps it draws under the palette of each window, which no later window shares:
    // a closed window's would stay until the cache's 10 MB were full. The open windows' are drawn again.
    connect(&m_tabs, &TabService::windowClosed, this, [] { QPixmapCache::clear(); });
    connect(&m_tabs, &TabService::windowClosed, &m_heapReserve, &trestle::HeapReserve::windowsClosed);
}

AppDelegate::~AppDelegate()
{
    // Its background commands end first; they may be waiting for this thread.
    m_developmentCommands.reset();
}

void AppDelegate::noteProcessStart() { processClock().start(); }

bool AppDelegate::isNewVersion() { return launchFlags().isNewVersion; }

QString AppDelegate::developerSourceFolderPath() { return CanvasServices::developerSourceFolderPath(); }

// --- launch ----------------------------------------------------------------------------------

void AppDelegate::applicationWillFinishLaunching()
{
    const QString current = trestle::bundleVersion();
    const std::optional<QString> stored = m_stores.settings.lastLaunchedVersion();
    launchFlags().isNewVersion = !stored || *stored != current;
    // Reaches the file with the running flag that restoring the tabs sets: one write before the
    // first paint instead of two. A run killed before then leaves the old version, so the next
    // start takes itself as a new version again, as after a kill before any write.
    m_stores.settings.setLastLaunchedVersion(current, UserDefaults::Write::withNext);
    m_stores.filters.setIsNewVersion(launchFlags().isNewVersion);

    const QList<QMenu *> menus = m_menu->menus();
    // The menus get their keys now; the popover's hot key waits for the first paint.
    m_shortcuts.deferPopoverHotKey();
    m_shortcuts.addMenuRoots(QList<QWidget *>(menus.cbegin(), menus.cend()));
    connect(&m_shortcuts, &KeyboardSetup::popoverHotKeyReleased, this, [this] {
        if (m_popover)
            m_popover->togglePopover();
    });

    m_menu->showHideLiveExamples->setChecked(!m_stores.settings.liveExamplesOff());

    if (m_stores.settings.developmentMenuEnabled())
        buildDevelopmentMenu();

    observeSettings();
}

void AppDelegate::observeSettings()
{
    m_settingsObservers.clear();
    const auto on = [this](const char *name, std::function<void()> action) {
        m_settingsObservers.push_back(
            m_stores.notifications.observe(QLatin1String(name), [action = std::move(action)](const Notification &) { action(); }));
    };
    AppCommands *commands = m_commands.get();
    on(Settings::appearanceChangedNotification, [commands] { commands->applyAppearance(); });
    if (m_popover) {
        StatusItemPopover *popover = m_popover;
        on(Settings::popoverAppearanceChangedNotification, [popover] { popover->applyPopoverAppearance(); });
        on(Settings::popoverDisabledChangedNotification, [popover] { popover->updateStatusItem(); });
    }
    on(Settings::liveExamplesChangedNotification, [this, commands] {
        m_menuWiring->validateMenuItems();
        commands->rebuildLiveExamples();
    });
}

void AppDelegate::applicationDidFinishLaunching()
{
    m_commands->applyAppearance();
    launchFlags().preload = m_stores.settings.defaults().boolForKey(QString::fromLatin1(SettingsKey::preloadBox));
    launchFlags().debug = m_stores.settings.defaults().boolForKey(QString::fromLatin1(SettingsKey::debugMode));
    setUpUpdater();
    TabSession::restoreTabs(m_tabs);
    m_menuWiring->validateMenuItems();
    afterFirstPaint();
}

void AppDelegate::finishLaunchingAfterFirstPaint()
{
    std::vector<std::function<void()>> steps = {
        [] {
            // The content cipher's library loads on another core (it would hold up the libraries the start
            // loads); the first card read waits for it.
            QThreadPool::globalInstance()->start([] { trestle::MagicWand::prepare(); });
            // The source-code colours are first needed by a page's code, not by the first window.
            trestle::ColorManager::shared();
        },
        [this] {
            m_stores.filters.writeFirstFile();
            m_shortcuts.registerDeferredPopoverHotKey();
        },
        [] { sui::platform::SpriteScene::preloadPhysics(); },
        [] { sui::platform::preloadNetwork(); },
        [] { preloadExampleData(); },
    };
    for (std::function<void()> &step : pageFontPreloadSteps(m_stores))
        steps.push_back(std::move(step));
    steps.push_back([this] { m_heapReserve.fill(); });
    // Asking the desktop for its tray waits for the X server and the session bus: last, once the server
    // has long drawn the first window.
    steps.push_back([this] {
        if (m_popover)
            m_popover->updateStatusItem();
    });
    steps.push_back([this] {
        if (m_popover) {
            m_popover->setUpPopover();
            m_popover->applyPopoverAppearance();
        }
    });
    runOnePerTurn(std::move(steps));
}

void AppDelegate::runOnePerTurn(std::vector<std::function<void()>> steps, std::size_t next)
{
    if (next >= steps.size())
        return;
    // Each on a turn of the event loop of its own, so that the windows answer in between.
    QTimer::singleShot(0, this, [this, steps = std::move(steps), next]() mutable {
        steps[next]();
        runOnePerTurn(std::move(steps), next + 1);
    });
}

void AppDelegate::applicationWillTerminate()
{
    if (m_terminated)
        return;
    m_terminated = true;
    TabSession::saveAllTabs(m_tabs);
    m_stores.settings.setApplicationRunning(false);
}

bool AppDelegate::hasVisibleWindows() const
{
    const QList<TabGroupWindow *> groups = TabGroupWindow::frontToBack();
    return std::any_of(groups.cbegin(), groups.cend(),
                       [](const TabGroupWindow *group) { return group->isVisible() && !group->isMinimized(); });
}

bool AppDelegate::applicationShouldHandleReopen(bool hasVisibleWindows)
{
    if (!hasVisibleWindows) {
        m_commands->newWindow();
    } else if (TabGroupWindow *front = TabGroupWindow::frontToBack().value(0)) {
        front->orderFront();
    }
    return false;
}

void AppDelegate::lastWindowClosing()
{
    // On this desktop closing the last window ends the program (an About or preferences
    // window left open does not keep it running): the session is what was open just
    // before, so it is saved while the windows still exist.
    if (!m_tabs.isBooting())
        applicationWillTerminate();
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void AppDelegate::quit()
{
    applicationWillTerminate();
    QApplication::quit();
}

void AppDelegate::afterFirstPaint()
{
    struct PaintWatch : QObject {
        PaintWatch(AppDelegate *delegate) : QObject(delegate), delegate(delegate) {}
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                QTimer::singleShot(0, this, &PaintWatch::painted);
            return QObject::eventFilter(watched, event);
        }
        // Once: after the paint that asked for it, or when no window paints for a while.
        void painted()
        {
            if (std::exchange(done, true))
                return;
            // One line for tools/startup-time; with the value "exit" the program then quits.
            if (qEnvironmentVariableIsSet("QUILLMARK_STARTUP_PROBE")) {
                std::printf("quillmark: first window painted %.1f ms\n", double(processClock().nsecsElapsed()) / 1e6);
                std::fflush(stdout);
                if (qEnvironmentVariable("QUILLMARK_STARTUP_PROBE") == QLatin1String("exit"))
                    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
            // The rest of the start waits for the server to have shown the window: run beside its copy of the
            // first frame, it delayed the window by 10-15 ms.
            afterWindowServerCatchesUp(
                delegate, [delegate = delegate] { delegate->finishLaunchingAfterFirstPaint(); }, serverCatchUpPatienceMs);
            deleteLater();
        }
        AppDelegate *delegate;
        bool done = false;
    };
    auto *watch = new PaintWatch(this);
    MainWindowController *main = m_tabs.mainWindow();
    if (main && main->contentViewController())
        main->contentViewController()->sidebar()->tocTreeView()->viewport()->installEventFilter(watch);
    QTimer::singleShot(firstPaintPatienceMs, watch, &PaintWatch::painted);
}

void AppDelegate::addWindowParts(WindowParts &parts)
{
    const QPointer<AppDelegate> self(this);
    parts.installMenus = [self](TabGroupWindow *window) {
        if (self)
            self->installMenus(window);
    };
    parts.lastWindowClosing = [self] {
        if (self)
            self->lastWindowClosing();
    };
}

void AppDelegate::installMenus(TabGroupWindow *window) { m_menu->installIn(window); }

void AppDelegate::setUpUpdater()
{
    if (!m_updater) {
        m_updater = new SoftwareUpdater(m_urls, this);
        m_updater->setCurrentVersion(trestle::shortVersionString());
        m_updater->setFeedUrlProvider([&settings = m_stores.settings] {
            return settings.defaults().stringForKey(SoftwareUpdater::feedUrlKey()).value_or(QString());
        });
        m_commands->setUpdater(m_updater);
    }
    m_menu->helpMenu->addSeparator();
    m_menu->checkForUpdates = m_menu->helpMenu->addAction(tr("Check for Updates"));
    connect(m_menu->checkForUpdates, &QAction::triggered, m_commands.get(), &AppCommands::checkUpdates);
}

// --- development menu ---------------------------------------------------------------------------

void AppDelegate::buildDevelopmentMenu()
{
    if (m_developmentCommands)
        return;
    DevelopmentHost host;
    TabService *tabs = &m_tabs;
    host.mainWindowCanvas = [tabs]() -> std::optional<PageWalkTarget> {
        const QPointer<MainWindowController> window = tabs->mainWindow();
        if (!window)
            return std::nullopt;
        return PageWalkTarget{[window](LoadSource source, const TopicPtr &topic) {
                                  if (window && window->contentViewController())
                                      window->contentViewController()->loadTopic(source, topic, false);
                              },
                              [] {
                                  const auto operations = OperationQueue::main().operations();
                                  return std::any_of(operations.cbegin(), operations.cend(), [](const auto &operation) {
                                      return dynamic_cast<const LoaderOperation *>(operation.get()) != nullptr;
                                  });
                              }};
    };
    host.suggestionListDemo = [tabs]() -> std::function<void(bool)> {
        MainWindowController *window = tabs->mainWindow();
        const QPointer<SuggestionsWC> list = window ? dynamic_cast<SuggestionsWC *>(window->suggestionController()) : nullptr;
        if (!list)
            return {};
        return [list](bool running) {
            if (list)
                list->setScrollDemoRunning(running);
        };
    };
    m_developmentCommands = std::make_unique<DevelopmentCommands>(m_stores.tableOfContents, m_stores.settings, std::move(host));
    m_menu->appendMenu(std::unique_ptr<QMenu>(m_developmentCommands->buildDevelopmentMenu()));
}

} // namespace quillmark
