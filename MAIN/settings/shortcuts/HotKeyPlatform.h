#pragma once

#include "MAIN/settings/shortcuts/KeyCodeMaps.h"

#include <QString>

#include <functional>
#include <memory>

namespace quillmark {

class KeyboardLayoutWatch;

// What a desktop offers for global hot keys, for as long as the object lives. One
// implementation per kind of desktop: HotKeyPlatform_x11.cpp grabs keys on the X11 root
// window; HotKeyPlatform_noop.cpp stands in where nothing of the kind exists. Modifiers are
// the hot-key modifier bits of ModifierFlags (256 command, 512 shift, 2048 option, 4096
// control). GUI thread only.
class HotKeyPlatform {
public:
    using KeyHandler = std::function<void(quint32 keyCode, quint32 modifiers, bool pressed)>;

    // Connects to the desktop of the running application, when it offers hot keys.
    HotKeyPlatform();
    ~HotKeyPlatform();

    HotKeyPlatform(const HotKeyPlatform &) = delete;
    HotKeyPlatform &operator=(const HotKeyPlatform &) = delete;

    // Whether this desktop lets the program grab keys at all; when not, why not.
    bool isAvailable() const;
    QString unavailableReason() const;

    // False when the desktop refuses (another program holds the key, say).
    bool grab(quint32 keyCode, quint32 modifiers);
    void ungrab(quint32 keyCode, quint32 modifiers);

    void setKeyHandler(KeyHandler handler);
    // The watches told after the keyboard layout changed; each adds itself while it lives.
    void addLayoutWatch(KeyboardLayoutWatch *watch);
    void removeLayoutWatch(KeyboardLayoutWatch *watch);

    // Where each key sits on the keyboard layout selected now; empty without a desktop.
    KeyCodeMaps keyCodeMaps() const;
    // Reads the keyboard on another thread, then calls ready on this one (at once when it is
    // known or there is no desktop); keyCodeMaps() and the grabs then need not wait on it.
    void readKeyboardInBackground(std::function<void()> ready);

private:
    class Desktop;
    std::unique_ptr<Desktop> m_desktop;
};

} // namespace quillmark
