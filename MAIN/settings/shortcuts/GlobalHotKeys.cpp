#include "MAIN/settings/shortcuts/GlobalHotKeys.h"

#include <QCoreApplication>

#include <utility>

namespace quillmark {

namespace {

bool sameGrab(const GlobalHotKeys::RegisteredHotKey &a, const GlobalHotKeys::RegisteredHotKey &b)
{
    return a.keyCode == b.keyCode && a.modifiers == b.modifiers;
}

} // namespace

GlobalHotKeys::GlobalHotKeys() = default;

GlobalHotKeys::~GlobalHotKeys() = default;

HotKeyPlatform &GlobalHotKeys::platform() { return const_cast<HotKeyPlatform &>(std::as_const(*this).platform()); }

const HotKeyPlatform &GlobalHotKeys::platform() const
{
    if (!m_platform)
        m_platform = std::make_unique<HotKeyPlatform>();
    return *m_platform;
}

bool GlobalHotKeys::grabStillUsed(const RegisteredHotKey &gone) const
{
    for (const auto &hotKey : m_hotKeys) {
        if (sameGrab(hotKey, gone))
            return true;
    }
    return false;
}

void GlobalHotKeys::registerHotKey(quint32 id, quint32 keyCode, quint32 modifiers, std::function<void()> onKeyDown,
                                   std::function<void()> onKeyUp)
{
    if (!platform().isAvailable()) {
        m_problems.insert(id, platform().unavailableReason());
        return;
    }
    RegisteredHotKey hotKey{id, std::move(onKeyDown), std::move(onKeyUp), keyCode, modifiers};
    if (!m_suspended && !grabStillUsed(hotKey) && !platform().grab(keyCode, modifiers)) {
        m_problems.insert(
            id, QCoreApplication::translate("GlobalHotKeys", "The key combination is taken by another program or by the desktop."));
        return;
    }
    if (!m_handlerInstalled) {
        platform().setKeyHandler([this](quint32 code, quint32 bits, bool pressed) { dispatchPlatformKey(code, bits, pressed); });
        m_handlerInstalled = true;
    }
    m_problems.remove(id);
    m_hotKeys.append(std::move(hotKey));
}

void GlobalHotKeys::unregisterHotKey(quint32 id)
{
    for (qsizetype i = 0; i < m_hotKeys.size(); ++i) {
        if (m_hotKeys[i].id != id)
            continue;
        const RegisteredHotKey gone = m_hotKeys.takeAt(i);
        if (!m_suspended && !grabStillUsed(gone))
            platform().ungrab(gone.keyCode, gone.modifiers);
        return;
    }
}

int GlobalHotKeys::handleHotKeyEvent(const HotKeyEvent *event) const
{
    if (!event || event->hotKeyID.signature != signature)
        return eventNotHandledErr;
    for (const RegisteredHotKey &hotKey : m_hotKeys) {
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

bool GlobalHotKeys::isRegistered(quint32 id) const
{
    for (const RegisteredHotKey &hotKey : m_hotKeys) {
        if (hotKey.id == id)
            return true;
    }
    return false;
}

QString GlobalHotKeys::problem(quint32 id) const { return m_problems.value(id); }

void GlobalHotKeys::setSuspended(bool suspended)
{
    if (m_suspended == suspended)
        return;
    m_suspended = suspended;
    QList<RegisteredHotKey> done;
    for (const RegisteredHotKey &hotKey : std::as_const(m_hotKeys)) {
        bool seen = false;
        for (const RegisteredHotKey &other : std::as_const(done))
            seen = seen || sameGrab(other, hotKey);
        if (seen)
            continue;
        done.append(hotKey);
        if (suspended)
            platform().ungrab(hotKey.keyCode, hotKey.modifiers);
        else
            platform().grab(hotKey.keyCode, hotKey.modifiers);
    }
}

void GlobalHotKeys::dispatchPlatformKey(quint32 keyCode, quint32 modifiers, bool pressed) const
{
    for (const RegisteredHotKey &hotKey : m_hotKeys) {
        if (hotKey.keyCode == keyCode && hotKey.modifiers == modifiers) {
            const HotKeyEvent event{{signature, hotKey.id}, pressed ? hotKeyPressed : hotKeyReleased};
            handleHotKeyEvent(&event);
            return;
        }
    }
}

} // namespace quillmark
