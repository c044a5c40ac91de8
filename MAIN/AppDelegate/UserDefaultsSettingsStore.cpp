#include "MAIN/AppDelegate/UserDefaultsSettingsStore.h"

#include "MAIN/preferences/settings/UserDefaults.h"

QVariant UserDefaultsSettingsStore::value(const QString &key) const { return UserDefaults::standard().object(key); }

void UserDefaultsSettingsStore::setValue(const QString &key, const QVariant &value)
{
    UserDefaults::standard().setObject(key, value);
    valueChanged(key);
}

void UserDefaultsSettingsStore::removeValue(const QString &key)
{
    UserDefaults::standard().removeObject(key);
    valueChanged(key);
}
