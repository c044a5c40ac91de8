#pragma once

#include "MAIN/settings/shortcuts/HotKeyPlatform.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace quillmark {

// System-wide hot keys: each registered key combination calls the program back when it
// is pressed and when it is released, whichever window has the keyboard. The desktop
// side lives in the HotKeyPlatform it owns, connected when first asked for (it reads the
// desktop's keymap); on a desktop without hot keys a registration fails and problem() says
// why. The application context makes the program's one; its grabs end with it. GUI thread only.
class GlobalHotKeys {
public:
    // Every hot key of the program carries this signature ("KVPZ") with its own id.
    static constexpr quint32 signature = 0x4B56505A;

    static constexpr int noErr = 0;
    static constexpr int eventNotHandledErr = -9874;

    enum EventKind { hotKeyPressed = 5, hotKeyReleased = 6 };

    struct HotKeyID {
        quint32 signature = 0;
        quint32 id = 0;
    };

    struct HotKeyEvent {
        HotKeyID hotKeyID;
        int kind = 0;
    };

    struct RegisteredHotKey {
        quint32 id = 0;
        std::function<void()> onKeyDown;
        std::function<void()> onKeyUp;
        quint32 keyCode = 0;
        quint32 modifiers = 0;
    };

    GlobalHotKeys();
    ~GlobalHotKeys();

    GlobalHotKeys(const GlobalHotKeys &) = delete;
    GlobalHotKeys &operator=(const GlobalHotKeys &) = delete;

    HotKeyPlatform &platform();
    const HotKeyPlatform &platform() const;

    // A refused registration is dropped; registering an id twice adds a second entry, so
    // callers unregister the id first.
    void registerHotKey(quint32 id, quint32 keyCode, quint32 modifiers, std::function<void()> onKeyDown, std::function<void()> onKeyUp);
    void unregisterHotKey(quint32 id);

    // noErr when a callback ran, eventNotHandledErr when the event is not ours.
    int handleHotKeyEvent(const HotKeyEvent *event) const;

    bool isRegistered(quint32 id) const;
    const QList<RegisteredHotKey> &registeredHotKeys() const { return m_hotKeys; }

    // Why the last registration of the id failed; empty after a successful one.
    QString problem(quint32 id) const;

    // While a key combination is being typed into a capture field the grabs are let go,
    // so the combination reaches the field even when it is a hot key.
    void setSuspended(bool suspended);
    bool isSuspended() const { return m_suspended; }

private:
    // What the platform hands on of its key events.
    void dispatchPlatformKey(quint32 keyCode, quint32 modifiers, bool pressed) const;
    // Another entry may hold the same grab; the desktop keeps one grab for both.
    bool grabStillUsed(const RegisteredHotKey &gone) const;

    mutable std::unique_ptr<HotKeyPlatform> m_platform;
    QList<RegisteredHotKey> m_hotKeys;
    QHash<quint32, QString> m_problems;
    bool m_handlerInstalled = false;
    bool m_suspended = false;
};

} // namespace quillmark
