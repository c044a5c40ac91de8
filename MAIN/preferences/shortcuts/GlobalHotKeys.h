#pragma once

#include <QList>
#include <QString>

#include <functional>

// System-wide hot keys: each registered key combination calls the program back when it
// is pressed and when it is released, whichever window has the keyboard. The desktop
// side lives in HotKeyPlatform; on a desktop without hot keys a registration fails and
// problem() says why.
class GlobalHotKeys
{
public:
    // Every hot key of the program carries this signature ("KVPZ") with its own id.
    static constexpr quint32 signature = 0x4B56505A;

    static constexpr int noErr = 0;
    static constexpr int eventNotHandledErr = -9874;

    enum EventKind { hotKeyPressed = 5, hotKeyReleased = 6 };

    struct HotKeyID
    {
        quint32 signature = 0;
        quint32 id = 0;
    };

    struct HotKeyEvent
    {
        HotKeyID hotKeyID;
        int kind = 0;
    };

    struct RegisteredHotKey
    {
        quint32 id = 0;
        std::function<void()> onKeyDown;
        std::function<void()> onKeyUp;
        quint32 keyCode = 0;
        quint32 modifiers = 0;
    };

    // A refused registration is dropped; registering an id twice adds a second entry, so
    // callers unregister the id first.
    static void registerHotKey(quint32 id, quint32 keyCode, quint32 modifiers,
                               std::function<void()> onKeyDown, std::function<void()> onKeyUp);
    static void unregisterHotKey(quint32 id);

    // noErr when a callback ran, eventNotHandledErr when the event is not ours.
    static int handleHotKeyEvent(const HotKeyEvent *event);

    static bool isRegistered(quint32 id);
    static const QList<RegisteredHotKey> &registeredHotKeys();

    // Why the last registration of the id failed; empty after a successful one.
    static QString problem(quint32 id);

    // While a key combination is being typed into a capture field the grabs are let go,
    // so the combination reaches the field even when it is a hot key.
    static void setSuspended(bool suspended);
    static bool isSuspended();

    // Lets the platform hand its key events to the registry.
    static void dispatchPlatformKey(quint32 keyCode, quint32 modifiers, bool pressed);
};
