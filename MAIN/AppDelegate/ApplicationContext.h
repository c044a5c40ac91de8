#pragma once

#include <memory>

class AppDelegate;
class KeyboardSetup;
class MenuBarPopover;
class MessageBoxAlertPresenter;
class TabService;

// The application's root object, made once by main(): it gives the example runtime its
// host, owns the keyboard shortcuts and the tab service, made with the parts every window is built with (bookmarks,
// the sidebar's menus and cells, the search suggestions, the delegate's menus), the menu-bar
// popover, and the application delegate, which works on that service and plugs the popover in.
// While it lives, alerts show as message boxes.
class ApplicationContext
{
public:
    ApplicationContext();
    ~ApplicationContext();

    ApplicationContext(const ApplicationContext &) = delete;
    ApplicationContext &operator=(const ApplicationContext &) = delete;

    AppDelegate &delegate() const { return *m_delegate; }
    TabService &tabService() const { return *m_tabService; }

private:
    // In this order: the delegate, which works on the others, goes first.
    std::unique_ptr<MessageBoxAlertPresenter> m_alertPresenter;
    std::unique_ptr<TabService> m_tabService;
    std::unique_ptr<KeyboardSetup> m_shortcuts;
    std::unique_ptr<MenuBarPopover> m_menuBarPopover;
    std::unique_ptr<AppDelegate> m_delegate;
};
