#pragma once

#include "MAIN/settings/shortcuts/KeyboardSetup.h"

namespace quillmark {

class NotificationCenter;
class UserDefaults;

// Where the application's shortcut table keeps "Shortcuts": in these settings, with
// KeyboardSetup::mappingsChangedNotification posted on notifications after every write. Both
// outlive the table.
struct ShortcutSettings {
    static KeyboardSetup::Storage storage(UserDefaults &settings, NotificationCenter &notifications);
};

} // namespace quillmark
