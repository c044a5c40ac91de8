#include "MAIN/windows/main-window/tests/WindowsTestSupport.h"

#include "MAIN/canvas/CanvasVC.h"
#include "MAIN/canvas/LoaderOperation.h"
#include "MAIN/model/TocStorage.h"
#include "MAIN/model/TopicTree.h"
#include "MAIN/windows/main-window/HistorySegment.h"
#include "MAIN/windows/main-window/Loader.h"
#include "MAIN/windows/main-window/MainViewController.h"
#include "MAIN/windows/main-window/TabCanvasHost.h"
#include "MAIN/windows/main-window/MainSplitView.h"
#include "MAIN/windows/main-window/MainWindowController.h"
#include "MAIN/windows/main-window/SearchFieldWithBackground.h"
#include "MAIN/windows/main-window/SidebarController.h"
#include "MAIN/windows/main-window/SidebarOutlineView.h"
#include "MAIN/windows/main-window/SidebarPane.h"
#include "MAIN/windows/main-window/TopicOutlineModel.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace quillmark {

namespace {

struct Tab {
    MainWindowController *window;
    MainViewController *content;
};

Tab openNavigationTab(const ShellFixture &shell)
{
    MainWindowController *window = Loader::openNewWindow(shell.tabs());
    window->makeKeyAndOrderFront();
    return {window, window->contentViewController()};
}

void load(MainViewController *content, LoadSource source, const QString &code, const std::optional<QString> &anchor = std::nullopt)
{
    const TopicList all = content->stores().tableOfContents.allTopics();
    content->loadTopic(source, findTopicByCodeAndAnchor(code, anchor, all), false);
    ShellFixture::drainQueue();
}

} // namespace

TEST(Navigation, everySourceButStartUpAndTheHistoryButtonsRecordsTheLoad)
{
    const std::pair<LoadSource, bool> sources[] = {
        {LoadSource::anchorLink, true},
        {LoadSource::sidebarTOC, true},
        {LoadSource::reloadBookmark, true},
        {LoadSource::sidebarBookmark, true},
        {LoadSource::sidebarContextMenu, true},
        {LoadSource::boot, false},
        {LoadSource::search, true},
        {LoadSource::bookmark, true},
        {LoadSource::backButton, false},
        {LoadSource::forwardButton, false},
        {LoadSource::debugEveryPage, true},
        {LoadSource::debugEveryAnchor, true},
        {LoadSource::filterChange, true},
        {LoadSource::menuBar, true},
    };
    for (const auto &[source, recorded] : sources) {
        ShellFixture shell;
        const Tab tab = openNavigationTab(shell);
        load(tab.content, LoadSource::sidebarTOC, QStringLiteral("Text"));
        const auto before = tab.content->history().queue.size();
        load(tab.content, source, QStringLiteral("Image"));
        History &history = tab.content->history();
        EXPECT_EQ(history.queue.size() - before, recorded ? 1 : 0) << int(source);
        EXPECT_EQ(history.current()->requestedTopic(), shell.topic(QStringLiteral("Image"))) << int(source);
        EXPECT_EQ(tab.window->windowTitle(), QStringLiteral("Image")) << int(source);
    }
}

// Back is there the moment the new page's title is: a Back pressed as the page opens, while its cards
// are still being built, goes back rather than meeting a disabled command.
TEST(Navigation, backIsEnabledAsSoonAsTheNewPageShows)
{
    ShellFixture shell;
    const Tab tab = openNavigationTab(shell);
    load(tab.content, LoadSource::sidebarTOC, QStringLiteral("Text"));
    ASSERT_FALSE(tab.window->historySegment()->isEnabled(0));
    const TopicList all = tab.content->stores().tableOfContents.allTopics();
    tab.content->loadTopic(LoadSource::anchorLink, findTopicByCodeAndAnchor(QStringLiteral("Image"), std::nullopt, all), false);
    for (int turn = 0; turn < 1000 && tab.window->windowTitle() != QStringLiteral("Image"); ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    ASSERT_EQ(tab.window->windowTitle(), QStringLiteral("Image"));
    EXPECT_TRUE(tab.window->historySegment()->isEnabled(0));
    EXPECT_TRUE(tab.window->canGoBack());
    ShellFixture::drainQueue();
}

TEST(Navigation, backAndForwardWalkTheTabsHistory)
{
    ShellFixture shell;
    const Tab tab = openNavigationTab(shell);
    for (const char *code : {"Text", "Image", "Button"})
        load(tab.content, LoadSource::sidebarTOC, QString::fromLatin1(code));
    EXPECT_TRUE(tab.window->canGoBack());
    EXPECT_FALSE(tab.window->canGoForward());
    EXPECT_FALSE(tab.window->historySegment()->isEnabled(1));

    struct Step {
        bool back;
        const char *title;
        LoadSource source;
        int pointer;
    };
    // The first page took the place of the tab's empty opening state, so the walk back
    // ends at the first page: going further back changes nothing.
    const Step steps[] = {{true, "Image", LoadSource::backButton, 1},
                          {true, "Text", LoadSource::backButton, 0},
                          {true, "Text", LoadSource::backButton, 0},
                          {false, "Image", LoadSource::forwardButton, 1},
                          {false, "Button", LoadSource::forwardButton, 2}};
    for (const Step &step : steps) {
        tab.window->goHistory(step.back);
        ShellFixture::drainQueue();
        EXPECT_EQ(tab.window->windowTitle(), QString::fromLatin1(step.title));
        EXPECT_EQ(tab.content->lastLoadOperation()->source(), step.source);
        EXPECT_EQ(tab.content->history().pointer, step.pointer);
        EXPECT_EQ(tab.content->history().queue.size(), 3) << "walking the history records nothing";
        EXPECT_EQ(tab.content->history().current()->code, QString::fromLatin1(step.title)) << "the state is the page shown";
    }
    EXPECT_TRUE(tab.window->historySegment()->isEnabled(0));
    EXPECT_FALSE(tab.window->historySegment()->isEnabled(1));

    // A new load after going back drops the forward entries.
    tab.window->goHistoryBack();
    ShellFixture::drainQueue();
    load(tab.content, LoadSource::sidebarTOC, QStringLiteral("Circle"));
    EXPECT_EQ(tab.content->history().queue.size(), 3);
    EXPECT_FALSE(tab.window->canGoForward());
}

TEST(Navigation, goingBackToAnotherPageForcesARebuild)
{
    ShellFixture shell;
    const Tab tab = openNavigationTab(shell);
    load(tab.content, LoadSource::sidebarTOC, QStringLiteral("Image"));
    load(tab.content, LoadSource::sidebarTOC, QStringLiteral("Text"));
    load(tab.content, LoadSource::anchorLink, QStringLiteral("Text"), QStringLiteral("init-1"));
    // Two places of one page share their group topic: only a scroll.
    tab.window->goHistoryBack();
    EXPECT_FALSE(tab.content->lastLoadOperation()->force());
    ShellFixture::drainQueue();
    // Another page: the load is forced, so the page is rebuilt even when it is shown.
    tab.window->goHistoryBack();
    EXPECT_TRUE(tab.content->lastLoadOperation()->force());
    EXPECT_EQ(tab.content->lastLoadOperation()->requestedTopic(), shell.topic(QStringLiteral("Image")));
}

TEST(Navigation, aSecondRequestCancelsTheFirstBeforeItRuns)
{
    ShellFixture shell;
    const Tab tab = openNavigationTab(shell);
    tab.content->loadTopic(LoadSource::sidebarTOC, shell.topic(QStringLiteral("Text")), false);
    const auto first = tab.content->lastLoadOperation();
    tab.content->loadTopic(LoadSource::sidebarTOC, shell.topic(QStringLiteral("Image")), false);
    EXPECT_TRUE(first->isCancelled());
    ShellFixture::drainQueue();
    EXPECT_EQ(tab.window->windowTitle(), QStringLiteral("Image"));
    EXPECT_EQ(tab.content->history().queue.size(), 1) << "Image in place of the opening state, and not Text";
}

TEST(Navigation, sidebarSelectionLoadsItOrOpensItInANewTabWithCtrl)
{
    ShellFixture shell;
    const Tab tab = openNavigationTab(shell);
    SidebarOutlineView *outline = tab.content->sidebar()->tocTreeView();
    const QModelIndex image = tab.content->sidebar()->outlineModel(outline)->indexForTopic(shell.topic(QStringLiteral("Image")).get());
    ASSERT_TRUE(image.isValid());
    outline->selectionModel()->setCurrentIndex(image, QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(tab.content->lastLoadOperation()->source(), LoadSource::sidebarTOC);
    ShellFixture::drainQueue();
    EXPECT_EQ(tab.window->windowTitle(), QStringLiteral("Image"));

    emit outline->commandClicked(tab.content->sidebar()->outlineModel(outline)->indexForTopic(shell.topic(QStringLiteral("Button")).get()));
    ShellFixture::drainQueue();
    EXPECT_EQ(ShellFixture::tabTitles(tab.window->tabGroup()), (QStringList{QStringLiteral("Image"), QStringLiteral("Button")}));
    EXPECT_EQ(tab.window->windowTitle(), QStringLiteral("Image")) << "the first tab keeps its page";
}

TEST(Navigation, sidebarFollowsTheCardAtTheTopWithoutLoading)
{
    ShellFixture shell;
    const Tab tab = openNavigationTab(shell);
    load(tab.content, LoadSource::sidebarTOC, QStringLiteral("Text"));
    const TopicPtr entry = shell.topic(QStringLiteral("Text"), QStringLiteral("init-1"));
    tab.content->history().current()->setRequestedTopic(entry);
    const auto loads = tab.content->lastLoadOperation();
    tab.content->syncSidebarSelection();
    SidebarOutlineView *outline = tab.content->sidebar()->tocTreeView();
    const QModelIndexList selected = outline->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(tab.content->sidebar()->outlineModel(outline)->topic(selected.constFirst()), entry);
    EXPECT_TRUE(outline->isExpanded(selected.constFirst().parent())) << "its parent is opened";
    EXPECT_EQ(tab.content->lastLoadOperation(), loads) << "a selection the program makes loads nothing";

    tab.content->canvasHost().canvasSetRequestedTopicFromCard(nullptr);
    EXPECT_TRUE(outline->selectionModel()->selectedRows().isEmpty());
}

TEST(Navigation, revealInSidebarSelectsAnyRowTheFirstOneToo)
{
    ShellFixture shell;
    const Tab tab = openNavigationTab(shell);
    load(tab.content, LoadSource::sidebarTOC, QStringLiteral("Text"));
    SidebarOutlineView *outline = tab.content->sidebar()->tocTreeView();
    TopicOutlineModel *model = tab.content->sidebar()->outlineModel(outline);
    const TopicPtr first = model->topic(model->index(0, 0));
    const TopicPtr entry = shell.topic(QStringLiteral("Text"), QStringLiteral("init-1"));
    for (const TopicPtr &topic : {first, entry}) {
        tab.content->sidebarPane()->sidebarBookmarks();
        outline->selectionModel()->clearSelection();
        EXPECT_TRUE(tab.content->canvasHost().canvasRevealInSidebar(topic, false)) << topic->fullcode().toStdString();
        EXPECT_EQ(tab.content->sidebarPane()->sidebarTabView()->currentIndex(), 0);
        const QModelIndexList selected = outline->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(model->topic(selected.constFirst()), topic);
    }
    EXPECT_TRUE(outline->selectionModel()->selectedRows().constFirst().parent().isValid());
    auto unlisted = std::make_shared<Topic>();
    unlisted->setCode(QStringLiteral("Nowhere"));
    EXPECT_FALSE(tab.content->canvasHost().canvasRevealInSidebar(unlisted, false));
}

TEST(Navigation, draggingTheSidebarNarrowHidesItAndTheToggleBringsItBack)
{
    ShellFixture shell;
    const Tab tab = openNavigationTab(shell);
    MainViewController *content = tab.content;
    SidebarPane *sidebar = content->sidebarPane();
    content->resize(1000, 600);
    content->show();
    content->splitView()->dividerPressed();
    sidebar->resize(sidebar->sidebarWidthConstraint(), sidebar->height());
    sidebar->splitViewDidResizeSubviews();
    EXPECT_TRUE(sidebar->isSidebarHidden());
    sidebar->sidebarToggle();
    EXPECT_FALSE(sidebar->isSidebarHidden());
    sidebar->sidebarSegmentAction(1);
    EXPECT_EQ(sidebar->sidebarTabView()->currentIndex(), 1);

    // Hidden by the toggle, the sidebar comes back as wide as it went, whether the toggle
    // or a command that shows one of its trees brings it back.
    content->splitView()->setSizes({320, 679});
    for (const auto &showAgain :
         {std::function<void()>([sidebar] { sidebar->sidebarToggle(); }), std::function<void()>([sidebar] { sidebar->sidebarTopics(); })}) {
        sidebar->sidebarToggle();
        ASSERT_TRUE(sidebar->isSidebarHidden());
        showAgain();
        EXPECT_FALSE(sidebar->isSidebarHidden());
        EXPECT_EQ(sidebar->width(), 320);
    }

    EXPECT_EQ(SidebarController::flattenTopics({}), TopicList());
    const QStringList codes = [&shell] {
        QStringList list;
        for (const TopicPtr &topic :
             SidebarController::flattenTopics({shell.topic(QStringLiteral("Text")), shell.topic(QStringLiteral("Image"))}))
            list.append(topic->fullcode());
        return list;
    }();
    EXPECT_EQ(codes,
              (QStringList{QStringLiteral("Text"), QStringLiteral("Text/init-1"), QStringLiteral("Text/font"), QStringLiteral("Image")}));
}

TEST(Navigation, tabGoesRoundTheSearchFieldTheSidebarAndThePage)
{
    ShellFixture shell;
    const Tab tab = openNavigationTab(shell);
    load(tab.content, LoadSource::sidebarTOC, QStringLiteral("Text"));
    MainWindowController *window = tab.window;
    QWidget *search = window->searchField();
    QWidget *sidebar = tab.content->sidebar()->tocTreeView();
    QWidget *page = tab.content->canvasViewController()->scrollView();
    EXPECT_EQ(window->nextFocusStop(search, true), sidebar);
    EXPECT_EQ(window->nextFocusStop(sidebar, true), page);
    EXPECT_EQ(window->nextFocusStop(sidebar, false), search);

    // The page walks its own links and controls (the canvas's tests); one without any takes
    // the focus itself, for its keys, and Tab goes on to the search field.
    EXPECT_EQ(window->nextFocusStop(page, true), search);
    EXPECT_EQ(window->nextFocusStop(search, false), page);
    QApplication::setActiveWindow(window->window());
    sidebar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(sidebar, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page);
    QTest::keyClick(page, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), search);
    QTest::keyClick(search, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), page);

    // A hidden sidebar is passed over; the table of contents command brings it back with the focus.
    tab.content->sidebarPane()->sidebarToggle();
    EXPECT_EQ(window->nextFocusStop(search, true), page);
    tab.content->sidebarPane()->showTableOfContents();
    EXPECT_FALSE(tab.content->sidebarPane()->isSidebarHidden());
    EXPECT_EQ(sidebar->window()->focusWidget(), sidebar);
}

} // namespace quillmark
