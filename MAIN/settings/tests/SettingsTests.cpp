#include "MAIN/settings/Settings.h"
#include "MAIN/settings/TextZoom.h"

#include "MAIN/model/FilterManager.h"
#include "MAIN/services/NotificationCenter.h"
#include "MAIN/services/tests/RecordingAlertPresenter.h"
#include "Trestle/MagicWand.h"
#include "testsupport/QtPrinters.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace quillmark {

namespace {

// Each test gets settings of its own, read afresh as after a restart.
class SettingsTest : public testing::Test {
protected:
    void SetUp() override { restart(); }

    void restart()
    {
        m_settings.reset();
        m_defaults = std::make_unique<UserDefaults>(m_dir.filePath("settings.json"), m_alerts);
        m_settings = std::make_unique<Settings>(*m_defaults, m_notifications);
    }
    UserDefaults &stored() { return *m_defaults; }
    Settings &settings() { return *m_settings; }

    QTemporaryDir m_dir;
    NotificationCenter m_notifications;
    RecordingAlertPresenter m_alerts;
    std::unique_ptr<UserDefaults> m_defaults;
    std::unique_ptr<Settings> m_settings;
};

} // namespace

TEST_F(SettingsTest, DefaultsOfAnEmptyStore)
{
    EXPECT_FALSE(settings().darkMode());
    EXPECT_FALSE(settings().menuBarPopoverColorSchemeDark());
    EXPECT_FALSE(settings().lastLaunchedVersion());
    EXPECT_EQ(settings().cardMargins(), (DocMargins{20, 10, 10, 10}));
    EXPECT_EQ(settings().canvasMargins(), (DocMargins{20, 0, 20, 20}));
    EXPECT_DOUBLE_EQ(settings().platformIndicatorSeparation(), 5.0);
    EXPECT_DOUBLE_EQ(settings().textZoomLevel(), 1.0);
    EXPECT_EQ(settings().menuBarPopoverNavigateBehavior(), 2);
    EXPECT_TRUE(settings().activeTabs().isEmpty());
    EXPECT_EQ(settings().emulatedMacOSVersion(), "13.0");
    const trestle::ContentKey builtIn = trestle::MagicWand::builtInCipherKeyAndIV();
    EXPECT_EQ(settings().contentKey().key, builtIn.key);
    EXPECT_EQ(settings().contentKey().iv, builtIn.iv);
    for (bool value :
         {settings().applicationRunning(), settings().developmentMenuEnabled(), settings().filteredLinkWarning(),
          settings().emphasizeFindIndicator(), settings().excludeCollapsedCardsFromFind(), settings().disableTabOpeningAtLaunch(),
          settings().dontAskConfirmationToReopenTabs(), settings().inverseCopyBehavior(), settings().liveExamplesOff(),
          settings().canvasDrawLine(), settings().cardDrawBorder(), settings().cardHideShadow(), settings().cardHideAvailability(),
          settings().cardHideUnavailablePlatforms(), settings().cardHideBookmarkIndicators(), settings().menuBarPopoverDisabled()})
        EXPECT_FALSE(value);
}

TEST_F(SettingsTest, ValuesSurviveARestart)
{
    EXPECT_TRUE(settings().setTextZoomLevel(1.5));
    EXPECT_TRUE(settings().setCardDrawBorder(true));
    EXPECT_TRUE(settings().setLastLaunchedVersion(QString("2.1")));
    EXPECT_TRUE(settings().setDarkMode(false));
    EXPECT_TRUE(settings().setCardMargins({1, 2, 3, 4}));
    EXPECT_TRUE(settings().setActiveTabs({{"0", 2}, {"1", 0}}));
    EXPECT_TRUE(settings().setMenuBarPopoverNavigateBehavior(0));
    FlagConfiguration flags;
    flags.show = true;
    flags.op_macOS = ComparisonOperator::greater;
    flags.version_macOS = "13.0";
    EXPECT_TRUE(settings().setFlagConfiguration(flags));

    restart();
    EXPECT_DOUBLE_EQ(settings().textZoomLevel(), 1.5);
    EXPECT_TRUE(settings().cardDrawBorder());
    EXPECT_EQ(settings().lastLaunchedVersion(), "2.1");
    EXPECT_EQ(settings().darkMode(), false);
    EXPECT_EQ(settings().cardMargins(), (DocMargins{1, 2, 3, 4}));
    EXPECT_EQ(settings().activeTabs(), (QMap<QString, qint64>{{"0", 2}, {"1", 0}}));
    EXPECT_EQ(settings().menuBarPopoverNavigateBehavior(), 0);
    EXPECT_EQ(stored().object(SettingsKey::menuBarPopoverNavigateBehavior).toInt(), 1);
    EXPECT_EQ(settings().flagConfiguration([] { return KnownVersions(); }), flags);
}

TEST_F(SettingsTest, ValuesAreReadOnceAndKept)
{
    EXPECT_FALSE(settings().cardHideShadow());
    stored().setObject(SettingsKey::cardHideShadow, true); // written behind the property's back
    EXPECT_FALSE(settings().cardHideShadow());
}

TEST_F(SettingsTest, MistypedValuesReadAsDefaults)
{
    stored().setObject(SettingsKey::canvasMargins, QVariantMap{{"top", 1}, {"bottom", 2}, {"leading", 3}});
    stored().setObject(SettingsKey::cardMargins, QVariantMap{{"top", 1}, {"bottom", 2}, {"leading", 3}, {"trailing", "4"}});
    stored().setObject(SettingsKey::activeTabs, QVariantMap{{"0", 1}, {"1", "two"}});
    stored().setObject(SettingsKey::darkMode, "yes");
    stored().setObject(SettingsKey::textZoomLevel, "2");
    stored().setObject(SettingsKey::platformIndicatorSeparation, true);
    stored().setObject(SettingsKey::emulatedMacOSVersion, 14);
    stored().setObject(SettingsKey::contentCipherKey, "c2hvcnQ="); // too short: the built-in pair stays
    restart();
    EXPECT_EQ(settings().canvasMargins(), settings().defaultCanvasMargins);
    EXPECT_EQ(settings().cardMargins(), settings().defaultCardMargins);
    EXPECT_TRUE(settings().activeTabs().isEmpty());
    EXPECT_FALSE(settings().darkMode());
    EXPECT_DOUBLE_EQ(settings().textZoomLevel(), 1.0);
    EXPECT_DOUBLE_EQ(settings().platformIndicatorSeparation(), 5.0);
    EXPECT_EQ(settings().emulatedMacOSVersion(), "13.0");
    EXPECT_EQ(settings().contentKey().key, trestle::MagicWand::builtInCipherKeyAndIV().key);

    struct Case {
        QVariant stored;
        int index;
    };
    for (const Case &c : {Case{0, 2}, Case{5, 2}, Case{"1", 2}, Case{1, 0}, Case{4, 3}, Case{2.0, 1}}) {
        stored().setObject(SettingsKey::menuBarPopoverNavigateBehavior, c.stored);
        restart();
        EXPECT_EQ(settings().menuBarPopoverNavigateBehavior(), c.index) << c.stored.toString().toStdString();
    }
}

TEST(TextZoom, levelsStayWithinTheirLimits)
{
    EXPECT_EQ(TextZoom::clampedLevel(2.0000000000000009), 2.0);
    EXPECT_EQ(TextZoom::clampedLevel(0.49999999999999994), 0.5);
    EXPECT_EQ(TextZoom::clampedLevel(1.3), 1.3);
    EXPECT_EQ(TextZoom::clampedLevel(std::nan("")), 1.0);
}

// A number read from the file stays within what its control offers: margins of 0 to 60 points, an
// indicator separation of 0 to 20, a text size of 0.5 to 2.0; a page is never laid out with more.
TEST_F(SettingsTest, NumbersFromTheFileStayWithinTheirControlsRange)
{
    const auto margins = [](double value) {
        return QVariantMap{{"top", value}, {"bottom", value}, {"leading", value}, {"trailing", value}};
    };
    struct Case {
        double stored;
        double margin;
        double separation;
        double zoom;
    };
    const Case cases[] = {
        {1e308, 60, 20, 2.0}, {-1e308, 0, 0, 0.5}, {-0.2, 0, 0, 0.5}, {12, 12, 12, 2.0}, {0.7, 0.7, 0.7, 0.7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        stored().setObject(SettingsKey::canvasMargins, margins(c.stored));
        stored().setObject(SettingsKey::cardMargins, margins(c.stored));
        stored().setObject(SettingsKey::platformIndicatorSeparation, c.stored);
        stored().setObject(SettingsKey::textZoomLevel, c.stored);
        restart();
        const DocMargins expected{c.margin, c.margin, c.margin, c.margin};
        EXPECT_EQ(settings().canvasMargins(), expected);
        EXPECT_EQ(settings().cardMargins(), expected);
        EXPECT_DOUBLE_EQ(settings().platformIndicatorSeparation(), c.separation);
        EXPECT_DOUBLE_EQ(settings().textZoomLevel(), c.zoom);
    }
}

TEST_F(SettingsTest, SettersPostTheirNotifications)
{
    QStringList posted;
    std::vector<NotificationToken> tokens;
    for (const char *name :
         {Settings::generalPrefsChangedNotification, Settings::flagVisibilityChangedNotification, Settings::preferencesChangedNotification,
          Settings::fontSizeChangedNotification, Settings::appearanceChangedNotification, Settings::popoverAppearanceChangedNotification,
          Settings::liveExamplesChangedNotification, Settings::popoverDisabledChangedNotification})
        tokens.push_back(m_notifications.observe(name, [&](const Notification &n) {
            posted << n.name;
            EXPECT_FALSE(n.object.isValid());
            EXPECT_TRUE(n.userInfo.isEmpty());
        }));

    struct Case {
        std::function<void(Settings &)> set;
        QStringList expected;
    };
    // The order matters where there are two: the live examples are rebuilt before the
    // general settings' observers run.
    const Case cases[] = {
        {[](Settings &s) { s.setLiveExamplesOff(true); }, {"LiveExamplesChanged", "generalPrefsChanged"}},
        {[](Settings &s) { s.setFlagConfiguration(FlagConfiguration()); }, {"FlagVisibilityChanged"}},
        {[](Settings &s) { s.setDarkMode(true); }, {"PreferencesChanged", "AppearanceChanged"}},
        {[](Settings &s) { s.setCardHideAvailability(true); }, {"PreferencesChanged"}},
        {[](Settings &s) { s.setCardHideUnavailablePlatforms(true); }, {"PreferencesChanged"}},
        {[](Settings &s) { s.setTextZoomLevel(2); }, {"FontSizeChanged"}},
        {[](Settings &s) { s.setCardDrawBorder(true); }, {}},
        {[](Settings &s) { s.setCanvasMargins({}); }, {}},
        {[](Settings &s) { s.setMenuBarPopoverDisabled(true); }, {"MenuBarPopoverDisabledChanged"}},
        {[](Settings &s) { s.setMenuBarPopoverColorSchemeDark(false); }, {"PopoverAppearanceChanged"}},
    };
    for (const Case &c : cases) {
        posted.clear();
        c.set(settings());
        EXPECT_EQ(posted, c.expected);
    }
}

TEST_F(SettingsTest, PopoverFilterIsLookedUpByItsId)
{
    const FilterManager filters(std::nullopt, false, m_notifications, m_alerts);
    EXPECT_FALSE(settings().menuBarPopoverFilter(filters));
    ASSERT_TRUE(settings().setMenuBarPopoverFilter(filters.filterWithId(3)));
    EXPECT_EQ(stored().object(SettingsKey::menuBarPopoverFilterId).toLongLong(), 3);
    restart();
    ASSERT_TRUE(settings().menuBarPopoverFilter(filters));
    EXPECT_EQ(settings().menuBarPopoverFilter(filters)->name(), "WWDC '21");

    stored().setObject(SettingsKey::menuBarPopoverFilterId, 99); // a deleted filter
    restart();
    EXPECT_FALSE(settings().menuBarPopoverFilter(filters));
    settings().setMenuBarPopoverFilter(nullptr);
    EXPECT_FALSE(stored().contains(SettingsKey::menuBarPopoverFilterId));
}

TEST_F(SettingsTest, OptionalSettingsRemoveTheirKeyWhenCleared)
{
    settings().setDarkMode(true);
    settings().setMenuBarPopoverColorSchemeDark(true);
    settings().setLastLaunchedVersion(QString("1"));
    EXPECT_TRUE(stored().contains(SettingsKey::darkMode));
    settings().setDarkMode(std::nullopt);
    settings().setMenuBarPopoverColorSchemeDark(std::nullopt);
    settings().setLastLaunchedVersion(std::nullopt);
    EXPECT_FALSE(stored().contains(SettingsKey::darkMode));
    EXPECT_FALSE(stored().contains(SettingsKey::menuBarPopoverColorSchemeDark));
    EXPECT_FALSE(stored().contains(SettingsKey::lastLaunchedVersion));
    EXPECT_FALSE(settings().darkMode());
}

TEST_F(SettingsTest, ContentKeyFromTheSettingsReachesTheCipher)
{
    const trestle::ContentKey custom{QByteArray(32, 'k'), QByteArray(16, 'v')};
    EXPECT_TRUE(settings().setContentKey(custom));
    restart();
    settings().installContentKeySource();
    EXPECT_EQ(trestle::MagicWand::contentKeyAndIV().key, custom.key);
    EXPECT_EQ(trestle::MagicWand::contentKeyAndIV().iv, custom.iv);
    const QByteArray secret = trestle::MagicWand::encryptContent("text");
    EXPECT_EQ(trestle::MagicWand(custom).decipher(secret), "text");
    m_settings.reset();
    EXPECT_EQ(trestle::MagicWand::contentKeyAndIV().key, trestle::MagicWand::builtInCipherKeyAndIV().key)
        << "settings that are gone hand the cipher no key";
}

} // namespace quillmark
