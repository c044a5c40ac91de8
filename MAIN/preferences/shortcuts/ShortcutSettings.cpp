#include "MAIN/preferences/shortcuts/ShortcutSettings.h"

#include "MAIN/preferences/settings/Preferences.h"
#include "MAIN/windows/services/NotificationCenter.h"

#include <QJsonValue>

KeyboardSetup::Storage ShortcutSettings::storage()
{
    return {[] { return QJsonValue::fromVariant(Preferences::defaults().object(QLatin1String(SettingsKey::shortcuts))); },
            [](const QJsonObject &shortcuts) {
                Preferences::defaults().setObject(QLatin1String(SettingsKey::shortcuts), shortcuts.toVariantMap());
            }};
}

void ShortcutSettings::postMappingsChanged()
{
    NotificationCenter::defaultCenter().post(QLatin1String(KeyboardSetup::mappingsChangedNotification));
}
