#pragma once

#include "MAIN/services/NotificationToken.h"
#include "MAIN/stores/sidebar-search/Stores.h"
#include "Trestle/HeapReserve.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace quillmark {

class AppCommands;
class Appearance;
class DevelopmentCommands;
class KeyboardSetup;
class MainMenu;
class MenuWiring;
class SoftwareUpdater;
class StatusItemPopover;
class TabGroupWindow;
class TabService;
class UrlOpener;
struct WindowParts;

// The application's start-up and end: prepares the settings-driven state before launch
// completes, opens the windows of its tab service once it has, and saves the open tabs when
// the program ends. It owns the main menu, the commands and the wiring between them.
class AppDelegate : public QObject {
    Q_OBJECT

public:
    // The service is booting from now until launch has restored the tabs. Launch puts the
    // shortcuts on the main menu and tells the filter store whether this run is of a new
    // version. urls: where the help and update pages open; appearance: what the "DarkMode"
    // setting applies to; popover: the menu-bar popover (none: there is none). What is given
    // is not owned and outlives the delegate.
    AppDelegate(const Stores &stores, TabService &tabs, KeyboardSetup &shortcuts, const UrlOpener &urls, Appearance &appearance,
                StatusItemPopover *popover = nullptr);
    ~AppDelegate() override;

    void applicationWillFinishLaunching();
    void applicationDidFinishLaunching();
    // Saves every tab and marks the run as ended normally; runs once.
    void applicationWillTerminate();
    // The program was started again while running: without a visible window a new one
    // opens; otherwise the frontmost window comes forward. Answers false (nothing more to do).
    bool applicationShouldHandleReopen(bool hasVisibleWindows);
    bool hasVisibleWindows() const;
    void quit();

    // Called first thing in main(): the start-up probe counts from here.
    static void noteProcessStart();

    // True when this run's version differs from the last one's (or none was stored).
    static bool isNewVersion();
    // The source folder of the program on the machine that built it.
    static QString developerSourceFolderPath();

    // Gives every tab-group window the windows open in the main menu, and ends the program
    // when the last one closes.
    void addWindowParts(WindowParts &parts);

    MainMenu &mainMenu() const { return *m_menu; }
    AppCommands &commands() const { return *m_commands; }
    MenuWiring &menuWiring() const { return *m_menuWiring; }
    SoftwareUpdater *updater() const { return m_updater; }

    // Appends the "Development" menu to the main menu; launch does it when the settings
    // allow it. Its commands report on the standard output.
    void buildDevelopmentMenu();
    DevelopmentCommands *developmentCommands() const { return m_developmentCommands.get(); }

private:
    // Follows the settings the application itself answers to: the appearance, the live
    // examples and the menu-bar popover.
    void observeSettings();
    void setUpUpdater();
    void installMenus(TabGroupWindow *window);
    void lastWindowClosing();
    // Once the first main window has painted its table of contents: what the start does not need
    // for that window, and the start-up probe's line.
    void afterFirstPaint();
    void finishLaunchingAfterFirstPaint();
    // Runs steps[next] and those after it, one per turn of the event loop, while the delegate lives.
    void runOnePerTurn(std::vector<std::function<void()>> steps, std::size_t next = 0);

    const Stores m_stores;
    TabService &m_tabs;
    KeyboardSetup &m_shortcuts;
    const UrlOpener &m_urls;
    StatusItemPopover *m_popover;
    std::unique_ptr<MainMenu> m_menu;
    std::unique_ptr<AppCommands> m_commands;
    std::unique_ptr<MenuWiring> m_menuWiring;
    std::unique_ptr<DevelopmentCommands> m_developmentCommands;
    SoftwareUpdater *m_updater = nullptr;
    trestle::HeapReserve m_heapReserve;
    bool m_terminated = false;
    // Last, so the observers end before what they call.
    std::vector<NotificationToken> m_settingsObservers;
};

} // namespace quillmark
