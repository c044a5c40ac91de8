#include "MAIN/windows/main-window/tests/WindowsTestSupport.h"

#include "MAIN/canvas/CanvasVC.h"
#include "MAIN/settings/Settings.h"
#include "MAIN/windows/main-window/Loader.h"
#include "MAIN/windows/main-window/MainViewController.h"
#include "MAIN/windows/main-window/MainWindowController.h"
#include "MAIN/stores/state/TabFiles.h"
#include "MAIN/windows/main-window/TabGroupWindow.h"
#include "MAIN/windows/main-window/TabService.h"
#include "MAIN/windows/main-window/TabSession.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace quillmark {

namespace {

// A window with tabs showing the given pages, loaded.
TabGroupWindow *openGroup(ShellFixture &shell, const QStringList &pages, int selected)
{
    MainWindowController *first = Loader::openNewWindow(shell.tabs());
    first->makeKeyAndOrderFront();
    for (int i = 1; i < pages.size(); ++i)
        first->tabGroup()->windows().constLast()->newWindowForTab();
    TabGroupWindow *group = first->tabGroup();
    for (int i = 0; i < pages.size(); ++i)
        group->windows().at(i)->contentViewController()->loadTopic(LoadSource::sidebarTOC, shell.topic(pages.at(i)), false);
    ShellFixture::drainQueue();
    group->windows().at(selected)->makeKeyAndOrderFront();
    return group;
}

QStringList tabFileNames() { return QDir(tabsFolder()).entryList(QDir::Files, QDir::Name); }

// group/number/code of every saved tab, in the reader's order.
QStringList savedTabFiles(ShellFixture &shell)
{
    QStringList lines;
    for (const TabContentsPtr &tab : loadAllTabContents(shell.alerts()))
        lines.append(QStringLiteral("%1/%2/%3").arg(tab->tabGroup).arg(tab->tabNumber).arg(tab->code.value_or("-")));
    return lines;
}

} // namespace

TEST(Session, savingWritesOneFilePerTabNumberedByGroupAndPosition)
{
    ShellFixture shell;
    openGroup(shell, {QStringLiteral("Text"), QStringLiteral("Image"), QStringLiteral("Button")}, 1);
    openGroup(shell, {QStringLiteral("Circle")}, 0);
    TabSession::saveAllTabs(shell.tabs());
    EXPECT_EQ(tabFileNames().size(), 4);
    // The window in front is numbered last, so reopening in number order puts it in front.
    EXPECT_EQ(savedTabFiles(shell), (QStringList{QStringLiteral("0/0/Text"), QStringLiteral("0/1/Image"), QStringLiteral("0/2/Button"),
                                                 QStringLiteral("1/0/Circle")}));
    EXPECT_EQ(shell.settings().activeTabs(), (QMap<QString, qint64>{{QStringLiteral("0"), 1}, {QStringLiteral("1"), 0}}));

    // A closed tab leaves no file behind.
    TabGroupWindow::inOpeningOrder().constFirst()->windows().at(2)->closeWindow();
    TabSession::saveAllTabs(shell.tabs());
    EXPECT_EQ(tabFileNames().size(), 3);
    EXPECT_FALSE(savedTabFiles(shell).contains(QStringLiteral("0/2/Button")));
}

TEST(Session, nothingIsSavedWhileLaunchRestoresTabs)
{
    ShellFixture shell;
    shell.tabs().setBooting(true);
    openGroup(shell, {QStringLiteral("Text")}, 0); // its page load and its becoming key save nothing
    TabSession::saveAllTabs(shell.tabs());
    EXPECT_TRUE(tabFileNames().isEmpty());
    EXPECT_TRUE(shell.settings().activeTabs().isEmpty());
}

TEST(Session, aTabWhoseNewStateCannotBeWrittenKeepsItsLastFile)
{
    ShellFixture shell;
    TabGroupWindow *group = openGroup(shell, {QStringLiteral("Text"), QStringLiteral("Image")}, 0);
    const QString imageFile = group->windows().at(1)->contentViewController()->history().current()->filename;
    group->windows().at(0)->closeWindow();
    const QStringList lastGood = savedTabFiles(shell);
    ASSERT_EQ(lastGood, QStringList{QStringLiteral("0/0/Image")});
    group->windows().at(0)->contentViewController()->history().current()->code = QStringLiteral("Changed");
    // Writing fails for every file now, as when the program stops half-way: the file of the
    // open tab must survive, since nothing newer was written for it.
    setTabFileWriter([](const QString &, const QByteArray &, QString *error) {
        if (error)
            *error = QStringLiteral("disk full");
        return false;
    });
    TabSession::saveAllTabs(shell.tabs());
    setTabFileWriter({});
    EXPECT_EQ(tabFileNames(), QStringList{imageFile});
    EXPECT_EQ(savedTabFiles(shell), lastGood);
}

TEST(Session, windowsComeBackInTheirSavedOrderWithTheirSelectedTabs)
{
    ShellFixture shell;
    openGroup(shell, {QStringLiteral("Text"), QStringLiteral("Image")}, 1);
    openGroup(shell, {QStringLiteral("Circle"), QStringLiteral("Button")}, 0);
    TabGroupWindow::inOpeningOrder().constFirst()->orderFront(); // the first window in front again
    TabSession::saveAllTabs(shell.tabs());
    ShellFixture::closeAllWindows();

    shell.tabs().setBooting(true);
    TabSession::restoreTabs(shell.tabs());
    ShellFixture::drainQueue();
    const QList<TabGroupWindow *> frontToBack = TabGroupWindow::frontToBack();
    ASSERT_EQ(frontToBack.size(), 2);
    EXPECT_EQ(ShellFixture::tabTitles(frontToBack.at(0)), (QStringList{QStringLiteral("Text"), QStringLiteral("Image")}));
    EXPECT_EQ(ShellFixture::tabTitles(frontToBack.at(1)), (QStringList{QStringLiteral("Circle"), QStringLiteral("Button")}));
    EXPECT_EQ(frontToBack.at(0)->selectedWindow()->windowTitle(), QStringLiteral("Image"));
    EXPECT_EQ(frontToBack.at(1)->selectedWindow()->windowTitle(), QStringLiteral("Circle"));
    EXPECT_FALSE(shell.tabs().isBooting());
    EXPECT_EQ(frontToBack.at(0)->windows().at(0)->excludedFromWindowsMenu(), true);
    EXPECT_EQ(frontToBack.at(0)->windows().at(1)->excludedFromWindowsMenu(), false);
    // The restored pages take the keys (Page Up and Down), not the search field.
    for (TabGroupWindow *group : frontToBack)
        EXPECT_EQ(group->focusWidget(), group->selectedWindow()->contentViewController()->canvasViewController()->canvasView())
            << group->selectedWindow()->windowTitle().toStdString();
}

TEST(Session, restorationDecisionTable)
{
    struct Case {
        bool running; // "ApplicationRunning" left by the last run
        bool disabled; // "DisableTabOpeningAtLaunch"
        bool dontAsk; // "DontAskConfirmationToReopenTabs"
        int answer;
        bool asked;
        bool consoleLine;
        QStringList windows; // titles of the tabs that open
        bool filesKept;
    };
    const QStringList saved{QStringLiteral("Text"), QStringLiteral("Image")};
    const QStringList empty{QStringLiteral("Empty")};
    const Case cases[] = {
        {true, false, false, 1000, true, false, saved, true},  {true, false, false, 1001, true, false, empty, false},
        {true, false, true, 1000, false, true, saved, true},   {true, true, false, 1000, false, false, empty, true},
        {true, true, true, 1000, false, false, empty, true},   {false, false, false, 1000, false, false, saved, true},
        {false, true, false, 1000, false, false, empty, true},
    };
    for (const Case &c : cases) {
        ShellFixture shell;
        openGroup(shell, saved, 0);
        TabSession::saveAllTabs(shell.tabs());
        ShellFixture::closeAllWindows();
        shell.settings().setApplicationRunning(c.running);
        shell.settings().setDisableTabOpeningAtLaunch(c.disabled);
        shell.defaults().setObject(QStringLiteral("DontAskConfirmationToReopenTabs"), c.dontAsk);
        shell.alerts().response = c.answer;
        shell.tabs().setBooting(true);

        testing::internal::CaptureStdout();
        TabSession::restoreTabs(shell.tabs());
        const std::string console = testing::internal::GetCapturedStdout();
        // Before anything else runs (the next save replaces the files).
        const auto files = tabFileNames().size();
        ShellFixture::drainQueue();

        const std::string row =
            QStringLiteral("R=%1 D=%2 A=%3 answer %4").arg(c.running).arg(c.disabled).arg(c.dontAsk).arg(c.answer).toStdString();
        ASSERT_EQ(shell.alerts().requests.size(), c.asked ? 1 : 0) << row;
        if (c.asked) {
            EXPECT_EQ(shell.alerts().requests.constFirst().messageText, QStringLiteral("Tab Restoration")) << row;
            EXPECT_EQ(shell.alerts().requests.constFirst().buttonTitles,
                      (QStringList{QStringLiteral("Reopen Tabs"), QStringLiteral("Cancel")}))
                << row;
        }
        EXPECT_EQ(console.find("Crash detected, but skipping asking for opening tabs confirmation.") != std::string::npos, c.consoleLine)
            << row;
        ASSERT_EQ(TabGroupWindow::inOpeningOrder().size(), 1) << row;
        EXPECT_EQ(ShellFixture::tabTitles(TabGroupWindow::inOpeningOrder().constFirst()), c.windows) << row;
        EXPECT_EQ(files, c.filesKept ? 2 : 0) << row;
        EXPECT_TRUE(shell.settings().applicationRunning()) << row;
        EXPECT_FALSE(shell.tabs().isBooting()) << row;
    }
}

} // namespace quillmark
