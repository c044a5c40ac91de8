#include "MAIN/model/FlagConfiguration.h"
#include "MAIN/settings/shortcuts/GlobalHotKeys.h"
#include "MAIN/settings/shortcuts/KeyboardSetup.h"
#include "MAIN/preferences/panes/PrefAppearanceController.h"
#include "MAIN/preferences/panes/PrefGeneralController.h"
#include "MAIN/preferences/panes/PrefMenuBarController.h"
#include "MAIN/preferences/panes/PreferencePaneActions.h"
#include "MAIN/preferences/panes/PreferencesWindow.h"
#include "MAIN/settings/Settings.h"
#include "MAIN/services/NotificationCenter.h"
#include "MAIN/services/tests/RecordingAlertPresenter.h"
#include "testsupport/QtPrinters.h"
#include "Trestle/DarkModeState.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace quillmark {

namespace {

using Operator = ComparisonOperator;

// Settings of their own, and a record of what the panes asked of the windows.
class PreferencePanes : public ::testing::Test {
protected:
    void SetUp() override
    {
        defaults = std::make_unique<UserDefaults>(dir.filePath(QStringLiteral("settings.json")), alerts);
        settings = std::make_unique<Settings>(*defaults, notifications);
        const std::pair<const char *, QString> announced[] = {
            {Settings::appearanceChangedNotification, QStringLiteral("applyAppearance")},
            {Settings::popoverAppearanceChangedNotification, QStringLiteral("applyPopoverAppearance")},
            {Settings::liveExamplesChangedNotification, QStringLiteral("liveExamplesChanged")},
            {Settings::popoverDisabledChangedNotification, QStringLiteral("updateStatusItem")}};
        for (const auto &entry : announced)
            observers.push_back(
                notifications.observe(QLatin1String(entry.first), [this, call = entry.second](const Notification &) { calls << call; }));
        actions = {[this](bool) { calls << QStringLiteral("refreshAllCanvases"); },
                   {},
                   [this] { calls << QStringLiteral("excludeCollapsedCardsChanged"); },
                   [this] { calls << QStringLiteral("relayoutAllCanvases"); }};
    }

    void TearDown() override { observers.clear(); }

    bool stored(const char *key) const { return defaults->contains(QLatin1String(key)); }
    QVariant storedValue(const char *key) const { return defaults->object(QLatin1String(key)); }

    QTemporaryDir dir;
    NotificationCenter notifications;
    RecordingAlertPresenter alerts;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<Settings> settings;
    const trestle::DarkModeState appearance{};
    QStringList calls;
    std::vector<NotificationToken> observers;
    PreferencePaneActions actions;
};

const KnownVersions versions{
    {Platform::macOS, {"10.15", "11.0", "13.0"}}, {Platform::iOS, {"13.0", "16.1"}}, {Platform::tvOS, {"13.0"}}, {Platform::watchOS, {}}};

bool drawnGrey(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText) == label->parentWidget()->palette().color(QPalette::Disabled, QPalette::WindowText);
}

TEST_F(PreferencePanes, GeneralFlagControlsFollowTheFlagSettings)
{
    PrefGeneralController pane(*settings, versions, appearance, actions);
    for (Platform platform : PrefGeneralController::platformOrder) {
        EXPECT_FALSE(pane.operatorPopup(platform)->isEnabled());
        EXPECT_FALSE(pane.versionPopup(platform)->isEnabled());
        EXPECT_TRUE(drawnGrey(pane.platformLabel(platform)));
    }
    EXPECT_EQ(pane.versionPopup(Platform::macOS)->count(), 3);
    EXPECT_EQ(pane.operatorPopup(Platform::macOS)->itemText(1), QStringLiteral("<"));

    FlagConfiguration flags = FlagConfiguration::defaultConfiguration(versions);
    flags.show = true;
    flags.op_iOS = Operator::ignore;
    flags.version_macOS = QStringLiteral("9.9"); // not in the list
    settings->setFlagConfiguration(flags); // the pane follows the notification
    EXPECT_TRUE(pane.checkboxShowFlag()->isChecked());
    EXPECT_TRUE(pane.operatorPopup(Platform::iOS)->isEnabled());
    EXPECT_FALSE(pane.versionPopup(Platform::iOS)->isEnabled());
    EXPECT_TRUE(pane.versionPopup(Platform::tvOS)->isEnabled());
    EXPECT_FALSE(drawnGrey(pane.platformLabel(Platform::iOS)));
    EXPECT_EQ(pane.versionPopup(Platform::macOS)->currentIndex(), -1);

    pane.updateConfiguration();
    const FlagConfiguration written = FlagConfiguration::fromDictionary(storedValue(SettingsKey::flagConfiguration).toMap());
    EXPECT_EQ(written.version_macOS, QString());
    EXPECT_EQ(written.op_iOS, Operator::ignore);
    EXPECT_EQ(written.version_tvOS, QStringLiteral("13.0"));
}

TEST_F(PreferencePanes, GeneralFlagTheLatestVersionsSwitchesFlagsOn)
{
    PrefGeneralController pane(*settings, versions, appearance, actions);
    int notified = 0;
    const NotificationToken token =
        notifications.observe(QLatin1String(Settings::flagVisibilityChangedNotification), [&](const Notification &) { ++notified; });
    pane.resetToLatestVersions();
    EXPECT_EQ(notified, 1);
    const FlagConfiguration flags = settings->flagConfiguration([] { return versions; });
    EXPECT_TRUE(flags.show);
    EXPECT_EQ(flags.op_macOS, Operator::greater_or_equal);
    EXPECT_EQ(flags.version_macOS, QStringLiteral("13.0"));
    EXPECT_EQ(flags.version_iOS, QStringLiteral("16.1"));
    EXPECT_EQ(flags.version_watchOS, QString());
    EXPECT_EQ(pane.operatorPopup(Platform::iOS)->currentText(), QString::fromUtf8("\u2265"));
    EXPECT_EQ(pane.versionPopup(Platform::iOS)->currentText(), QStringLiteral("16.1"));
}

TEST_F(PreferencePanes, GeneralCheckBoxesStoreTheirSettings)
{
    PrefGeneralController pane(*settings, versions, appearance, actions);
    pane.checkboxReopenTabs()->click();
    EXPECT_TRUE(settings->disableTabOpeningAtLaunch());
    pane.checkboxEmphasizeIndicator()->click();
    EXPECT_TRUE(settings->emphasizeFindIndicator());
    pane.checkboxLiveExamples()->click();
    EXPECT_TRUE(settings->liveExamplesOff());
    pane.checkboxExcludeCollapsed()->click();
    EXPECT_TRUE(settings->excludeCollapsedCardsFromFind());
    pane.radioCopyAsRich()->click();
    EXPECT_TRUE(settings->inverseCopyBehavior());
    EXPECT_EQ(calls, (QStringList{"liveExamplesChanged", "excludeCollapsedCardsChanged"}));
    for (const char *key : {SettingsKey::disableTabOpeningAtLaunch, SettingsKey::emphasizeFindIndicator, SettingsKey::liveExamplesOff,
                            SettingsKey::excludeCollapsedCardsFromFind, SettingsKey::inverseCopyBehavior})
        EXPECT_TRUE(storedValue(key).toBool()) << key;

    // Changed elsewhere (the View menu), the pane follows.
    settings->setLiveExamplesOff(false);
    EXPECT_TRUE(pane.checkboxLiveExamples()->isChecked());
}

TEST_F(PreferencePanes, AppearanceFontOptionForATextSizeFactor)
{
    const struct {
        double factor;
        int index;
        int option;
    } cases[] = {{1.0, 5, 100},
                 {1.05, 5, 100},
                 {2.0, 15, 200},
                 {0.5, 0, 50},
                 {1.37, 8, 130},
                 {0.4, 0, 50},
                 {7.0, 15, 200},
                 {INFINITY, 15, 200},
                 {-INFINITY, 0, 50},
                 {NAN, 5, 100},
                 {0.5 + 0.1 + 0.1 + 0.1, 3, 80},
                 {0.6000000000000001, 1, 60},
                 {1.2000000000000002, 7, 120}};
    for (const auto &c : cases)
        EXPECT_EQ(PrefAppearanceController::fontOptionIndex(c.factor), std::make_pair(c.index, c.option)) << c.factor;
}

TEST_F(PreferencePanes, AppearanceTextSizeAndColourScheme)
{
    settings->setDarkMode(true);
    calls.clear();
    PrefAppearanceController pane(*settings, actions);
    EXPECT_TRUE(pane.radioColorSchemeDark()->isChecked());

    pane.popupFontSize()->setCurrentIndex(10);
    pane.actionUpdateFontSize();
    EXPECT_DOUBLE_EQ(settings->textZoomLevel(), 1.5);
    EXPECT_EQ(pane.popupFontSize()->currentText(), QStringLiteral("150 %"));

    pane.radioColorSchemeAuto()->click();
    EXPECT_FALSE(settings->darkMode());
    EXPECT_FALSE(stored(SettingsKey::darkMode));
    EXPECT_TRUE(pane.radioColorSchemeAuto()->isChecked());
    EXPECT_EQ(calls, QStringList{"applyAppearance"});
}

// Escape closes one thing: an open list first, the window with the next press.
TEST_F(PreferencePanes, EscapeClosesTheOpenTextSizeListBeforeTheWindow)
{
    PreferencesWindow window;
    auto *pane = new PrefAppearanceController(*settings, actions);
    window.addPane(QStringLiteral("Appearance"), QIcon(), pane);
    window.show();
    QApplication::setActiveWindow(&window);
    QComboBox *sizes = pane->popupFontSize();
    sizes->setFocus();
    sizes->showPopup();
    ASSERT_TRUE(QApplication::activePopupWidget());

    QTest::keyClick(sizes->view(), Qt::Key_Escape);
    EXPECT_FALSE(QApplication::activePopupWidget());
    EXPECT_TRUE(window.isVisible());

    QTest::keyClick(sizes, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(PreferencePanes, AppearanceMarginsIndicatorsAndReset)
{
    PrefAppearanceController pane(*settings, actions);
    EXPECT_EQ(pane.innerLabel(PrefAppearanceController::top)->text(), QStringLiteral("top 20"));
    EXPECT_EQ(pane.outerLabel(PrefAppearanceController::bottom)->text(), QStringLiteral("bottom 0"));
    EXPECT_EQ(pane.labelAvailabilityIndicatorSeparation()->text(), QStringLiteral("5"));

    pane.innerSlider(PrefAppearanceController::top)->setValue(12);
    EXPECT_EQ(settings->cardMargins(), (DocMargins{12, 10, 10, 10}));
    EXPECT_EQ(storedValue(SettingsKey::cardMargins).toMap().value(QStringLiteral("top")).toDouble(), 12.0);
    EXPECT_EQ(pane.innerLabel(PrefAppearanceController::top)->text(), QStringLiteral("top 12"));
    EXPECT_EQ(calls, QStringList{"refreshAllCanvases"});

    pane.checkboxDrawBorder()->click();
    pane.checkboxDrawShadow()->click();
    EXPECT_TRUE(settings->cardDrawBorder());
    EXPECT_TRUE(settings->cardHideShadow());

    pane.checkboxShowSDKs()->click();
    EXPECT_TRUE(settings->cardHideAvailability());
    EXPECT_FALSE(pane.checkboxHideUnavailablePlatforms()->isEnabled());
    EXPECT_FALSE(pane.sliderAvailabilityIndicatorSeparation()->isEnabled());
    EXPECT_TRUE(drawnGrey(pane.labelAvailabilityIndicatorSeparation()));
    EXPECT_TRUE(drawnGrey(pane.labelAvailabilityIndicatorSeparationTitle()));

    pane.outerSlider(PrefAppearanceController::leading)->setValue(40);
    pane.sliderAvailabilityIndicatorSeparation()->setValue(9);
    calls.clear();
    pane.resetValues();
    EXPECT_EQ(settings->canvasMargins(), (DocMargins{20, 0, 20, 20}));
    EXPECT_EQ(settings->cardMargins(), (DocMargins{20, 10, 10, 10}));
    EXPECT_DOUBLE_EQ(settings->platformIndicatorSeparation(), 5.0);
    EXPECT_EQ(pane.outerLabel(PrefAppearanceController::leading)->text(), QStringLiteral("leading 20"));
    EXPECT_TRUE(pane.checkboxDrawBorder()->isChecked());
    EXPECT_FALSE(pane.checkboxDrawShadow()->isChecked());
    EXPECT_EQ(calls, QStringList{"relayoutAllCanvases"});
}

TEST_F(PreferencePanes, MenuBarPaneStoresItsSettingsAndSaysWhyTheHotKeyIsOff)
{
    GlobalHotKeys hotKeys;
    KeyboardSetup setup(KeyboardSetup::Storage{}, hotKeys);
    PrefMenuBarController pane(*settings, setup);
    EXPECT_TRUE(pane.radioColorFollowSystem()->isChecked());
    EXPECT_TRUE(pane.checkboxMenuBarEnabled()->isChecked());
    EXPECT_EQ(pane.popupBehavior()->currentData().toInt(), 3);
    EXPECT_EQ(pane.labelBehavior()->text(), PrefMenuBarController::behaviorText(2));

    pane.popupBehavior()->setCurrentIndex(0);
    pane.changeBehavior();
    EXPECT_EQ(storedValue(SettingsKey::menuBarPopoverNavigateBehavior).toInt(), 1);
    EXPECT_EQ(pane.labelBehavior()->text(), PrefMenuBarController::behaviorText(0));

    pane.checkboxMenuBarEnabled()->click();
    EXPECT_TRUE(storedValue(SettingsKey::menuBarPopoverDisabled).toBool());
    pane.radioColorDark()->click();
    EXPECT_EQ(settings->menuBarPopoverColorSchemeDark(), true);
    pane.radioColorFollowSystem()->click();
    EXPECT_FALSE(stored(SettingsKey::menuBarPopoverColorSchemeDark));
    pane.changedColorScheme(nullptr);
    EXPECT_EQ(calls, (QStringList{"updateStatusItem", "applyPopoverAppearance", "applyPopoverAppearance"}));

    // These tests run on no X11 display: no global hot key, and the pane says so.
    EXPECT_TRUE(pane.labelHotKey()->text().contains(QStringLiteral("does not work")));
}

} // namespace

} // namespace quillmark
