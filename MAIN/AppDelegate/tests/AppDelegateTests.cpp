#include "MAIN/AppDelegate/AppCommands.h"
#include "MAIN/AppDelegate/AppDelegate.h"
#include "MAIN/AppDelegate/MainMenu.h"
#include "MAIN/AppDelegate/MenuWiring.h"
#include "MAIN/AppDelegate/SingleInstance.h"
#include "MAIN/AppDelegate/TerminationSignals.h"
#include "MAIN/canvas/CanvasVC.h"
#include "MAIN/diagnostics/DevelopmentCommands.h"
#include "MAIN/services/UrlOpener.h"
#include "MAIN/settings/shortcuts/GlobalHotKeys.h"
#include "MAIN/settings/shortcuts/KeyboardSetup.h"
#include "MAIN/settings/shortcuts/MenuItemLookup.h"
#include "MAIN/settings/shortcuts/ShortcutSettings.h"
#include "MAIN/preferences/panes/PrefGeneralController.h"
#include "MAIN/settings/Settings.h"
#include "MAIN/settings/UserDefaults.h"
#include "MAIN/windows/main-window/Appearance.h"
#include "MAIN/windows/main-window/DesktopColorScheme.h"
#include "MAIN/windows/main-window/DirectAboutWindow.h"
#include "MAIN/windows/main-window/Loader.h"
#include "MAIN/windows/main-window/MainViewController.h"
#include "MAIN/windows/main-window/MainWindowController.h"
#include "MAIN/services/OperationQueue.h"
#include "MAIN/services/tests/FileReplacements.h"
#include "MAIN/services/tests/RecordingAlertPresenter.h"
#include "MAIN/windows/sidebar-search-ui/SidebarExtensions.h"
#include "MAIN/windows/sidebar-search-ui/StatusItemPopover.h"
#include "MAIN/windows/sidebar-search-ui/SuggestionsWC.h"
#include "MAIN/stores/sidebar-search/tests/TestStores.h"
#include "MAIN/windows/main-window/TabGroupWindow.h"
#include "MAIN/windows/main-window/TabService.h"
#include "MAIN/stores/state/TextSizeRelayouts.h"
#include "Trestle/Bundle.h"
#include "Vivantry/runtime/SnippetTextView.h"
#include "Sui/environment/UndoManager.h"
#include "testsupport/FreedHeapPages.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QPixmap>
#include <QPixmapCache>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

using namespace vivantry;

namespace quillmark {

namespace {

// A delegate with stores of its own, fresh settings and a tab service of its own with no
// windows; launch already over. Windows open with the parts made over the stores (by
// default none but the desktop's canvas services) and the delegate's menus.
class DelegateFixture {
public:
    using PartsMaker = std::function<WindowParts(const Stores &)>;

    explicit DelegateFixture(const PartsMaker &makeParts = {}, StatusItemPopover *popover = nullptr)
    {
        const auto shared = std::make_shared<WindowParts>(makeParts ? makeParts(stores.stores()) : WindowParts());
        if (!shared->canvasServices)
            shared->canvasServices = std::make_shared<CanvasServices>(stores.stores());
        tabs = std::make_unique<TabService>(shared);
        shortcuts = std::make_unique<KeyboardSetup>(ShortcutSettings::storage(stores.defaults(), stores.notifications()), hotKeys);
        delegate = std::make_unique<AppDelegate>(stores.stores(), *tabs, *shortcuts, urls, appearance, popover);
        delegate->addWindowParts(*shared);
        tabs->setBooting(false);
    }
    ~DelegateFixture()
    {
        for (TabGroupWindow *group : TabGroupWindow::inOpeningOrder())
            delete group;
        drain();
        delegate.reset();
        shortcuts.reset();
        tabs.reset();
    }
    // Launch over, a new window made the key window.
    MainWindowController *openKeyWindow()
    {
        delegate->applicationWillFinishLaunching();
        MainWindowController *window = Loader::openNewWindow(*tabs);
        window->makeKeyAndOrderFront();
        return window;
    }
    static void drain()
    {
        const QDeadlineTimer deadline(10000);
        while (OperationQueue::main().operationCount() > 0 && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::processEvents();
    }

    TestStores stores{QStringLiteral(QM_APPDELEGATE_FIXTURES)};
    std::unique_ptr<TabService> tabs;
    GlobalHotKeys hotKeys;
    std::unique_ptr<KeyboardSetup> shortcuts;
    // Records what would have been opened.
    QList<QUrl> opened;
    const UrlOpener urls{[this](const QUrl &url) {
        opened.append(url);
        return true;
    }};
    Appearance appearance;
    std::unique_ptr<AppDelegate> delegate;
};

} // namespace

TEST(AppDelegate, textSizeCommandsStepTheLevelWithinItsLimits)
{
    DelegateFixture app;
    struct Step {
        void (AppCommands::*command)();
        double level;
    };
    app.stores.settings().setTextZoomLevel(1.0);
    const Step steps[] = {{&AppCommands::textSmaller, 0.9},
                          {&AppCommands::textSmaller, 0.8},
                          {&AppCommands::textSmaller, 0.7000000000000001},
                          {&AppCommands::textSmaller, 0.6000000000000001},
                          {&AppCommands::textSmaller, 0.5000000000000001},
                          {&AppCommands::textSmaller, 0.5},
                          {&AppCommands::textNormal, 1.0}};
    for (const Step &step : steps) {
        (app.delegate->commands().*step.command)();
        EXPECT_EQ(app.stores.settings().textZoomLevel(), step.level);
    }
    for (int i = 0; i < 12; ++i)
        app.delegate->commands().textBigger();
    EXPECT_EQ(app.stores.settings().textZoomLevel(), 2.0);
}

TEST(AppDelegate, textSizeCommandsWaitForRelayoutsAndAreNeverBlockedForGood)
{
    DelegateFixture app;
    app.stores.settings().setTextZoomLevel(1.0);
    Loader::openNewWindow(*app.tabs);
    Loader::openNewWindow(*app.tabs);
    app.delegate->commands().textBigger();
    EXPECT_EQ(TextSizeRelayouts::count(), 2) << "one relayout per window";
    app.delegate->commands().textBigger();
    EXPECT_EQ(app.stores.settings().textZoomLevel(), 1.1) << "ignored while relayouts are pending";
    DelegateFixture::drain();
    EXPECT_EQ(TextSizeRelayouts::count(), 0);

    // Relayouts that never reach their completion (cancelled) still stop blocking.
    app.delegate->commands().textBigger();
    ASSERT_GT(TextSizeRelayouts::count(), 0);
    OperationQueue::main().cancelAllOperations();
    DelegateFixture::drain();
    EXPECT_EQ(TextSizeRelayouts::count(), 0);
    app.delegate->commands().textNormal();
    EXPECT_EQ(app.stores.settings().textZoomLevel(), 1.0);
    DelegateFixture::drain();
}

TEST(AppDelegate, appearanceCommandsStoreTheChoiceAndTickOneItem)
{
    DelegateFixture app;
    app.delegate->applicationWillFinishLaunching();
    MainMenu &menu = app.delegate->mainMenu();
    const auto ticked = [&menu] {
        return QString::fromLatin1("%1%2%3").arg(menu.appearanceAuto->isChecked() ? "A" : "-",
                                                 menu.appearanceLight->isChecked() ? "L" : "-",
                                                 menu.appearanceDark->isChecked() ? "D" : "-");
    };
    app.delegate->commands().applyAppearance();
    EXPECT_EQ(ticked(), QStringLiteral("A--"));
    app.delegate->commands().goDark();
    EXPECT_EQ(app.stores.defaults().object(QStringLiteral("DarkMode")), QVariant(true));
    EXPECT_EQ(ticked(), QStringLiteral("--D"));
    EXPECT_TRUE(app.appearance.isDark());
    app.delegate->commands().goAuto();
    EXPECT_FALSE(app.stores.defaults().contains(QStringLiteral("DarkMode"))) << "automatic removes the key";
    EXPECT_EQ(ticked(), QStringLiteral("A--"));

    app.appearance.desktop().setPrefersDark(false);
    app.delegate->commands().toggleStyle();
    EXPECT_EQ(app.stores.settings().darkMode(), true);
    app.delegate->commands().toggleStyle();
    EXPECT_EQ(app.stores.settings().darkMode(), false);
    EXPECT_EQ(ticked(), QStringLiteral("-L-"));
}

// A popover that records what the delegate asks of it.
struct RecordingPopover : StatusItemPopover {
    void updateStatusItem() override { calls << QStringLiteral("status item"); }
    void setUpPopover() override { calls << QStringLiteral("set up"); }
    void applyPopoverAppearance() override { calls << QStringLiteral("popover appearance"); }
    void togglePopover() override { calls << QStringLiteral("toggle"); }

    QStringList calls;
};

TEST(AppDelegate, settingsChangedElsewhereReachTheApplicationWhileItLives)
{
    RecordingPopover popover;
    QStringList &calls = popover.calls;
    DelegateFixture app({}, &popover);
    app.delegate->applicationWillFinishLaunching();
    MainMenu &menu = app.delegate->mainMenu();
    ASSERT_TRUE(menu.showHideLiveExamples->isChecked());

    app.stores.settings().setLiveExamplesOff(true);
    EXPECT_FALSE(menu.showHideLiveExamples->isChecked());
    app.stores.settings().setDarkMode(true);
    EXPECT_TRUE(menu.appearanceDark->isChecked());
    EXPECT_TRUE(app.appearance.isDark());
    app.stores.settings().setMenuBarPopoverDisabled(true);
    app.stores.settings().setMenuBarPopoverColorSchemeDark(true);
    EXPECT_EQ(calls, (QStringList{"status item", "popover appearance"}));
    app.stores.settings().setDarkMode(std::nullopt);
    EXPECT_TRUE(menu.appearanceAuto->isChecked());

    // A delegate that is gone asks nothing more of the popover.
    app.delegate.reset();
    app.stores.settings().setMenuBarPopoverDisabled(false);
    app.stores.settings().setMenuBarPopoverColorSchemeDark(false);
    EXPECT_EQ(calls.size(), 2);
}

// What the first window does not need waits until it has painted: the status item and the
// popover are made then, and its hot key registered (here that fails for want of an X11
// display, and the news of that tells when it was tried).
TEST(AppDelegate, thePopoverAndItsHotKeyWaitUntilTheFirstWindowHasPainted)
{
    RecordingPopover popover;
    DelegateFixture app({}, &popover);
    int hotKeyNews = 0;
    QObject::connect(app.shortcuts.get(), &KeyboardSetup::popoverHotKeyStatusChanged, [&hotKeyNews] { ++hotKeyNews; });
    app.tabs->setBooting(true);
    app.delegate->applicationWillFinishLaunching();
    app.delegate->applicationDidFinishLaunching();
    EXPECT_EQ(popover.calls, QStringList{});
    EXPECT_EQ(hotKeyNews, 0);
    ASSERT_TRUE(app.tabs->mainWindow());
    const QDeadlineTimer deadline(10000);
    while (popover.calls.size() < 3 && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(popover.calls, (QStringList{"status item", "set up", "popover appearance"}));
    EXPECT_EQ(hotKeyNews, 1);
}

TEST(AppDelegate, aboutCommandShowsOneAboutWindowAgainAndAgain)
{
    DelegateFixture app;
    const auto aboutWindows = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::count_if(windows.cbegin(), windows.cend(),
                             [](const QWidget *window) { return qobject_cast<const DirectAboutWindow *>(window); });
    };
    app.delegate->commands().aboutWindow();
    app.delegate->commands().aboutWindow();
    EXPECT_EQ(aboutWindows(), 1);
    app.delegate.reset();
    EXPECT_EQ(aboutWindows(), 0) << "it goes with the commands";
}

TEST(AppDelegate, menuItemsFollowTheKeyWindowAndTheSettings)
{
    DelegateFixture app;
    MainMenu &menu = app.delegate->mainMenu();
    app.delegate->menuWiring().validateMenuItems();
    EXPECT_FALSE(menu.historyBack->isEnabled());
    EXPECT_FALSE(menu.showHideSidebar->isEnabled()) << "no window";
    Loader::openNewWindow(*app.tabs)->makeKeyAndOrderFront();
    app.delegate->menuWiring().validateMenuItems();
    EXPECT_TRUE(menu.showHideSidebar->isEnabled());
    EXPECT_FALSE(menu.historyBack->isEnabled()) << "a tab with one history entry";
    EXPECT_TRUE(menu.toggleUnavailablePlatforms->isEnabled());
    app.delegate->commands().togglePlatformIndicators();
    EXPECT_TRUE(app.stores.settings().cardHideAvailability());
    EXPECT_FALSE(menu.toggleUnavailablePlatforms->isEnabled()) << "nothing to toggle while indicators are hidden";
    EXPECT_EQ(menuItemTag(menu.newTab), 1001) << "items carry their command's number";
    EXPECT_EQ(menuItemTag(menu.historyForward), 4106);
}

TEST(AppDelegate, launchStoresTheVersionAndTerminationEndsTheRunNormally)
{
    DelegateFixture app;
    app.delegate->applicationWillFinishLaunching();
    EXPECT_TRUE(AppDelegate::isNewVersion()) << "nothing stored: a new version";
    EXPECT_EQ(app.stores.settings().lastLaunchedVersion(), trestle::bundleVersion());
    app.delegate->applicationWillFinishLaunching();
    EXPECT_FALSE(AppDelegate::isNewVersion());
    // The shortcut table has put the default keys on the menu (Command is Ctrl).
    MainMenu &menu = app.delegate->mainMenu();
    EXPECT_EQ(menu.newTab->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(menu.historyBack->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Left));
    EXPECT_EQ(menu.showHideSidebar->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));

    app.stores.settings().setApplicationRunning(true);
    Loader::openNewWindow(*app.tabs);
    app.delegate->applicationWillTerminate();
    EXPECT_FALSE(app.stores.settings().applicationRunning());
    EXPECT_EQ(app.stores.defaults().object(QStringLiteral("ApplicationRunning")), QVariant(false));
}

// A start writes the settings once before its first paint, the version with the running flag,
// and the file holds them before the first window opens, so that a run killed from then on is
// taken for a crash at the next start.
TEST(AppDelegate, launchWritesTheSettingsOnceBeforeTheFirstWindowOpens)
{
    DelegateFixture app;
    app.tabs->setBooting(true);
    const QString path = app.stores.defaults().filePath();
    std::optional<bool> storedAtFirstWindow;
    QObject::connect(app.tabs.get(), &TabService::managedWindowsChanged, app.tabs.get(), [&] {
        if (storedAtFirstWindow)
            return;
        RecordingAlertPresenter alerts;
        const UserDefaults onDisk(path, alerts);
        storedAtFirstWindow = onDisk.boolForKey(QStringLiteral("ApplicationRunning")) &&
                              onDisk.stringForKey(QStringLiteral("LastLaunchedVersion")) == trestle::bundleVersion();
    });
    FileReplacements writes(path);
    app.delegate->applicationWillFinishLaunching();
    app.delegate->applicationDidFinishLaunching();
    EXPECT_EQ(writes.take(), 1);
    ASSERT_TRUE(app.tabs->mainWindow());
    EXPECT_EQ(storedAtFirstWindow, true);
}

TEST(AppDelegate, supportMailCarriesTheVersionAndSystemFullyEncoded)
{
    const QUrl url =
        AppCommands::contactSupportUrl(QStringLiteral("Quill & Mark #1"), QStringLiteral("2.1"), QStringLiteral("Debian GNU/Linux 12"));
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), AppCommands::supportAddress());
    const QString encoded = url.toString(QUrl::FullyEncoded);
    EXPECT_FALSE(encoded.contains(QLatin1Char(' ')));
    EXPECT_FALSE(encoded.contains(QLatin1Char('#')));
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Help needed with Quill & Mark #1 v2.1 (Debian GNU/Linux 12)"));
    EXPECT_TRUE(UrlOpener::isAllowed(url));

    trestle::setBundleInfo(QVariantMap{});
    EXPECT_EQ(AppCommands::appDisplayName(), QStringLiteral("the application"));
    trestle::setBundleInfo(QVariantMap{{QStringLiteral("CFBundleName"), QStringLiteral("Quillmark")}});
    EXPECT_EQ(AppCommands::appDisplayName(), QStringLiteral("Quillmark"));
    trestle::setBundleInfo(std::nullopt);
}

TEST(SingleInstance, aSecondStartHandsOverToTheRunningProgram)
{
    const QString name = QStringLiteral("quillmark-test-%1").arg(QCoreApplication::applicationPid());
    SingleInstance running(name);
    ASSERT_TRUE(running.claim()) << "nothing runs yet";
    running.answerLaterStarts();
    int reopens = 0;
    QObject::connect(&running, &SingleInstance::reopenRequested, [&reopens] { ++reopens; });
    SingleInstance second(name);
    EXPECT_FALSE(second.claim());
    const QDeadlineTimer deadline(10000);
    while (reopens == 0 && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(reopens, 1);
    // The lock file stays with the system's lock released: the test's own goes by hand.
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + u'/' + name + QStringLiteral(".lock"));
}

// The socket and lock file left by a program that did not end normally are taken over; what
// another program sends there asks for nothing unless it is the reopen line.
TEST(SingleInstance, takesOverALeftSocketAndHearsOnlyItsLine)
{
    const QString name = QStringLiteral("quillmark-left-%1").arg(QCoreApplication::applicationPid());
    const QString socket = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + u'/' + name;
    for (const QString &path : {socket, QString(socket + QStringLiteral(".lock"))}) {
        QFile left(path);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        left.write("4242\nquillmark\n");
    }
    auto running = std::make_unique<SingleInstance>(name);
    ASSERT_TRUE(running->claim());
    running->answerLaterStarts();
    int reopens = 0;
    QObject::connect(running.get(), &SingleInstance::reopenRequested, [&reopens] { ++reopens; });
    QLocalSocket other;
    other.connectToServer(socket);
    ASSERT_TRUE(other.waitForConnected(1000));
    other.write("hello\n");
    other.flush();
    other.disconnectFromServer();
    SingleInstance second(name);
    EXPECT_FALSE(second.claim());
    const QDeadlineTimer deadline(10000);
    while (reopens == 0 && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(reopens, 1);
    running.reset();
    EXPECT_FALSE(QFile::exists(socket)) << "the socket goes with the program";
    QFile::remove(socket + QStringLiteral(".lock"));
}

// One start of the race below: prints whether it runs; the one that runs stays until every
// other start has handed over to it.
TEST(SingleInstance, DISABLED_oneOfManyStarts)
{
    qputenv("XDG_RUNTIME_DIR", qgetenv("QUILLMARK_TEST_RUNTIME"));
    const int others = qEnvironmentVariableIntValue("QUILLMARK_TEST_STARTS") - 1;
    SingleInstance instance(QStringLiteral("quillmark-race"));
    int reopens = 0;
    QObject::connect(&instance, &SingleInstance::reopenRequested, [&reopens] { ++reopens; });
    const bool runs = instance.claim();
    if (runs)
        instance.answerLaterStarts();
    std::printf("start: %s\n", runs ? "runs" : "handed over");
    std::fflush(stdout);
    const QString finished = qEnvironmentVariable("QUILLMARK_TEST_RUNTIME") + QStringLiteral("/finished");
    const QDeadlineTimer deadline(30000);
    while (runs && !(reopens == others && QFile::exists(finished)) && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (runs)
        std::printf("reopens: %d\n", reopens);
}

TEST(SingleInstance, ofManySimultaneousStartsExactlyOneRuns)
{
    constexpr int starts = 12;
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUILLMARK_TEST_RUNTIME"), runtime.path());
    environment.insert(QStringLiteral("QUILLMARK_TEST_STARTS"), QString::number(starts));
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 0; i < starts; ++i) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_also_run_disabled_tests"),
                                                                 QStringLiteral("--gtest_filter=SingleInstance.DISABLED_oneOfManyStarts")});
        processes.push_back(std::move(process));
    }
    int running = 0;
    int handedOver = 0;
    QByteArray all;
    const auto tally = [&](QProcess &process) {
        const QByteArray output = process.readAllStandardOutput();
        all += output;
        running += output.count("start: runs\n");
        handedOver += output.count("start: handed over\n");
    };
    // Every start but the one that runs ends by itself.
    const QDeadlineTimer deadline(60000);
    while (handedOver < starts - 1 && !deadline.hasExpired()) {
        for (const std::unique_ptr<QProcess> &process : processes)
            if (process->state() != QProcess::NotRunning && process->waitForFinished(20))
                tally(*process);
    }
    QFile(runtime.filePath(QStringLiteral("finished"))).open(QIODevice::WriteOnly);
    for (const std::unique_ptr<QProcess> &process : processes) {
        if (process->state() == QProcess::NotRunning)
            continue;
        ASSERT_TRUE(process->waitForFinished(60000));
        tally(*process);
    }
    EXPECT_EQ(running, 1);
    EXPECT_EQ(handedOver, starts - 1);
    EXPECT_TRUE(all.contains(QByteArray("reopens: " + QByteArray::number(starts - 1)))) << all.constData();
}

// A program that is asked to stop: either still loading (no event loop yet, until the file named by
// QUILLMARK_TEST_LOADED appears) or running.
TEST(TerminationSignals, DISABLED_aProgramAskedToStop)
{
    bool asked = false;
    TerminationSignals::install([&asked] {
        asked = true;
        std::printf("asked to stop\n");
        std::fflush(stdout);
    });
    const QString loaded = qEnvironmentVariable("QUILLMARK_TEST_LOADED");
    if (loaded.isEmpty())
        QApplication::processEvents(); // the event loop has run once
    std::printf("ready\n");
    std::fflush(stdout);
    const QDeadlineTimer deadline(30000);
    while (!loaded.isEmpty() && !QFileInfo::exists(loaded) && !deadline.hasExpired())
        QThread::msleep(10); // busy loading, no event loop
    while (!asked && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

namespace {

// Whether a signal sent to the process still waits to be handled.
bool signalPending(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigPnd:") || line.startsWith("ShdPnd:"))
            if (line.mid(7).trimmed().toULongLong(nullptr, 16) & (1ULL << (signal - 1)))
                return true;
    }
    return false;
}

} // namespace

// A stop asked for while the program still loads is heard once the event loop runs, so the run ends
// normally (and the next start does not take it for a crash); a second request ends it at once.
TEST(TerminationSignals, stopRequestsAreHeardWhileLoadingAndWhileRunning)
{
    struct Case {
        const char *when;
        bool loading;
        int requests;
        bool heard;
    };
    const Case cases[] = {
        {"loading", true, 1, true},
        {"running", false, 1, true},
        {"loading, asked twice", true, 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.when);
        QTemporaryDir folder;
        const QString loaded = folder.filePath(QStringLiteral("loaded"));
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (c.loading)
            environment.insert(QStringLiteral("QUILLMARK_TEST_LOADED"), loaded);
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_also_run_disabled_tests"),
                       QStringLiteral("--gtest_filter=TerminationSignals.DISABLED_aProgramAskedToStop")});
        QByteArray output;
        const QDeadlineTimer ready(30000);
        while (!output.contains("ready\n") && process.waitForReadyRead(int(ready.remainingTime())))
            output += process.readAllStandardOutput();
        ASSERT_TRUE(output.contains("ready\n"));
        for (int i = 0; i < c.requests; ++i) {
            ::kill(pid_t(process.processId()), SIGTERM);
            // Signals of one kind do not queue: the next goes once this one was handled.
            const QDeadlineTimer handled(10000);
            while (signalPending(process.processId(), SIGTERM) && !handled.hasExpired())
                QThread::msleep(1);
        }
        if (c.loading)
            QFile(loaded).open(QIODevice::WriteOnly);
        ASSERT_TRUE(process.waitForFinished(10000));
        output += process.readAllStandardOutput();
        EXPECT_EQ(output.contains("asked to stop\n"), c.heard);
        EXPECT_EQ(process.exitCode(), c.heard ? 0 : 128 + SIGTERM);
    }
}

TEST(AppDelegate, reopeningWithoutAVisibleWindowOpensOne)
{
    DelegateFixture app;
    EXPECT_FALSE(app.delegate->applicationShouldHandleReopen(false));
    EXPECT_EQ(TabGroupWindow::inOpeningOrder().size(), 1);
    app.delegate->applicationShouldHandleReopen(true);
    EXPECT_EQ(TabGroupWindow::inOpeningOrder().size(), 1) << "with a window visible nothing opens";
}

// The pages of closed windows leave their memory free among memory still in use; a moment after windows close,
// the heap gives it back.
TEST(AppDelegate, closingWindowsGivesTheirPagesMemoryBack)
{
    if (addressSanitized)
        GTEST_SKIP() << "the address sanitizer's heap gives back on its own terms";
    DelegateFixture app;
    app.delegate->commands().newWindow();
    app.delegate->commands().newWindow();
    constexpr std::size_t pagesBytes = std::size_t(96) << 20;
    const FreedHeapPages pages(pagesBytes);
    const std::size_t before = FreedHeapPages::residentBytes();
    app.tabs->windowControllers().constFirst()->closeWindow();
    const QDeadlineTimer deadline(5000);
    while (FreedHeapPages::residentBytes() > before - pagesBytes / 2 && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_LT(FreedHeapPages::residentBytes(), before - pagesBytes / 2);
}

// What the style drew for a window, it keeps under that window's palette, which no other window shares.
TEST(AppDelegate, closingWindowsDropsThePixmapsDrawnForThem)
{
    DelegateFixture app;
    app.delegate->commands().newWindow();
    app.delegate->commands().newWindow();
    const QString drawnForTheWindow = QStringLiteral("drawn for a window");
    ASSERT_TRUE(QPixmapCache::insert(drawnForTheWindow, QPixmap(64, 64)));
    app.tabs->windowControllers().constFirst()->closeWindow();
    QApplication::processEvents();
    QPixmap drawn;
    EXPECT_FALSE(QPixmapCache::find(drawnForTheWindow, &drawn));
}

TEST(AppDelegate, developmentMenuOnlyWhenTheSettingsAllowIt)
{
    {
        DelegateFixture app;
        app.delegate->applicationWillFinishLaunching();
        for (const QMenu *menu : app.delegate->mainMenu().menus())
            EXPECT_NE(menu->title(), QStringLiteral("Development"));
        EXPECT_EQ(app.delegate->developmentCommands(), nullptr);
    }
    DelegateFixture app(&SidebarExtensions::windowParts); // the program's suggestion list
    app.stores.defaults().setObject(QStringLiteral("DevelopmentMenuEnabled"), true);
    app.delegate->applicationWillFinishLaunching();
    const QMenu *development = app.delegate->mainMenu().menus().last();
    EXPECT_EQ(development->title(), QStringLiteral("Development"));
    EXPECT_EQ(development->actions().size(), 18);
    MainWindowController *window = Loader::openNewWindow(*app.tabs);
    EXPECT_EQ(window->tabGroup()->menuBar()->actions().last(), development->menuAction());

    // A page walk opens every page of the table of contents in the main window, each one
    // recorded in its history.
    DelegateFixture::drain();
    const qsizetype before = window->contentViewController()->history().queue.size();
    DevelopmentCommands *commands = app.delegate->developmentCommands();
    commands->openEveryTopic();
    EXPECT_TRUE(commands->pageWalker().isRunning());
    ASSERT_TRUE(commands->pageWalker().waitForWalks(60000));
    // The first page takes the place of the window's empty opening state.
    EXPECT_EQ(window->contentViewController()->history().queue.size(), before + 3);

    commands->doScrollDemo();
    EXPECT_FALSE(commands->isScrollDemoRunning()) << "no suggestion list before the first search";
    window->startSuggestions();
    commands->doScrollDemo();
    EXPECT_TRUE(commands->isScrollDemoRunning());
    const auto *list = dynamic_cast<const SuggestionsWC *>(window->suggestionController());
    ASSERT_NE(list, nullptr);
    const QDeadlineTimer deadline(10000);
    while (list->demoScrollOffset() < 8 && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_GE(list->demoScrollOffset(), 8) << "4 points every 10 ms";
    commands->doScrollDemo();
    EXPECT_FALSE(commands->isScrollDemoRunning());
}

TEST(AppDelegate, findCommandsAndTheCollapsedCardsChoiceReachTheWindowsPage)
{
    DelegateFixture app;
    MainWindowController *window = app.openKeyWindow();
    MainMenu &menu = app.delegate->mainMenu();
    app.delegate->menuWiring().validateMenuItems();
    for (QAction *item : {menu.find, menu.findNext, menu.findPrevious, menu.collapseAllCards, menu.expandAllCards})
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    CanvasVC *canvas = window->contentViewController()->canvasViewController();
    menu.find->trigger();
    EXPECT_TRUE(canvas->isFindBarVisible());

    // Changing the choice in the General pane closes the find bar of every window.
    PrefGeneralController pane(app.stores.settings(), app.stores.tableOfContents().knownVersions(), app.stores.darkMode(),
                               app.delegate->commands().paneActions());
    pane.checkboxExcludeCollapsed()->click();
    EXPECT_TRUE(app.stores.settings().excludeCollapsedCardsFromFind());
    EXPECT_FALSE(canvas->isFindBarVisible());
}

// Undo and Redo: the key window's undo manager takes them, where the live examples register their steps; a text
// being edited takes back its own typing first. Each tab is a window of its own, with its own undo manager.
TEST(AppDelegate, undoAndRedoReachTheKeyWindowsUndoManagerOrTheTextBeingEdited)
{
    DelegateFixture app;
    MainWindowController *window = app.openKeyWindow();
    MainMenu &menu = app.delegate->mainMenu();
    sui::UndoManager *manager = sui::UndoManager::of(window);
    ASSERT_TRUE(manager);
    QString entries = QStringLiteral("Ada");
    std::function<void()> takeBack, bringBack;
    takeBack = [&] {
        entries.clear();
        manager->registerUndo(bringBack);
    };
    bringBack = [&] {
        entries = QStringLiteral("Ada");
        manager->registerUndo(takeBack);
    };
    manager->registerUndo(takeBack);
    if (QWidget *focus = QApplication::focusWidget())
        focus->clearFocus();
    menu.undo->trigger();
    EXPECT_EQ(entries, QString());
    menu.redo->trigger();
    EXPECT_EQ(entries, QStringLiteral("Ada"));

    // A second tab of the same window: Undo there does not take back the first tab's step, with the focus
    // nowhere or on the window's tab bar; back in the first tab it does.
    window->newWindowForTab();
    MainWindowController *second = app.delegate->commands().keyWindowController();
    ASSERT_NE(second, window);
    ASSERT_EQ(second->tabGroup(), window->tabGroup());
    EXPECT_NE(sui::UndoManager::of(second), manager);
    if (QWidget *focus = QApplication::focusWidget())
        focus->clearFocus();
    menu.undo->trigger();
    EXPECT_EQ(entries, QStringLiteral("Ada"));
    window->tabGroup()->setFocus();
    menu.undo->trigger();
    EXPECT_EQ(entries, QStringLiteral("Ada"));
    window->makeKeyAndOrderFront();
    if (QWidget *focus = QApplication::focusWidget())
        focus->clearFocus();
    menu.undo->trigger();
    EXPECT_EQ(entries, QString());
    menu.redo->trigger();

    auto *field = new QLineEdit(window->tabGroup());
    field->show();
    QApplication::setActiveWindow(window->tabGroup());
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);
    field->insert(QStringLiteral("Grace"));
    menu.undo->trigger();
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(entries, QStringLiteral("Ada"));
}

} // namespace quillmark
