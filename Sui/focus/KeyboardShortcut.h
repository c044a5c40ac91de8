#pragma once

#include "Sui/environment/Environment.h"

#include <QChar>
#include <QKeyCombination>

#include <optional>

namespace sui {

// The modifier keys of a shortcut, as SwiftUI names them; on Linux Command is Ctrl, Option is Alt and
// Control is Meta.
enum class EventModifiers : unsigned { none = 0, command = 1, shift = 2, option = 4, control = 8 };
constexpr EventModifiers operator|(EventModifiers a, EventModifiers b) { return EventModifiers(unsigned(a) | unsigned(b)); }

// A key and its modifiers that trigger a button (`keyboardShortcut`). The default action is Return and the
// cancel action Escape, both without modifiers.
struct KeyboardShortcut {
    Qt::Key key = Qt::Key_unknown;
    EventModifiers modifiers = EventModifiers::command;

    KeyboardShortcut() = default;
    KeyboardShortcut(QChar character, EventModifiers modifiers = EventModifiers::command);
    KeyboardShortcut(Qt::Key key, EventModifiers modifiers) : key(key), modifiers(modifiers) {}
    static const KeyboardShortcut defaultAction;
    static const KeyboardShortcut cancelAction;

    // The key combination Qt reports for it.
    QKeyCombination combination() const;
    bool operator==(const KeyboardShortcut &) const = default;
};

namespace env {
// The shortcut of the button below (none when it has none); button styles may read it.
inline const EnvironmentKey<std::optional<KeyboardShortcut>> keyboardShortcut{"keyboardShortcut", std::nullopt};
} // namespace env

} // namespace sui
