#pragma once

#include "MAIN/stores/sidebar-search/Stores.h"

#include <memory>

namespace quillmark {

class AppDelegate;
class Appearance;
class BookmarkManager;
class ExampleStorage;
class FilterManager;
class GlobalHotKeys;
class KeyboardSetup;
class MenuBarPopover;
class MessageBoxAlertPresenter;
class NotificationCenter;
class Settings;
class TabService;
class TocStorage;
class UrlOpener;
class UserDefaults;

// The application's root object, made once by main(): it keeps the examples' storage in the
// settings file and owns what the program shares: the alert presenter (alerts show as message boxes),
// the notification centre, the settings and the stores (the table of contents, read on
// another thread from the start, the filters and the bookmarks), the web page opener, the
// appearance, the global hot keys, the keyboard shortcuts and
// the tab service, made with the parts every window is built with (the stores, bookmarks,
// the sidebar's menus and cells, the search suggestions, the delegate's menus), the menu-bar
// popover, and the application delegate, which works on that service and plugs the popover
// in. Each is handed to what uses it; none is reached through a global.
class ApplicationContext {
public:
    // tableOfContents: the store, already being read.
    explicit ApplicationContext(std::unique_ptr<TocStorage> tableOfContents);
    ~ApplicationContext();

    ApplicationContext(const ApplicationContext &) = delete;
    ApplicationContext &operator=(const ApplicationContext &) = delete;

    AppDelegate &delegate() const { return *m_delegate; }
    TabService &tabService() const { return *m_tabService; }
    const Stores &stores() const { return m_stores; }

private:
    // Destroyed in the reverse order: the delegate, which works on the others, goes first;
    // the stores, which everything else is handed, go after it; the notification centre and
    // the alert presenter, which the stores use, go last.
    std::unique_ptr<MessageBoxAlertPresenter> m_alertPresenter;
    std::unique_ptr<NotificationCenter> m_notifications;
    std::unique_ptr<UserDefaults> m_userDefaults;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<TocStorage> m_tableOfContents;
    std::unique_ptr<FilterManager> m_filters;
    std::unique_ptr<BookmarkManager> m_bookmarks;
    std::unique_ptr<Appearance> m_appearance;
    const Stores m_stores;
    std::unique_ptr<ExampleStorage> m_exampleStorage;
    std::unique_ptr<UrlOpener> m_urls;
    std::unique_ptr<TabService> m_tabService;
    std::unique_ptr<GlobalHotKeys> m_hotKeys;
    std::unique_ptr<KeyboardSetup> m_shortcuts;
    std::unique_ptr<MenuBarPopover> m_menuBarPopover;
    std::unique_ptr<AppDelegate> m_delegate;
};

} // namespace quillmark
