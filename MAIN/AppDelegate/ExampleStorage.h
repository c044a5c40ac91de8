#pragma once

#include <memory>

namespace quillmark {

class Settings;
class UserDefaultsSettingsStore;

// Keeps the examples' AppStorage in the application's settings file for as long as it lives.
// The application context makes one before the first page shows an example; the examples'
// other needs (settings, alerts, the desktop) come with the canvas's services, their host.
class ExampleStorage {
public:
    explicit ExampleStorage(Settings &settings);
    ~ExampleStorage();

    ExampleStorage(const ExampleStorage &) = delete;
    ExampleStorage &operator=(const ExampleStorage &) = delete;

private:
    std::unique_ptr<UserDefaultsSettingsStore> m_storage;
};

} // namespace quillmark
