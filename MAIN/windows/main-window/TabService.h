#pragma once

#include "MAIN/windows/main-window/TabDelegate.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace quillmark {

class MainWindowController;
struct Stores;
struct WindowParts;

// Makes the main windows (one per tab) with the parts it was given, keeps the list of open
// ones, forgets a window when it closes, and answers which is the main one, which is
// frontmost and which shows a filter.
class TabService : public QObject, public TabDelegate {
    Q_OBJECT

public:
    struct ManagedWindow {
        QPointer<MainWindowController> windowController;
        // The registration that follows the window's closing; dropping the last copy of
        // the record ends it.
        std::shared_ptr<QMetaObject::Connection> closingSubscription;
    };

    explicit TabService(std::shared_ptr<const WindowParts> parts, QObject *parent = nullptr);
    ~TabService() override;

    // A new window with this service's parts, not yet registered.
    MainWindowController *makeWindowController() const;
    // The same, built only when it first shows (or its parts are asked for); whenBuilt then runs.
    MainWindowController *makeRestoredWindowController(std::function<void(MainWindowController *)> whenBuilt) const;
    // The stores its windows read and change.
    const Stores &stores() const;

    // The registered windows, in order of registration.
    QList<ManagedWindow> managedWindows() const { return m_managedWindows; }
    QList<MainWindowController *> windowControllers() const;

    // None when the controller has no window to manage.
    std::optional<ManagedWindow> registerWindowController(MainWindowController *controller);
    void windowWillClose(MainWindowController *window);

    // The window of the first record that is the application's main window, else the
    // first record's, else none.
    MainWindowController *mainWindow() const;
    MainWindowController *frontmostMainWindowController() const;
    // The frontmost window whose tab has that filter, or, with unfiltered, the frontmost
    // whose tab has none.
    MainWindowController *windowController(int filterId, bool unfiltered) const;

    // The managed windows from front to back (stable for windows of equal rank).
    QList<MainWindowController *> frontToBack() const;

    // True while launch is restoring the saved tabs; nothing is saved meanwhile.
    bool isBooting() const { return m_booting; }
    void setBooting(bool booting) { m_booting = booting; }

signals:
    void managedWindowsChanged();
    // A managed window has closed; it is deleted at the next turn of the event loop.
    void windowClosed();
    // Something the menus show may have changed: the key window, its history, its sidebar,
    // the list of windows. Its windows send it.
    void windowStateChanged();

private:
    std::shared_ptr<const WindowParts> m_parts;
    QList<ManagedWindow> m_managedWindows;
    bool m_booting = false;
};

} // namespace quillmark
