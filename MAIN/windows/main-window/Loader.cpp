#include "MAIN/windows/main-window/Loader.h"

#include "MAIN/canvas/LoaderOperation.h"

#include "MAIN/windows/main-window/MainViewController.h"
#include "MAIN/windows/main-window/MainWindowController.h"
#include "MAIN/windows/main-window/SidebarPane.h"
#include "MAIN/windows/main-window/TabGroupWindow.h"
#include "MAIN/windows/main-window/TabService.h"
#include "MAIN/windows/main-window/TabSession.h"
#include "MAIN/windows/main-window/TreeSegmentedControl.h"

namespace quillmark {

namespace {

// A restored tab's sidebar, filter and page, once the tab is built.
void showRestoredTab(MainViewController &content, const TabContentsPtr &tab, LoadSource source)
{
    content.resolveTabTopics(tab);
    content.tabFilter().updateFilterToolbarItem();
    content.tabFilter().apply(false);
    content.resolveTabTopics(tab);
    if (!tab->requestedTopic())
        return;
    if (tab->groupType == TabContents::GroupType::bookmarks)
        content.sidebarPane()->sidebarBookmarks();
    else
        content.sidebarPane()->sidebarTopics();
    content.loadTopic(source, tab->requestedTopic(), false);
}

// A tab holding its record and titled after it, built when first shown.
MainWindowController *openRestoredTab(TabService &service, const TabContentsPtr &tab, LoadSource source)
{
    MainWindowController *controller = service.makeRestoredWindowController(
        [tab, source](MainWindowController *restored) { showRestoredTab(*restored->contentViewController(), tab, source); });
    MainViewController *content = controller->contentViewController();
    content->history().setCurrent(tab);
    content->resolveTabTopics(tab);
    if (tab->requestedTopic())
        controller->setWindowTitle(LoaderOperation::windowTitle(tab->requestedTopic()));
    return controller;
}

} // namespace

MainWindowController *Loader::openNewWindow(TabService &service)
{
    MainWindowController *controller = service.makeWindowController();
    controller->showWindow();
    service.registerWindowController(controller);
    return controller;
}

void Loader::openTabGroup(TabService &service, LoadSource source, QList<TabContentsPtr> tabs, std::optional<int> selectedTabNumber)
{
    if (tabs.isEmpty())
        return;
    // The tab that was selected, else the last, is the one made key and the only one built now; the
    // others are built, and their sidebars and pages made, when they are first shown.
    qsizetype selected = tabs.size() - 1;
    for (qsizetype i = 0; selectedTabNumber && i < tabs.size(); ++i) {
        if (tabs.at(i)->tabNumber == *selectedTabNumber)
            selected = i;
    }
    QList<MainWindowController *> controllers;
    for (const TabContentsPtr &tab : std::as_const(tabs))
        controllers.append(openRestoredTab(service, tab, source));
    for (qsizetype i = 0; i < controllers.size(); ++i) {
        if (i != selected)
            service.registerWindowController(controllers.at(i));
    }
    service.registerWindowController(controllers.at(selected));
    // The group fills while it is not shown, around the selected tab: a tab bar on screen lays out and
    // elides every title for each tab added or selected.
    TabGroupWindow *group = controllers.at(selected)->joinGroup();
    for (qsizetype i = 0; i < controllers.size(); ++i) {
        if (i != selected)
            group->insertWindow(controllers.at(i), int(i));
    }
    controllers.at(selected)->makeKeyAndOrderFront();
}

MainWindowController *Loader::openInNewTab(TabService &service, LoadSource source, const TopicPtr &topic, std::optional<int> filterId)
{
    int segment = 0;
    const QList<MainWindowController *> managed = service.windowControllers();
    if (!managed.isEmpty() && managed.constFirst()->contentViewController())
        segment = managed.constFirst()->contentViewController()->sidebarPane()->sidebarSegment()->selectedSegment();

    MainWindowController *controller = service.makeWindowController();
    MainWindowController *main = service.mainWindow();
    service.registerWindowController(controller);
    if (main)
        main->addTabbedWindow(controller);
    controller->makeKeyAndOrderFront();

    MainViewController *content = controller->contentViewController();
    if (segment != 0)
        content->sidebarPane()->sidebarBookmarks();
    else
        content->sidebarPane()->sidebarTopics();
    if (filterId) {
        content->history().current()->filterId = filterId;
        content->tabFilter().updateFilterToolbarItem();
        content->tabFilter().apply(true);
        TabSession::saveAllTabs(service);
    }
    content->loadTopic(source, topic, false);
    return controller;
}

} // namespace quillmark
