#include "MAIN/AppDelegate/ExampleHost.h"

#include "MAIN/AppDelegate/UserDefaultsSettingsStore.h"
#include "MAIN/preferences/settings/Preferences.h"
#include "MAIN/windows/services/Alerts.h"
#include "Vivantry/runtime/ExampleAlertSink.h"
#include "Vivantry/runtime/ExampleSettingsReader.h"

#include <QApplication>

namespace {

class PreferencesExampleSettings final : public ExampleSettingsReader
{
public:
    QString emulatedMacOSVersion() const override { return Preferences::emulatedMacOSVersion(); }
    bool boolForKey(const QString &key) const override { return Preferences::defaults().boolForKey(key); }
};

class ApplicationAlertSink final : public ExampleAlertSink
{
public:
    void show(const Alert &alert, std::function<void()> dismissed) override
    {
        ::showAlert(QApplication::activeWindow(), alert.informativeText, alert.messageText, alert.buttonTitles,
                    AlertStyle::warning, std::nullopt, [dismissed](int, bool) {
                        if (dismissed)
                            dismissed();
                    });
    }
};

} // namespace

void installExampleHost()
{
    static const PreferencesExampleSettings settings;
    static ApplicationAlertSink alerts;
    static UserDefaultsSettingsStore storage;
    ExampleSettingsReader::setCurrent(&settings);
    ExampleAlertSink::setCurrent(&alerts);
    sui::setStandardSettingsStore(&storage);
}
