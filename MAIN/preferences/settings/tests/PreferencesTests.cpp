#include "MAIN/preferences/settings/Preferences.h"

#include "MAIN/model/FilterManager.h"
#include "MAIN/windows/services/NotificationCenter.h"
#include "Trestle/MagicWand.h"
#include "testsupport/QtPrinters.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets settings of its own, read afresh as after a restart.
class PreferencesTest : public testing::Test
{
protected:
    void SetUp() override { restart(); }
    void TearDown() override { Preferences::setDefaults(nullptr); }

    void restart()
    {
        m_defaults = std::make_unique<UserDefaults>(m_dir.filePath("settings.json"));
        Preferences::setDefaults(m_defaults.get());
    }
    UserDefaults &stored() { return *m_defaults; }

    QTemporaryDir m_dir;
    std::unique_ptr<UserDefaults> m_defaults;
};

} // namespace

TEST_F(PreferencesTest, DefaultsOfAnEmptyStore)
{
    EXPECT_FALSE(Preferences::darkMode());
    EXPECT_FALSE(Preferences::menuBarPopoverColorSchemeDark());
    EXPECT_FALSE(Preferences::lastLaunchedVersion());
    EXPECT_EQ(Preferences::cardMargins(), (DocMargins{20, 10, 10, 10}));
    EXPECT_EQ(Preferences::canvasMargins(), (DocMargins{20, 0, 20, 20}));
    EXPECT_DOUBLE_EQ(Preferences::platformIndicatorSeparation(), 5.0);
    EXPECT_DOUBLE_EQ(Preferences::textZoomLevel(), 1.0);
    EXPECT_EQ(Preferences::menuBarPopoverNavigateBehavior(), 2);
    EXPECT_TRUE(Preferences::activeTabs().isEmpty());
    EXPECT_EQ(Preferences::emulatedMacOSVersion(), "13.0");
    const trestle::ContentKey builtIn = trestle::MagicWand::builtInCipherKeyAndIV();
    EXPECT_EQ(Preferences::contentKey().key, builtIn.key);
    EXPECT_EQ(Preferences::contentKey().iv, builtIn.iv);
    for (bool value : {Preferences::applicationRunning(), Preferences::developmentMenuEnabled(),
                       Preferences::filteredLinkWarning(), Preferences::emphasizeFindIndicator(),
                       Preferences::excludeCollapsedCardsFromFind(), Preferences::disableTabOpeningAtLaunch(),
                       Preferences::dontAskConfirmationToReopenTabs(), Preferences::inverseCopyBehavior(),
                       Preferences::liveExamplesOff(), Preferences::canvasDrawLine(), Preferences::cardDrawBorder(),
                       Preferences::cardHideShadow(), Preferences::cardHideAvailability(),
                       Preferences::cardHideUnavailablePlatforms(), Preferences::cardHideBookmarkIndicators(),
                       Preferences::menuBarPopoverDisabled()})
        EXPECT_FALSE(value);
}

TEST_F(PreferencesTest, ValuesSurviveARestart)
{
    EXPECT_TRUE(Preferences::setTextZoomLevel(1.5));
    EXPECT_TRUE(Preferences::setCardDrawBorder(true));
    EXPECT_TRUE(Preferences::setLastLaunchedVersion(QString("2.1")));
    EXPECT_TRUE(Preferences::setDarkMode(false));
    EXPECT_TRUE(Preferences::setCardMargins({1, 2, 3, 4}));
    EXPECT_TRUE(Preferences::setActiveTabs({{"0", 2}, {"1", 0}}));
    EXPECT_TRUE(Preferences::setMenuBarPopoverNavigateBehavior(0));
    FlagConfiguration flags;
    flags.show = true;
    flags.op_macOS = ComparisonOperator::greater;
    flags.version_macOS = "13.0";
    EXPECT_TRUE(Preferences::setFlagConfiguration(flags));

    restart();
    EXPECT_DOUBLE_EQ(Preferences::textZoomLevel(), 1.5);
    EXPECT_TRUE(Preferences::cardDrawBorder());
    EXPECT_EQ(Preferences::lastLaunchedVersion(), "2.1");
    EXPECT_EQ(Preferences::darkMode(), false);
    EXPECT_EQ(Preferences::cardMargins(), (DocMargins{1, 2, 3, 4}));
    EXPECT_EQ(Preferences::activeTabs(), (QMap<QString, qint64>{{"0", 2}, {"1", 0}}));
    EXPECT_EQ(Preferences::menuBarPopoverNavigateBehavior(), 0);
    EXPECT_EQ(stored().object(SettingsKey::menuBarPopoverNavigateBehavior).toInt(), 1);
    EXPECT_EQ(Preferences::flagConfiguration([] { return KnownVersions(); }), flags);
}

TEST_F(PreferencesTest, ValuesAreReadOnceAndKept)
{
    EXPECT_FALSE(Preferences::cardHideShadow());
    stored().setObject(SettingsKey::cardHideShadow, true); // written behind the property's back
    EXPECT_FALSE(Preferences::cardHideShadow());
}

TEST_F(PreferencesTest, MistypedValuesReadAsDefaults)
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
    EXPECT_EQ(Preferences::canvasMargins(), Preferences::defaultCanvasMargins);
    EXPECT_EQ(Preferences::cardMargins(), Preferences::defaultCardMargins);
    EXPECT_TRUE(Preferences::activeTabs().isEmpty());
    EXPECT_FALSE(Preferences::darkMode());
    EXPECT_DOUBLE_EQ(Preferences::textZoomLevel(), 1.0);
    EXPECT_DOUBLE_EQ(Preferences::platformIndicatorSeparation(), 5.0);
    EXPECT_EQ(Preferences::emulatedMacOSVersion(), "13.0");
    EXPECT_EQ(Preferences::contentKey().key, trestle::MagicWand::builtInCipherKeyAndIV().key);

    struct Case
    {
        QVariant stored;
        int index;
    };
    for (const Case &c : {Case{0, 2}, Case{5, 2}, Case{"1", 2}, Case{1, 0}, Case{4, 3}, Case{2.0, 1}}) {
        stored().setObject(SettingsKey::menuBarPopoverNavigateBehavior, c.stored);
        restart();
        EXPECT_EQ(Preferences::menuBarPopoverNavigateBehavior(), c.index) << c.stored.toString().toStdString();
    }
}

TEST_F(PreferencesTest, SettersPostTheirNotifications)
{
    QStringList posted;
    std::vector<NotificationToken> tokens;
    for (const char *name : {Preferences::generalPrefsChangedNotification, Preferences::flagVisibilityChangedNotification,
                             Preferences::preferencesChangedNotification, Preferences::fontSizeChangedNotification,
                             Preferences::appearanceChangedNotification, Preferences::popoverAppearanceChangedNotification,
                             Preferences::liveExamplesChangedNotification, Preferences::popoverDisabledChangedNotification})
        tokens.push_back(NotificationCenter::defaultCenter().observe(name, [&](const Notification &n) {
            posted << n.name;
            EXPECT_FALSE(n.object.isValid());
            EXPECT_TRUE(n.userInfo.isEmpty());
        }));

    struct Case
    {
        std::function<void()> set;
        QStringList expected;
    };
    // The order matters where there are two: the live examples are rebuilt before the
    // general settings' observers run.
    const Case cases[] = {
        {[] { Preferences::setLiveExamplesOff(true); }, {"LiveExamplesChanged", "generalPrefsChanged"}},
        {[] { Preferences::setFlagConfiguration(FlagConfiguration()); }, {"FlagVisibilityChanged"}},
        {[] { Preferences::setDarkMode(true); }, {"PreferencesChanged", "AppearanceChanged"}},
        {[] { Preferences::setCardHideAvailability(true); }, {"PreferencesChanged"}},
        {[] { Preferences::setCardHideUnavailablePlatforms(true); }, {"PreferencesChanged"}},
        {[] { Preferences::setTextZoomLevel(2); }, {"FontSizeChanged"}},
        {[] { Preferences::setCardDrawBorder(true); }, {}},
        {[] { Preferences::setCanvasMargins({}); }, {}},
        {[] { Preferences::setMenuBarPopoverDisabled(true); }, {"MenuBarPopoverDisabledChanged"}},
        {[] { Preferences::setMenuBarPopoverColorSchemeDark(false); }, {"PopoverAppearanceChanged"}},
    };
    for (const Case &c : cases) {
        posted.clear();
        c.set();
        EXPECT_EQ(posted, c.expected);
    }
}

TEST_F(PreferencesTest, PopoverFilterIsLookedUpByItsId)
{
    const FilterManager filters(std::nullopt, false);
    EXPECT_FALSE(Preferences::menuBarPopoverFilter(filters));
    ASSERT_TRUE(Preferences::setMenuBarPopoverFilter(filters.filterWithId(3)));
    EXPECT_EQ(stored().object(SettingsKey::menuBarPopoverFilterId).toLongLong(), 3);
    restart();
    ASSERT_TRUE(Preferences::menuBarPopoverFilter(filters));
    EXPECT_EQ(Preferences::menuBarPopoverFilter(filters)->name(), "WWDC '21");

    stored().setObject(SettingsKey::menuBarPopoverFilterId, 99); // a deleted filter
    restart();
    EXPECT_FALSE(Preferences::menuBarPopoverFilter(filters));
    Preferences::setMenuBarPopoverFilter(nullptr);
    EXPECT_FALSE(stored().contains(SettingsKey::menuBarPopoverFilterId));
}

TEST_F(PreferencesTest, OptionalSettingsRemoveTheirKeyWhenCleared)
{
    Preferences::setDarkMode(true);
    Preferences::setMenuBarPopoverColorSchemeDark(true);
    Preferences::setLastLaunchedVersion(QString("1"));
    EXPECT_TRUE(stored().contains(SettingsKey::darkMode));
    Preferences::setDarkMode(std::nullopt);
    Preferences::setMenuBarPopoverColorSchemeDark(std::nullopt);
    Preferences::setLastLaunchedVersion(std::nullopt);
    EXPECT_FALSE(stored().contains(SettingsKey::darkMode));
    EXPECT_FALSE(stored().contains(SettingsKey::menuBarPopoverColorSchemeDark));
    EXPECT_FALSE(stored().contains(SettingsKey::lastLaunchedVersion));
    EXPECT_FALSE(Preferences::darkMode());
}

TEST_F(PreferencesTest, ContentKeyFromTheSettingsReachesTheCipher)
{
    const trestle::ContentKey custom{QByteArray(32, 'k'), QByteArray(16, 'v')};
    EXPECT_TRUE(Preferences::setContentKey(custom));
    restart();
    Preferences::installContentKeySource();
    EXPECT_EQ(trestle::MagicWand::contentKeyAndIV().key, custom.key);
    EXPECT_EQ(trestle::MagicWand::contentKeyAndIV().iv, custom.iv);
    const QByteArray secret = trestle::MagicWand::encryptContent("text");
    EXPECT_EQ(trestle::MagicWand(custom).decipher(secret), "text");
    trestle::MagicWand::setContentKeySource(nullptr);
}
