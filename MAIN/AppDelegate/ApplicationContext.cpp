#include "MAIN/AppDelegate/ApplicationContext.h"

#include "MAIN/AppDelegate/AppDelegate.h"
#include "MAIN/AppDelegate/ExampleHost.h"
#include "MAIN/windows/main-window/AppServices.h"
#include "MAIN/windows/main-window/TabService.h"
#include "MAIN/windows/sidebar-search-ui/MenuBarPopover.h"
#include "MAIN/windows/sidebar-search-ui/SidebarExtensions.h"

namespace {

AppDelegate::Extensions popoverExtensions()
{
    return {
        .updateStatusItem = [] { MenuBarPopover::shared().updateStatusItem(); },
        .setUpPopover = [] { MenuBarPopover::shared().setUpPopover(); },
        .applyPopoverAppearance = [] { MenuBarPopover::shared().applyPopoverAppearance(); },
        .togglePopover = [] { MenuBarPopover::shared().togglePopover(); },
    };
}

} // namespace

ApplicationContext::ApplicationContext()
{
    installExampleHost();
    auto parts = std::make_shared<const WindowParts>(SidebarExtensions::windowParts());
    AppServices::setTabService(std::make_unique<TabService>(std::move(parts)));
    m_delegate = std::make_unique<AppDelegate>(popoverExtensions());
}

ApplicationContext::~ApplicationContext() = default;
