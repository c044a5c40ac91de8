#pragma once

#include "Sui/DataFlow.h"

// The examples' AppStorage on the application's settings file (UserDefaults::standard()): every write and
// removal made through it tells the views that show the key.
class UserDefaultsSettingsStore final : public sui::SettingsStore {
public:
    QVariant value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;
    void removeValue(const QString &key) override;
};
