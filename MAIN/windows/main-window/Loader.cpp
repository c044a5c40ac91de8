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

MainWindowController *Loader::openNewWindow(TabService &service)
{
    MainWindowController *controller = service.makeWindowController();
    controller->showWindow();
    service.registerWindowController(controller);
    return controller;
}

void Loader::openTabGroup(TabService &service, LoadSource source, QList<TabContentsPtr> tabs, std::optional<int> selectedTabNumber)
{
    std::optional<int> selectedPosition;
    if (selectedTabNumber) {
        for (int i = 0; i < tabs.size(); ++i) {
            if (tabs.at(i)->tabNumber == *selectedTabNumber) {
                selectedPosition = i;
                tabs.move(i, tabs.size() - 1);
                break;
            }
        }
    }
    // The group fills while it is not shown, and only its last tab is selected and made key: a tab bar on
    // screen lays out and elides every title for each tab added or selected.
    TabGroupWindow *group = nullptr;
    MainWindowController *controller = nullptr;
    for (int i = 0; i < tabs.size(); ++i) {
        const TabContentsPtr &tab = tabs.at(i);
        controller = service.makeWindowController();
        service.registerWindowController(controller);
        const bool last = i == tabs.size() - 1;
        if (group)
            group->insertWindow(controller, last && selectedPosition ? *selectedPosition : i);
        else
            group = controller->joinGroup();

        MainViewController *content = controller->contentViewController();
        content->history().setCurrent(tab);
        content->resolveTabTopics(tab);
        content->tabFilter().updateFilterToolbarItem();
        content->tabFilter().apply(false);
        content->resolveTabTopics(tab);
        if (tab->requestedTopic()) {
            if (tab->groupType == TabContents::GroupType::bookmarks)
                content->sidebarPane()->sidebarBookmarks();
            else
                content->sidebarPane()->sidebarTopics();
            // Titled now, while the group is not shown, the tab keeps its title when its page loads.
            controller->setWindowTitle(LoaderOperation::windowTitle(tab->requestedTopic()));
            content->loadTopic(source, tab->requestedTopic(), false);
        }
    }
    if (controller)
        controller->makeKeyAndOrderFront();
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
