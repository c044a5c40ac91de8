#include "MAIN/windows/main-window/TabService.h"

#include "MAIN/windows/main-window/MainViewController.h"
#include "MAIN/windows/main-window/MainWindowController.h"
#include "MAIN/windows/main-window/TabGroupWindow.h"
#include "MAIN/windows/main-window/WindowParts.h"

#include <algorithm>

namespace quillmark {

TabService::TabService(std::shared_ptr<const WindowParts> parts, QObject *parent) : QObject(parent), m_parts(std::move(parts)) {}

MainWindowController *TabService::makeWindowController() const { return MainWindowController::makeMainWindowController(m_parts); }

MainWindowController *TabService::makeRestoredWindowController(std::function<void(MainWindowController *)> whenBuilt) const
{
    return MainWindowController::makeDeferredMainWindowController(m_parts, std::move(whenBuilt));
}

const Stores &TabService::stores() const { return m_parts->canvasServices->stores(); }

TabService::~TabService()
{
    for (const ManagedWindow &record : std::as_const(m_managedWindows)) {
        if (record.windowController && record.windowController->tabDelegate() == this)
            record.windowController->setTabDelegate(nullptr);
    }
}

QList<MainWindowController *> TabService::windowControllers() const
{
    QList<MainWindowController *> controllers;
    for (const ManagedWindow &record : m_managedWindows) {
        if (record.windowController)
            controllers.append(record.windowController);
    }
    return controllers;
}

std::optional<TabService::ManagedWindow> TabService::registerWindowController(MainWindowController *controller)
{
    if (!controller)
        return std::nullopt;
    QPointer<TabService> service(this);
    auto connection = std::shared_ptr<QMetaObject::Connection>(
        new QMetaObject::Connection(connect(controller, &MainWindowController::windowWillClose, this,
                                            [service](MainWindowController *window) {
                                                if (service)
                                                    service->windowWillClose(window);
                                            })),
        [](QMetaObject::Connection *c) {
            QObject::disconnect(*c);
            delete c;
        });
    ManagedWindow record{controller, connection};
    m_managedWindows.append(record);
    controller->setTabDelegate(this);
    emit managedWindowsChanged();
    return record;
}

void TabService::windowWillClose(MainWindowController *window)
{
    if (MainViewController *content = window ? window->contentViewController() : nullptr)
        content->bookmarkAndFlagObserver().stopObservingChanges();
    const auto before = m_managedWindows.size();
    m_managedWindows.erase(
        std::remove_if(m_managedWindows.begin(), m_managedWindows.end(),
                       [window](const ManagedWindow &record) { return !record.windowController || record.windowController == window; }),
        m_managedWindows.end());
    if (m_managedWindows.size() != before) {
        emit managedWindowsChanged();
        emit windowClosed();
    }
}

MainWindowController *TabService::mainWindow() const
{
    for (const ManagedWindow &record : m_managedWindows) {
        if (record.windowController && record.windowController->isMainWindow())
            return record.windowController;
    }
    for (const ManagedWindow &record : m_managedWindows) {
        if (record.windowController)
            return record.windowController;
    }
    return nullptr;
}

QList<MainWindowController *> TabService::frontToBack() const
{
    const QList<TabGroupWindow *> groups = TabGroupWindow::frontToBack();
    // The selected tab of each group is on screen at its group's depth; the other tabs of
    // a group are hidden behind every visible one.
    const auto rank = [&groups](MainWindowController *controller) {
        TabGroupWindow *group = controller->tabGroup();
        const qsizetype depth = group ? groups.indexOf(group) : -1;
        if (depth < 0)
            return 2 * groups.size();
        return group->selectedWindow() == controller ? depth : groups.size() + depth;
    };
    QList<MainWindowController *> ordered = windowControllers();
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&rank](MainWindowController *a, MainWindowController *b) { return rank(a) < rank(b); });
    return ordered;
}

MainWindowController *TabService::frontmostMainWindowController() const
{
    const QList<MainWindowController *> ordered = frontToBack();
    return ordered.isEmpty() ? nullptr : ordered.constFirst();
}

MainWindowController *TabService::windowController(int filterId, bool unfiltered) const
{
    for (MainWindowController *controller : frontToBack()) {
        MainViewController *content = controller->contentViewController();
        const std::optional<int> tabFilter = content ? content->history().current()->filterId : std::nullopt;
        if (tabFilter) {
            if (!unfiltered && *tabFilter == filterId)
                return controller;
        } else if (unfiltered) {
            return controller;
        }
    }
    return nullptr;
}

} // namespace quillmark
