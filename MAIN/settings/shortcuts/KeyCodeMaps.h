#pragma once

#include "MAIN/settings/shortcuts/SpecialKey.h"

#include <QHash>
#include <QString>

namespace quillmark {

// Where each key sits on a keyboard layout: the key code of every special key, of every
// character a key types without modifiers, and of every modifier key. A later key code
// replaces an earlier one with the same key, so the highest wins. HotKeyPlatform reads them
// from the desktop.
struct KeyCodeMaps {
    QHash<quint32, quint16> bySpecialKey; // SpecialKey value -> key code
    QHash<QString, quint16> byCharacters;
    QHash<quint64, quint16> byModifier; // one ModifierFlags bit -> key code
};

} // namespace quillmark
