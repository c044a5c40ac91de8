#pragma once

#include "MAIN/services/NotificationToken.h"

#include <QStringList>

namespace quillmark {

class MainViewController;
class MainWindowController;
struct Notification;

// A tab's subscriptions to the bookmark store and to the flag settings, and what their changes
// do: the flags and the bookmark tree of the tab's sidebar, and the pages and card indicators
// of every tab that shows a bookmark folder that changed.
class BookmarkAndFlagObserver {
public:
    explicit BookmarkAndFlagObserver(MainViewController &tab) : m_tab(tab) {}

    // Subscribes to flag changes, unless subscribed already.
    void observeFlags();
    void observeBookmarks();
    // Ends both subscriptions (the window is closing).
    void stopObservingChanges();

    void flagVisibilityDidChange();
    void bookmarksDidChange(const Notification &notification);
    void refreshWindowAfterBookmarkChange(MainWindowController *window, const QStringList &affectedFolderIds);

private:
    MainViewController &m_tab;
    NotificationToken m_monitorBookmarks;
    NotificationToken m_flagObserver;
};

} // namespace quillmark
