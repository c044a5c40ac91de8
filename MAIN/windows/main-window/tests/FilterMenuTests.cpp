#include "MAIN/windows/main-window/tests/WindowsTestSupport.h"

#include "MAIN/model/FilterManager.h"
#include "MAIN/windows/filter-editor/FilterViewController.h"
#include "MAIN/windows/main-window/FilterMenu.h"
#include "MAIN/windows/main-window/Loader.h"
#include "MAIN/windows/main-window/MainViewController.h"
#include "MAIN/windows/main-window/SidebarController.h"
#include "MAIN/windows/main-window/TabCanvasHost.h"
#include "MAIN/windows/main-window/MainWindowController.h"
#include "MAIN/canvas/CanvasVC.h"
#include "Trestle/tests/PictureContrast.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScrollArea>
#include <QToolButton>

#include <gtest/gtest.h>

namespace quillmark {

namespace {

MainViewController *openTab(const ShellFixture &shell)
{
    MainWindowController *window = Loader::openNewWindow(shell.tabs());
    window->makeKeyAndOrderFront();
    return window->contentViewController();
}

// The menu's entries as text: "[x] title" for checked items, "(title)" for disabled ones.
QStringList entries(MainViewController *tab)
{
    QMenu menu;
    FilterMenu::buildFilterMenu(tab, &menu);
    QStringList texts;
    for (const QAction *action : menu.actions()) {
        if (action->isSeparator())
            texts << QStringLiteral("--");
        else if (!action->isEnabled())
            texts << QLatin1Char('(') + action->text() + QLatin1Char(')');
        else
            texts << (action->isChecked() ? QStringLiteral("[x] ") : QString()) + action->text();
    }
    return texts;
}

// A filter that keeps what came with macOS 11 or later: none of the fixture's pages with
// entries (pages without entries are pruned from filtered trees).
qint64 addMacOS11Filter(FilterManager &store, const QString &name, const QString &version = QStringLiteral("11.0"))
{
    const TopicFilter filter(TopicFilter::unstoredId, name, TopicFilterBehavior::include,
                             {{Platform::macOS, version, ComparisonOperator::greater_or_equal}});
    qint64 id = -1;
    EXPECT_FALSE(store.add(filter, false, nullptr, &id));
    return id;
}

class FilterMenuTest : public ::testing::Test {
protected:
    ShellFixture shell;
};

TEST_F(FilterMenuTest, TheMenuListsTheStoredFiltersAndChecksTheTabs)
{
    MainViewController *tab = openTab(shell);
    QStringList expected{"[x] No Filters", "--"};
    for (const TopicFilterPtr &filter : shell.filters().filters())
        expected << filter->name();
    expected << "--"
             << "(Edit Filter...)"
             << "New Filter...";
    EXPECT_EQ(entries(tab), expected);
    ASSERT_NE(tab->tabFilter().filterToolbarItem()->menu(), nullptr);

    const TopicFilterPtr wwdc22 = shell.filters().filterWithId(4);
    ASSERT_TRUE(wwdc22);
    FilterMenu::selectFilter(tab, 4);
    ShellFixture::drainQueue();
    EXPECT_EQ(tab->history().current()->filterId, 4);
    EXPECT_EQ(tab->tabFilter().filterToolbarItem()->text(), wwdc22->name());
    const QStringList checked = entries(tab);
    EXPECT_EQ(checked[0], QStringLiteral("No Filters"));
    EXPECT_TRUE(checked.contains(QStringLiteral("[x] ") + wwdc22->name()));
    EXPECT_TRUE(checked.contains(QStringLiteral("Edit Filter...")));
}

TEST_F(FilterMenuTest, APageTheFilterRemovesGivesWayToNothingSelected)
{
    MainViewController *tab = openTab(shell);
    tab->loadTopic(LoadSource::sidebarTOC, shell.topic(QStringLiteral("Text")), false);
    ShellFixture::drainQueue();
    const qint64 id = addMacOS11Filter(shell.filters(), QStringLiteral("Eleven"));

    FilterMenu::selectFilter(tab, int(id));
    ShellFixture::drainQueue();
    EXPECT_TRUE(tab->sidebar()->tocTreeTopics().isEmpty());
    EXPECT_TRUE(tab->canvasHost().isShowingNothingSelected());
    // The words stand in the middle of the page the reader sees.
    QWidget *page = tab->canvasViewController()->scrollView()->viewport();
    const QImage shown = page->grab().toImage();
    const QRect middle(page->width() / 4, page->height() / 2 - 10, page->width() / 2, 20);
    EXPECT_GE(trestle::contrastIn(shown, middle).strongest, 3.0) << "no words in the middle of the page";

    FilterMenu::disableFilter(tab);
    ShellFixture::drainQueue();
    EXPECT_FALSE(tab->history().current()->filterId);
    EXPECT_GT(tab->sidebar()->tocTreeTopics().size(), 1);
    EXPECT_TRUE(tab->canvasHost().isShowingNothingSelected());
}

TEST_F(FilterMenuTest, TheEditorsOutcomeReachesEveryTabThatUsesTheFilter)
{
    MainViewController *first = openTab(shell);
    MainViewController *second = openTab(shell);
    MainViewController *other = openTab(shell);
    const qint64 id = addMacOS11Filter(shell.filters(), QStringLiteral("Shared"));
    FilterMenu::setTabFilter(first, int(id), false);
    FilterMenu::setTabFilter(second, int(id), false);
    ShellFixture::drainQueue();

    EXPECT_TRUE(second->sidebar()->tocTreeTopics().isEmpty());

    // Updated: the tabs with the filter show its new effect.
    shell.filters().filterWithId(id)->conditions()[0].version = QStringLiteral("10.15");
    FilterMenu::filterSheetDidFinish(first, {FilterSheetResult::Kind::updated, true, id});
    ShellFixture::drainQueue();
    ASSERT_EQ(second->sidebar()->tocTreeTopics().size(), 1);
    EXPECT_EQ(second->sidebar()->tocTreeTopics()[0]->code(), QStringLiteral("Text"));
    EXPECT_EQ(first->sidebar()->tocTreeTopics().size(), 1);

    // Created: only the window that made it takes it.
    const qint64 created = addMacOS11Filter(shell.filters(), QStringLiteral("Made here"));
    FilterMenu::filterSheetDidFinish(other, {FilterSheetResult::Kind::created, true, created});
    EXPECT_EQ(other->history().current()->filterId, created);
    EXPECT_EQ(other->tabFilter().filterToolbarItem()->text(), QStringLiteral("Made here"));

    // Deleted: every tab that used it is unfiltered; a failed outcome changes nothing.
    FilterMenu::filterSheetDidFinish(first, {FilterSheetResult::Kind::deleted, false, id});
    EXPECT_EQ(first->history().current()->filterId, id);
    ASSERT_FALSE(shell.filters().deleteFilter(id, false, nullptr));
    FilterMenu::filterSheetDidFinish(second, {FilterSheetResult::Kind::deleted, true, id});
    ShellFixture::drainQueue();
    EXPECT_FALSE(first->history().current()->filterId);
    EXPECT_FALSE(second->history().current()->filterId);
    EXPECT_EQ(first->tabFilter().filterToolbarItem()->text(), QStringLiteral("No Filters"));
    EXPECT_EQ(other->history().current()->filterId, created);
}

TEST_F(FilterMenuTest, TheEditorOpensAsASheetAndCancelLeavesEverythingAsItWas)
{
    MainViewController *tab = openTab(shell);
    FilterMenu::editFilter(tab); // no active filter: a new one
    FilterViewController *sheet = FilterMenu::filterSheetController(tab);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isNew());
    const qsizetype before = shell.filters().filters().size();
    sheet->cancel();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FilterMenu::filterSheetController(tab), nullptr);
    EXPECT_EQ(shell.filters().filters().size(), before);

    FilterMenu::selectFilter(tab, 1);
    FilterMenu::editFilter(tab);
    sheet = FilterMenu::filterSheetController(tab);
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->isNew());
    EXPECT_EQ(sheet->topicFilter()->id(), 1);
    EXPECT_NE(sheet->topicFilter(), shell.filters().filterWithId(1)); // a copy
}

} // namespace

} // namespace quillmark
