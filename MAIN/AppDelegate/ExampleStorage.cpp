#include "MAIN/AppDelegate/ExampleStorage.h"

#include "MAIN/AppDelegate/UserDefaultsSettingsStore.h"
#include "MAIN/settings/Settings.h"

namespace quillmark {

ExampleStorage::ExampleStorage(Settings &settings) : m_storage(std::make_unique<UserDefaultsSettingsStore>(settings.defaults()))
{
    sui::setStandardSettingsStore(m_storage.get());
}

ExampleStorage::~ExampleStorage() { sui::setStandardSettingsStore(nullptr); }

} // namespace quillmark
