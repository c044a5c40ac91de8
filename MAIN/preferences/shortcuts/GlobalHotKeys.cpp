#include "MAIN/preferences/shortcuts/GlobalHotKeys.h"

#include "MAIN/preferences/shortcuts/HotKeyPlatform.h"

#include <QCoreApplication>
#include <QHash>

namespace {

struct Registry
{
    QList<GlobalHotKeys::RegisteredHotKey> hotKeys;
    QHash<quint32, QString> problems;
    bool handlerInstalled = false;
    bool suspended = false;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

bool sameGrab(const GlobalHotKeys::RegisteredHotKey &a, const GlobalHotKeys::RegisteredHotKey &b)
{
    return a.keyCode == b.keyCode && a.modifiers == b.modifiers;
}

// Another entry may hold the same grab; the desktop keeps one grab for both.
bool grabStillUsed(const GlobalHotKeys::RegisteredHotKey &gone)
{
    for (const auto &hotKey : registry().hotKeys) {
        if (sameGrab(hotKey, gone))
            return true;
    }
    return false;
}

} // namespace

void GlobalHotKeys::registerHotKey(quint32 id, quint32 keyCode, quint32 modifiers,
                                   std::function<void()> onKeyDown, std::function<void()> onKeyUp)
{
    Registry &r = registry();
    if (!HotKeyPlatform::isAvailable()) {
        r.problems.insert(id, HotKeyPlatform::unavailableReason());
        return;
    }
    RegisteredHotKey hotKey{id, std::move(onKeyDown), std::move(onKeyUp), keyCode, modifiers};
    if (!r.suspended && !grabStillUsed(hotKey) && !HotKeyPlatform::grab(keyCode, modifiers)) {
        r.problems.insert(id, QCoreApplication::translate(
                                  "GlobalHotKeys",
                                  "The key combination is taken by another program or by the desktop."));
        return;
    }
    if (!r.handlerInstalled) {
        HotKeyPlatform::setKeyHandler(&GlobalHotKeys::dispatchPlatformKey);
        r.handlerInstalled = true;
    }
    r.problems.remove(id);
    r.hotKeys.append(std::move(hotKey));
}

void GlobalHotKeys::unregisterHotKey(quint32 id)
{
    Registry &r = registry();
    for (qsizetype i = 0; i < r.hotKeys.size(); ++i) {
        if (r.hotKeys[i].id != id)
            continue;
        const RegisteredHotKey gone = r.hotKeys.takeAt(i);
        if (!r.suspended && !grabStillUsed(gone))
            HotKeyPlatform::ungrab(gone.keyCode, gone.modifiers);
        return;
    }
}

int GlobalHotKeys::handleHotKeyEvent(const HotKeyEvent *event)
{
    if (!event || event->hotKeyID.signature != signature)
        return eventNotHandledErr;
    for (const RegisteredHotKey &hotKey : std::as_const(registry().hotKeys)) {
        if (hotKey.id != event->hotKeyID.id)
            continue;
        // The callback may register the key again; it runs on a copy.
        if (event->kind == hotKeyReleased) {
            if (auto callback = hotKey.onKeyUp)
                callback();
            return noErr;
        }
        if (event->kind == hotKeyPressed) {
            if (auto callback = hotKey.onKeyDown)
                callback();
            return noErr;
        }
        return eventNotHandledErr;
    }
    return eventNotHandledErr;
}

bool GlobalHotKeys::isRegistered(quint32 id)
{
    for (const RegisteredHotKey &hotKey : std::as_const(registry().hotKeys)) {
        if (hotKey.id == id)
            return true;
    }
    return false;
}

const QList<GlobalHotKeys::RegisteredHotKey> &GlobalHotKeys::registeredHotKeys()
{
    return registry().hotKeys;
}

QString GlobalHotKeys::problem(quint32 id)
{
    return registry().problems.value(id);
}

void GlobalHotKeys::setSuspended(bool suspended)
{
    Registry &r = registry();
    if (r.suspended == suspended)
        return;
    r.suspended = suspended;
    QList<RegisteredHotKey> done;
    for (const RegisteredHotKey &hotKey : std::as_const(r.hotKeys)) {
        bool seen = false;
        for (const RegisteredHotKey &other : std::as_const(done))
            seen = seen || sameGrab(other, hotKey);
        if (seen)
            continue;
        done.append(hotKey);
        if (suspended)
            HotKeyPlatform::ungrab(hotKey.keyCode, hotKey.modifiers);
        else
            HotKeyPlatform::grab(hotKey.keyCode, hotKey.modifiers);
    }
}

bool GlobalHotKeys::isSuspended()
{
    return registry().suspended;
}

void GlobalHotKeys::dispatchPlatformKey(quint32 keyCode, quint32 modifiers, bool pressed)
{
    for (const RegisteredHotKey &hotKey : std::as_const(registry().hotKeys)) {
        if (hotKey.keyCode == keyCode && hotKey.modifiers == modifiers) {
            const HotKeyEvent event{{signature, hotKey.id}, pressed ? hotKeyPressed : hotKeyReleased};
            handleHotKeyEvent(&event);
            return;
        }
    }
}
