#pragma once

#include <memory>

class AppDelegate;

// The application's root object, made once by main(): it gives the example runtime its
// host, makes the tab service with the parts every window is built with (bookmarks, the
// sidebar's menus and cells, the search suggestions, the delegate's menus) and the
// application delegate with the menu-bar popover's extensions.
class ApplicationContext
{
public:
    ApplicationContext();
    ~ApplicationContext();

    ApplicationContext(const ApplicationContext &) = delete;
    ApplicationContext &operator=(const ApplicationContext &) = delete;

    AppDelegate &delegate() const { return *m_delegate; }

private:
    std::unique_ptr<AppDelegate> m_delegate;
};
