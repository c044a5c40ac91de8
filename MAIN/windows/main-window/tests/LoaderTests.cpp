#include "MAIN/windows/main-window/tests/WindowsTestSupport.h"

#include "MAIN/canvas/CanvasTextView.h"
#include "MAIN/canvas/CanvasVC.h"
#include "MAIN/canvas/CanvasView.h"
#include "MAIN/canvas/LoaderOperation.h"
#include "MAIN/model/TopicTree.h"
#include "MAIN/windows/main-window/SidebarController.h"
#include "MAIN/windows/main-window/Loader.h"
#include "MAIN/windows/main-window/MainViewController.h"
#include "MAIN/windows/main-window/MainWindowController.h"
#include "MAIN/windows/main-window/SidebarPane.h"
#include "MAIN/windows/main-window/TabGroupWindow.h"
#include "MAIN/windows/main-window/TabService.h"
#include "MAIN/windows/main-window/TreeSegmentedControl.h"
#include "Vivantry/runtime/CustomMarker.h"

#include <QScreen>
#include <QStackedWidget>
#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace vivantry;

namespace quillmark {

namespace {

QList<TabContentsPtr> savedTabs(const QList<int> &numbers)
{
    QList<TabContentsPtr> tabs;
    for (const int number : numbers) {
        auto tab = std::make_shared<TabContents>(QStringLiteral("tab-%1.json").arg(number));
        tab->tabNumber = number;
        tabs.append(tab);
    }
    return tabs;
}

int tabNumberOf(MainWindowController *window) { return window->contentViewController()->history().current()->tabNumber; }

QList<int> tabNumbers(const QList<MainWindowController *> &windows)
{
    QList<int> numbers;
    for (MainWindowController *window : windows)
        numbers.append(tabNumberOf(window));
    return numbers;
}

} // namespace

TEST(Loader, tabGroupOpensTheSelectedTabLastAndPutsItBackInPlace)
{
    struct Case {
        QList<int> saved;
        std::optional<int> selected;
        QList<int> openingOrder;
        QList<int> tabOrder;
        int key;
    };
    const Case cases[] = {
        {{0, 1, 2, 3}, 1, {0, 2, 3, 1}, {0, 1, 2, 3}, 1},
        {{0, 1, 2, 3}, 0, {1, 2, 3, 0}, {0, 1, 2, 3}, 0},
        {{0, 1, 2}, 7, {0, 1, 2}, {0, 1, 2}, 2},
        {{0, 1, 2}, std::nullopt, {0, 1, 2}, {0, 1, 2}, 2},
        {{0}, 0, {0}, {0}, 0},
    };
    for (const Case &c : cases) {
        ShellFixture shell;
        Loader::openTabGroup(shell.tabs(), LoadSource::boot, savedTabs(c.saved), c.selected);
        const QList<TabGroupWindow *> groups = TabGroupWindow::inOpeningOrder();
        ASSERT_EQ(groups.size(), 1) << "one saved group is one window";
        EXPECT_EQ(tabNumbers(shell.tabs().windowControllers()), c.openingOrder);
        EXPECT_EQ(tabNumbers(groups.constFirst()->windows()), c.tabOrder);
        EXPECT_EQ(tabNumberOf(groups.constFirst()->selectedWindow()), c.key);
        EXPECT_TRUE(groups.constFirst()->selectedWindow()->isMainWindow());
    }
}

// A restored group fills before it is shown and makes only its last tab key: a tab selected and made key
// for every tab added lays out and elides every title of the tab bar each time, so that restoring many
// tabs took time growing with their square.
TEST(Loader, aRestoredGroupMakesOnlyItsLastTabKey)
{
    // Counted past the test's end too: the fixture's windows close after it, and they still signal.
    int becameKey = 0;
    ShellFixture shell;
    QObject::connect(&shell.tabs(), &TabService::windowStateChanged, [&becameKey] { ++becameKey; });
    QList<int> numbers;
    for (int number = 0; number < 12; ++number)
        numbers.append(number);
    shell.tabs().setBooting(true);
    Loader::openTabGroup(shell.tabs(), LoadSource::boot, savedTabs(numbers), 5);
    shell.tabs().setBooting(false);
    EXPECT_EQ(becameKey, 1);
    TabGroupWindow *group = TabGroupWindow::inOpeningOrder().constFirst();
    EXPECT_EQ(group->count(), 12);
    EXPECT_EQ(tabNumberOf(group->selectedWindow()), 5);
    EXPECT_TRUE(group->isVisible());
}

TEST(Loader, restoredTabShowsItsSavedPage)
{
    ShellFixture shell;
    auto tab = std::make_shared<TabContents>(QStringLiteral("tab-a.json"));
    tab->containerCode = QStringLiteral("Text");
    tab->code = QStringLiteral("Text");
    tab->groupType = TabContents::GroupType::contents;
    Loader::openTabGroup(shell.tabs(), LoadSource::boot, {tab}, 0);
    MainViewController *content = shell.tabs().mainWindow()->contentViewController();
    EXPECT_EQ(content->history().current(), tab);
    EXPECT_EQ(tab->requestedTopic(), shell.topic(QStringLiteral("Text")));
    ASSERT_NE(content->lastLoadOperation(), nullptr);
    EXPECT_EQ(content->lastLoadOperation()->source(), LoadSource::boot);
    ShellFixture::drainQueue();
    EXPECT_EQ(shell.tabs().mainWindow()->windowTitle(), QStringLiteral("Text"));

    // A tab whose page left the documentation opens empty, loading nothing.
    auto gone = std::make_shared<TabContents>(QStringLiteral("tab-b.json"));
    gone->containerCode = QStringLiteral("Removed");
    gone->code = QStringLiteral("Removed");
    Loader::openTabGroup(shell.tabs(), LoadSource::boot, {gone}, std::nullopt);
    EXPECT_EQ(shell.tabs().mainWindow()->contentViewController()->lastLoadOperation(), nullptr);
    EXPECT_EQ(shell.tabs().mainWindow()->windowTitle(), QStringLiteral("Empty"));
}

// Restoring many tabs builds only the one shown: each other tab gets its toolbar, sidebar and page when it
// is first selected, so that restoring takes time growing with the number of tabs, not with the pages.
TEST(Loader, aRestoredTabIsBuiltAndLoadsItsPageWhenFirstSelected)
{
    ShellFixture shell;
    QList<TabContentsPtr> tabs;
    for (const QString &code : {QStringLiteral("Text"), QStringLiteral("Image"), QStringLiteral("Button")}) {
        auto tab = std::make_shared<TabContents>(QStringLiteral("tab-%1.json").arg(tabs.size()));
        tab->tabNumber = int(tabs.size());
        tab->containerCode = tab->code = code;
        tab->groupType = TabContents::GroupType::contents;
        tabs.append(tab);
    }
    Loader::openTabGroup(shell.tabs(), LoadSource::boot, tabs, 1);
    ShellFixture::drainQueue();
    TabGroupWindow *group = TabGroupWindow::inOpeningOrder().constFirst();
    EXPECT_EQ(ShellFixture::tabTitles(group), (QStringList{QStringLiteral("Text"), QStringLiteral("Image"), QStringLiteral("Button")}));
    MainWindowController *first = group->windows().constFirst();
    EXPECT_EQ(first->findChild<QWidget *>(QStringLiteral("toolbar")), nullptr);
    EXPECT_EQ(first->contentViewController()->lastLoadOperation(), nullptr);
    EXPECT_EQ(first->contentViewController()->history().current(), tabs.constFirst()) << "its record is there to be saved";

    group->selectWindow(first);
    ShellFixture::drainQueue();
    MainViewController *content = first->contentViewController();
    ASSERT_NE(first->findChild<QWidget *>(QStringLiteral("toolbar")), nullptr);
    ASSERT_NE(content->lastLoadOperation(), nullptr);
    EXPECT_EQ(content->lastLoadOperation()->source(), LoadSource::boot);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Text"));
    EXPECT_EQ(group->windowTitle(), QStringLiteral("Text"));
    const QList<CardVC *> cards = content->canvasViewController()->canvasView()->cardVCs();
    ASSERT_FALSE(cards.isEmpty());
    EXPECT_EQ(content->sidebarPane()->sidebarTabView()->currentIndex(), 0) << "the table of contents shows";
    EXPECT_FALSE(content->sidebar()->tocTreeTopics().isEmpty());
    EXPECT_EQ(content->history().current()->groupTopic(),
              findTopicByCodeAndAnchor(QStringLiteral("Text"), std::nullopt, content->sidebar()->tocTreeTopics()))
        << "its topics are the ones its sidebar shows";
}

// Closing the window takes the tabs out, and they go, without showing each one that would come forward: a
// tab never shown is never built.
TEST(Loader, closingAGroupOfRestoredTabsBuildsNone)
{
    // Counts the widgets added to the tabs it watches.
    struct AddedChildren : QObject {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::ChildAdded;
            return false;
        }
    } added;
    ShellFixture shell;
    Loader::openTabGroup(shell.tabs(), LoadSource::boot, savedTabs({0, 1, 2, 3}), 1);
    TabGroupWindow *group = TabGroupWindow::inOpeningOrder().constFirst();
    QList<QPointer<MainWindowController>> tabs;
    for (MainWindowController *tab : group->windows()) {
        tabs.append(tab);
        if (tab != group->selectedWindow())
            tab->installEventFilter(&added);
    }
    group->close();
    EXPECT_TRUE(shell.tabs().windowControllers().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(added.count, 0);
    EXPECT_TRUE(TabGroupWindow::inOpeningOrder().isEmpty());
    EXPECT_TRUE(std::all_of(tabs.cbegin(), tabs.cend(), [](const QPointer<MainWindowController> &tab) { return tab.isNull(); }));
}

TEST(Loader, newTabGoesRightAfterTheMainWindowWithTheOldestWindowsSidebar)
{
    ShellFixture shell;
    MainWindowController *first = Loader::openNewWindow(shell.tabs());
    first->makeKeyAndOrderFront();
    first->contentViewController()->sidebarPane()->sidebarBookmarks();
    MainWindowController *second =
        Loader::openInNewTab(shell.tabs(), LoadSource::sidebarTOC, shell.topic(QStringLiteral("Text")), std::nullopt);
    EXPECT_EQ(second->contentViewController()->sidebarPane()->sidebarSegment()->selectedSegment(), 1)
        << "the mode of the oldest window is copied";
    second->contentViewController()->sidebarPane()->sidebarTopics();
    first->makeKeyAndOrderFront();
    MainWindowController *third =
        Loader::openInNewTab(shell.tabs(), LoadSource::sidebarTOC, shell.topic(QStringLiteral("Image")), std::nullopt);
    TabGroupWindow *group = first->tabGroup();
    ASSERT_EQ(group->windows(), (QList<MainWindowController *>{first, third, second}));
    EXPECT_EQ(group->selectedWindow(), third);
    EXPECT_EQ(third->contentViewController()->sidebarPane()->sidebarSegment()->selectedSegment(), 1);
    EXPECT_EQ(third->contentViewController()->lastLoadOperation()->source(), LoadSource::sidebarTOC);
    ShellFixture::drainQueue();
    EXPECT_EQ(ShellFixture::tabTitles(group), (QStringList{QStringLiteral("Empty"), QStringLiteral("Image"), QStringLiteral("Text")}));
}

TEST(Loader, newWindowKeepsTheWindowsThatAreStillOpenManaged)
{
    ShellFixture shell;
    MainWindowController *first = Loader::openNewWindow(shell.tabs());
    MainWindowController *second = Loader::openNewWindow(shell.tabs());
    EXPECT_EQ(shell.tabs().windowControllers(), (QList<MainWindowController *>{first, second}));
    EXPECT_NE(first->tabGroup(), second->tabGroup()) << "a new window is a group of its own";
}

TEST(Loader, newTabCommandAddsAnEmptyTabAfterThisOne)
{
    ShellFixture shell;
    MainWindowController *first = Loader::openNewWindow(shell.tabs());
    first->newWindowForTab();
    first->makeKeyAndOrderFront();
    first->newWindowForTab();
    const QList<MainWindowController *> tabs = first->tabGroup()->windows();
    ASSERT_EQ(tabs.size(), 3);
    EXPECT_EQ(tabs.at(0), first);
    EXPECT_EQ(first->tabGroup()->selectedWindow(), tabs.at(1)) << "the newest tab sits right after the first";
    EXPECT_EQ(ShellFixture::tabTitles(first->tabGroup()),
              (QStringList{QStringLiteral("Empty"), QStringLiteral("Empty"), QStringLiteral("Empty")}));
    EXPECT_EQ(shell.tabs().windowControllers().size(), 3);

    tabs.at(1)->closeWindow();
    EXPECT_EQ(shell.tabs().windowControllers().size(), 2) << "a closed tab is forgotten";
    EXPECT_EQ(first->tabGroup()->count(), 2);
}

// The test screen (800 x 600) is smaller than the default size: the window is sized as a larger
// screen would leave it.
TEST(Loader, aNewWindowOfTheDefaultSizeGivesItsCardsTextTheWidthTheExamplesAreMadeFor)
{
    ShellFixture shell;
    MainWindowController *window = Loader::openNewWindow(shell.tabs());
    window->tabGroup()->resize(TabGroupWindow::defaultSize);
    window->makeKeyAndOrderFront();
    ASSERT_EQ(window->tabGroup()->size(), TabGroupWindow::defaultSize);
    QCoreApplication::processEvents();
    // An example without a width of its own is as wide as its card's text within the text's padding.
    const qreal exampleWidth =
        window->contentViewController()->canvasViewController()->canvasView()->textWidth() - 2 * CanvasTextView::lineFragmentPadding;
    EXPECT_EQ(exampleWidth, CustomMarker::defaultWidth) << "the width the examples are made and checked at";
}

// A new window takes the default size where the screen has room for it, and fits a smaller
// screen (one that a large scale factor leaves) with room for its frame.
TEST(Loader, aNewWindowFitsTheScreen)
{
    EXPECT_EQ(TabGroupWindow::fittedDefaultSize(QRect(0, 0, 1600, 1170)), TabGroupWindow::defaultSize);
    EXPECT_EQ(TabGroupWindow::fittedDefaultSize(QRect(0, 30, 800, 570)), QSize(784, 522));

    ShellFixture shell;
    MainWindowController *window = Loader::openNewWindow(shell.tabs());
    window->makeKeyAndOrderFront();
    const QRect available = window->tabGroup()->screen()->availableGeometry();
    ASSERT_LT(available.width(), TabGroupWindow::defaultSize.width()) << "the test screen is the small one";
    EXPECT_LE(window->tabGroup()->width(), available.width());
    EXPECT_LE(window->tabGroup()->height(), available.height());
}

} // namespace quillmark
