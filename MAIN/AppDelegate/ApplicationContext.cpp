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
    m_delegate = std::make_unique<AppDelegate>(popoverExtensions());
    WindowParts parts = SidebarExtensions::windowParts();
    m_delegate->addWindowParts(parts);
    AppServices::setTabService(std::make_unique<TabService>(std::make_shared<const WindowParts>(std::move(parts))));
}

ApplicationContext::~ApplicationContext() = default;
