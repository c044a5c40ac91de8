#pragma once

#include "Sui/state/DataFlow.h"

namespace quillmark {

class UserDefaults;

// The examples' AppStorage on the application's settings file: every write and removal made
// through it tells the views that show the key.
class UserDefaultsSettingsStore final : public sui::SettingsStore {
public:
    // The settings outlive the store.
    explicit UserDefaultsSettingsStore(UserDefaults &settings) : m_settings(settings) {}

    QVariant value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;
    void removeValue(const QString &key) override;

private:
    UserDefaults &m_settings;
};

} // namespace quillmark
