#pragma once

#include "MAIN/preferences/shortcuts/SpecialKey.h"

#include <QHash>
#include <QString>

#include <optional>

// Where each key sits on the keyboard layout selected right now: the key code of every
// special key, of every character a key types without modifiers, and of every modifier
// key. A later key code replaces an earlier one with the same key, so the highest wins.
struct KeyCodeMaps
{
    QHash<quint32, quint16> bySpecialKey; // SpecialKey value -> key code
    QHash<QString, quint16> byCharacters;
    QHash<quint64, quint16> byModifier; // one ModifierFlags bit -> key code

    // Built anew from the layout of this moment.
    static KeyCodeMaps current();
    // Built on first use and kept: special and modifier keys do not move between layouts.
    static const KeyCodeMaps &cached();
};

std::optional<quint16> keyCodeForCharacters(const QString &characters);
std::optional<quint16> keyCodeForSpecialKey(SpecialKey key);
std::optional<quint16> keyCodeForModifier(quint64 flag);
