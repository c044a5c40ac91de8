#pragma once

#include <memory>

class TabService;

// The application-wide state of the windows that the application delegate owns: its tab
// service and whether launch is still restoring tabs.
namespace AppServices {

// The application's tab service; none until the first window opens.
TabService *tabService();
// Makes a service the application's (the previous one, if any, goes).
void setTabService(std::unique_ptr<TabService> service);
// The current service, made when there is none.
TabService &ensureTabService();

// True from start-up until the launch restoration has ended; nothing is saved meanwhile.
bool isBooting();
void setBooting(bool booting);

} // namespace AppServices

#include <QObject>

// Tells the menus that something they show may have changed: the key window, its history,
// its sidebar, the list of windows.
class ShellEvents : public QObject
{
    Q_OBJECT

public:
    static ShellEvents &shared();

signals:
    void windowStateChanged();
};
