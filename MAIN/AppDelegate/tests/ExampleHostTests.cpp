#include "MAIN/AppDelegate/ExampleStorage.h"
#include "MAIN/canvas/CanvasServices.h"
#include "MAIN/stores/sidebar-search/tests/TestStores.h"
#include "Sui/state/DataFlow.h"
#include "Vivantry/runtime/OperatingSystemVersion.h"

#include <gtest/gtest.h>

using namespace vivantry;

namespace quillmark {

namespace {

// The examples run on the canvas's services, which read the application's settings and show its
// alerts through its presenter; while the storage lives, their AppStorage is kept in the settings file.
TEST(ExampleHost, HandsTheRuntimeTheApplicationsSettingsStorageAndAlerts)
{
    TestStores stores{QStringLiteral(QM_APPDELEGATE_FIXTURES)};
    Settings &settings = stores.settings();
    UserDefaults &defaults = stores.defaults();
    CanvasServices host(stores.stores());
    auto storage = std::make_unique<ExampleStorage>(settings);

    settings.setEmulatedMacOSVersion(QStringLiteral("12.0"));
    EXPECT_EQ(host.emulatedSystemVersion(), (OperatingSystemVersion{12, 0, 0}));
    defaults.setObject(QStringLiteral("InverseCopyBehavior"), true);
    EXPECT_TRUE(host.boolForKey(QStringLiteral("InverseCopyBehavior")));
    EXPECT_TRUE(host.boolForKey(host.copyFormatDefaultsKey())) << "the setting that swaps a snippet's copy formats";
    EXPECT_FALSE(host.boolForKey(QStringLiteral("???")));

    const QString key = QStringLiteral("ExampleHostTests.count");
    sui::standardSettingsStore().setValue(key, 5);
    EXPECT_EQ(defaults.object(key).toInt(), 5);
    sui::standardSettingsStore().removeValue(key);
    EXPECT_FALSE(defaults.object(key).isValid());

    const RecordingAlertPresenter &presenter = stores.alerts();
    int dismissals = 0;
    host.showAlert({QStringLiteral("File Not Found"), QStringLiteral("The file does not exist."), {QStringLiteral("Continue")}},
                   [&] { ++dismissals; });
    ASSERT_EQ(presenter.requests.size(), 1);
    EXPECT_EQ(presenter.requests[0].messageText, QStringLiteral("File Not Found"));
    EXPECT_EQ(presenter.requests[0].informativeText, QStringLiteral("The file does not exist."));
    EXPECT_EQ(presenter.requests[0].buttonTitles, QStringList{QStringLiteral("Continue")});
    EXPECT_EQ(presenter.requests[0].style, AlertStyle::warning);
    EXPECT_EQ(dismissals, 1);

    // Gone, it leaves the runtime its own storage.
    storage.reset();
    sui::standardSettingsStore().setValue(key, 6);
    EXPECT_FALSE(defaults.object(key).isValid());
    trestle::setResourceRoot(QString());
}

} // namespace

} // namespace quillmark
