#pragma once

#include "MAIN/preferences/shortcuts/KeyCodeMaps.h"

#include <QString>

#include <functional>

class KeyboardLayoutWatch;

// What a desktop offers for global hot keys. One implementation per kind of desktop:
// HotKeyPlatform_x11.cpp grabs keys on the X11 root window; HotKeyPlatform_noop.cpp
// stands in where nothing of the kind exists. Modifiers are the hot-key modifier bits
// of ModifierFlags (256 command, 512 shift, 2048 option, 4096 control).
class HotKeyPlatform
{
public:
    using KeyHandler = std::function<void(quint32 keyCode, quint32 modifiers, bool pressed)>;

    // Whether this desktop lets the program grab keys at all; when not, why not.
    static bool isAvailable();
    static QString unavailableReason();

    // False when the desktop refuses (another program holds the key, say).
    static bool grab(quint32 keyCode, quint32 modifiers);
    static void ungrab(quint32 keyCode, quint32 modifiers);

    static void setKeyHandler(KeyHandler handler);
    // The watches told after the keyboard layout changed; each adds itself while it lives.
    static void addLayoutWatch(KeyboardLayoutWatch *watch);
    static void removeLayoutWatch(KeyboardLayoutWatch *watch);

    static KeyCodeMaps keyCodeMaps();
};
