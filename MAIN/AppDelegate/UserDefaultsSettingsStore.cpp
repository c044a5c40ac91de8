#include "MAIN/AppDelegate/UserDefaultsSettingsStore.h"

#include "MAIN/settings/UserDefaults.h"

namespace quillmark {

QVariant UserDefaultsSettingsStore::value(const QString &key) const { return m_settings.object(key); }

void UserDefaultsSettingsStore::setValue(const QString &key, const QVariant &value)
{
    m_settings.setObject(key, value);
    valueChanged(key);
}

void UserDefaultsSettingsStore::removeValue(const QString &key)
{
    m_settings.removeObject(key);
    valueChanged(key);
}

} // namespace quillmark
