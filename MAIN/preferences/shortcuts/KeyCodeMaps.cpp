#include "MAIN/preferences/shortcuts/KeyCodeMaps.h"

#include "MAIN/preferences/shortcuts/HotKeyPlatform.h"

KeyCodeMaps KeyCodeMaps::current()
{
    return HotKeyPlatform::keyCodeMaps();
}

const KeyCodeMaps &KeyCodeMaps::cached()
{
    static const KeyCodeMaps maps = current();
    return maps;
}

std::optional<quint16> keyCodeForCharacters(const QString &characters)
{
    const KeyCodeMaps maps = KeyCodeMaps::current();
    const auto it = maps.byCharacters.constFind(characters);
    return it == maps.byCharacters.constEnd() ? std::nullopt : std::optional<quint16>(*it);
}

std::optional<quint16> keyCodeForSpecialKey(SpecialKey key)
{
    const KeyCodeMaps &maps = KeyCodeMaps::cached();
    const auto it = maps.bySpecialKey.constFind(quint32(key));
    return it == maps.bySpecialKey.constEnd() ? std::nullopt : std::optional<quint16>(*it);
}

std::optional<quint16> keyCodeForModifier(quint64 flag)
{
    const KeyCodeMaps &maps = KeyCodeMaps::cached();
    const auto it = maps.byModifier.constFind(flag);
    return it == maps.byModifier.constEnd() ? std::nullopt : std::optional<quint16>(*it);
}
