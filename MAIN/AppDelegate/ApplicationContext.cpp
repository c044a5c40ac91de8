#include "MAIN/AppDelegate/ApplicationContext.h"

#include "MAIN/AppDelegate/AppDelegate.h"
#include "MAIN/AppDelegate/ExampleHost.h"
#include "MAIN/preferences/shortcuts/KeyboardSetup.h"
#include "MAIN/preferences/shortcuts/ShortcutSettings.h"
#include "MAIN/windows/main-window/MessageBoxAlertPresenter.h"
#include "MAIN/windows/main-window/TabService.h"
#include "MAIN/windows/main-window/WindowParts.h"
#include "MAIN/windows/sidebar-search-ui/MenuBarPopover.h"
#include "MAIN/windows/sidebar-search-ui/SidebarExtensions.h"

namespace {

AppDelegate::Extensions popoverExtensions(MenuBarPopover *popover)
{
    return {
        .updateStatusItem = [popover] { popover->updateStatusItem(); },
        .setUpPopover = [popover] { popover->setUpPopover(); },
        .applyPopoverAppearance = [popover] { popover->applyPopoverAppearance(); },
        .togglePopover = [popover] { popover->togglePopover(); },
    };
}

} // namespace

ApplicationContext::ApplicationContext()
    : m_alertPresenter(std::make_unique<MessageBoxAlertPresenter>())
{
    AlertPresenter::setCurrent(m_alertPresenter.get());
    installExampleHost();
    // The parts are complete before the first window is made: the delegate adds its own
    // once it exists.
    const auto parts = std::make_shared<WindowParts>(SidebarExtensions::windowParts());
    m_tabService = std::make_unique<TabService>(parts);
    m_shortcuts = std::make_unique<KeyboardSetup>(ShortcutSettings::storage());
    m_menuBarPopover = std::make_unique<MenuBarPopover>(*m_tabService);
    m_delegate =
        std::make_unique<AppDelegate>(*m_tabService, *m_shortcuts, popoverExtensions(m_menuBarPopover.get()));
    m_delegate->addWindowParts(*parts);
}

ApplicationContext::~ApplicationContext()
{
    AlertPresenter::setCurrent(nullptr);
}
