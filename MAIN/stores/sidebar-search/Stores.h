#pragma once

namespace trestle {
class DarkModeState;
}

namespace quillmark {

class AlertPresenter;
class BookmarkManager;
class FilterManager;
class NotificationCenter;
class Settings;
class TocStorage;

// The program's stores, the notification centre they announce their changes on, the alert
// presenter that tells the user and the light or dark appearance, handed by reference to the windows and controllers
// that read or change them. Whoever makes them (the application context, a test's fixture) keeps them alive longer than
// everything it hands them to.
struct Stores {
    const TocStorage &tableOfContents;
    FilterManager &filters;
    BookmarkManager &bookmarks;
    Settings &settings;
    NotificationCenter &notifications;
    AlertPresenter &alerts;
    const trestle::DarkModeState &darkMode;
};

} // namespace quillmark
