#pragma once

#include "MAIN/model/FlagConfiguration.h"
#include "MAIN/model/TopicFilter.h"
#include "MAIN/preferences/settings/DocMargins.h"
#include "MAIN/preferences/settings/UserDefaults.h"
#include "Trestle/ContentKey.h"

#include <QMap>
#include <QString>

#include <functional>
#include <optional>

class FilterManager;

// The settings keys. Those without a Preferences property are read and written directly
// through UserDefaults by their one user.
namespace SettingsKey {
inline constexpr const char *darkMode = "DarkMode";
inline constexpr const char *lastLaunchedVersion = "LastLaunchedVersion";
inline constexpr const char *applicationRunning = "ApplicationRunning";
inline constexpr const char *developmentMenuEnabled = "DevelopmentMenuEnabled";
inline constexpr const char *filteredLinkWarning = "FilteredLinkWarning";
inline constexpr const char *emphasizeFindIndicator = "EmphasizeFindIndicator";
inline constexpr const char *excludeCollapsedCardsFromFind = "ExcludeCollapsedCardsFromFind";
inline constexpr const char *disableTabOpeningAtLaunch = "DisableTabOpeningAtLaunch";
inline constexpr const char *dontAskConfirmationToReopenTabs = "DontAskConfirmationToReopenTabs";
inline constexpr const char *inverseCopyBehavior = "InverseCopyBehavior";
inline constexpr const char *flagConfiguration = "FlagConfiguration";
inline constexpr const char *liveExamplesOff = "LiveExamplesOff";
inline constexpr const char *canvasDrawLine = "CanvasDrawLine";
inline constexpr const char *cardDrawBorder = "CardDrawBorder";
inline constexpr const char *cardHideShadow = "CardHideShadow";
inline constexpr const char *cardHideAvailability = "CardHideAvailability";
inline constexpr const char *cardHideUnavailablePlatforms = "CardHideUnavailablePlatforms";
inline constexpr const char *cardHideBookmarkIndicators = "CardHideBookmarkIndicators";
inline constexpr const char *platformIndicatorSeparation = "PlatformIndicatorSeparation";
inline constexpr const char *canvasMargins = "CanvasMargins";
inline constexpr const char *cardMargins = "CardMargins";
inline constexpr const char *textZoomLevel = "TextZoomLevel";
inline constexpr const char *activeTabs = "ActiveTabs";
inline constexpr const char *menuBarPopoverColorSchemeDark = "MenuBarPopoverColorSchemeDark";
inline constexpr const char *menuBarPopoverDisabled = "MenuBarPopoverDisabled";
inline constexpr const char *menuBarPopoverNavigateBehavior = "MenuBarPopoverNavigateBehavior";
inline constexpr const char *menuBarPopoverFilterId = "MenuBarPopoverFilterId";
inline constexpr const char *contentCipherKey = "ContentCipherKey";
inline constexpr const char *contentCipherIV = "ContentCipherIV";
inline constexpr const char *emulatedMacOSVersion = "EmulatedMacOSVersion";
// Direct keys.
inline constexpr const char *shortcuts = "Shortcuts";
inline constexpr const char *zoom = "zoom";
inline constexpr const char *developmentMode = "DevelopmentMode";
inline constexpr const char *playgroundWarningIgnore = "PlaygroundWarningIgnore";
inline constexpr const char *preloadBox = "PreloadBox";
inline constexpr const char *debugMode = "DebugMode";
} // namespace SettingsKey

// Typed access to the settings that several parts of the program share. Each getter reads
// its key on first use and keeps the value; each setter changes the kept value, writes it
// back (returning false when the settings file could not be written) and, for some keys,
// posts a notification through the default notification centre. GUI thread only.
class Preferences
{
public:
    Preferences() = delete;

    static constexpr const char *generalPrefsChangedNotification = "generalPrefsChanged";
    static constexpr const char *flagVisibilityChangedNotification = "FlagVisibilityChanged";
    static constexpr const char *preferencesChangedNotification = "PreferencesChanged";
    static constexpr const char *fontSizeChangedNotification = "FontSizeChanged";
    // Posted after darkMode, after preferencesChangedNotification.
    static constexpr const char *appearanceChangedNotification = "AppearanceChanged";
    // Posted after menuBarPopoverColorSchemeDark.
    static constexpr const char *popoverAppearanceChangedNotification = "PopoverAppearanceChanged";
    // Posted after liveExamplesOff, before generalPrefsChangedNotification: the View menu
    // item and the live examples follow before the rest of the general settings' observers.
    static constexpr const char *liveExamplesChangedNotification = "LiveExamplesChanged";
    // Posted after menuBarPopoverDisabled.
    static constexpr const char *popoverDisabledChangedNotification = "MenuBarPopoverDisabledChanged";

    static constexpr DocMargins defaultCanvasMargins{20, 0, 20, 20};
    static constexpr DocMargins defaultCardMargins{20, 10, 10, 10};

    // The store the properties read; nullptr means UserDefaults::standard(). Replacing it
    // forgets every kept value (tests use this to start over, as after a restart).
    static void setDefaults(UserDefaults *defaults);
    static UserDefaults &defaults();

    static std::optional<bool> darkMode();
    static bool setDarkMode(std::optional<bool> value);
    static std::optional<QString> lastLaunchedVersion();
    static bool setLastLaunchedVersion(const std::optional<QString> &value);
    static bool applicationRunning();
    static bool setApplicationRunning(bool value);
    static bool developmentMenuEnabled();
    static bool filteredLinkWarning();
    static bool setFilteredLinkWarning(bool value);
    static bool emphasizeFindIndicator();
    static bool setEmphasizeFindIndicator(bool value);
    static bool excludeCollapsedCardsFromFind();
    static bool setExcludeCollapsedCardsFromFind(bool value);
    static bool disableTabOpeningAtLaunch();
    static bool setDisableTabOpeningAtLaunch(bool value);
    static bool dontAskConfirmationToReopenTabs();
    static bool inverseCopyBehavior();
    static bool setInverseCopyBehavior(bool value);
    // No stored dictionary: the default configuration for the versions knownVersions gives
    // (asked only then).
    static FlagConfiguration flagConfiguration(const std::function<KnownVersions()> &knownVersions);
    static bool setFlagConfiguration(const FlagConfiguration &value);
    static bool liveExamplesOff();
    static bool setLiveExamplesOff(bool value);
    static bool canvasDrawLine();
    static bool setCanvasDrawLine(bool value);
    static bool cardDrawBorder();
    static bool setCardDrawBorder(bool value);
    static bool cardHideShadow();
    static bool setCardHideShadow(bool value);
    static bool cardHideAvailability();
    static bool setCardHideAvailability(bool value);
    static bool cardHideUnavailablePlatforms();
    static bool setCardHideUnavailablePlatforms(bool value);
    static bool cardHideBookmarkIndicators();
    static bool setCardHideBookmarkIndicators(bool value);
    static double platformIndicatorSeparation();
    static bool setPlatformIndicatorSeparation(double value);
    static DocMargins canvasMargins();
    static bool setCanvasMargins(const DocMargins &value);
    static DocMargins cardMargins();
    static bool setCardMargins(const DocMargins &value);
    // The text size factor of all cards; the text-size commands keep it within 0.5 to 2.0.
    static double textZoomLevel();
    static bool setTextZoomLevel(double value);
    // The selected tab of each tab group.
    static QMap<QString, qint64> activeTabs();
    static bool setActiveTabs(const QMap<QString, qint64> &value);
    static std::optional<bool> menuBarPopoverColorSchemeDark();
    static bool setMenuBarPopoverColorSchemeDark(std::optional<bool> value);
    static bool menuBarPopoverDisabled();
    static bool setMenuBarPopoverDisabled(bool value);
    // The behaviour index 0 to 3 (stored as 1 to 4); 2 when unset or out of range.
    static int menuBarPopoverNavigateBehavior();
    static bool setMenuBarPopoverNavigateBehavior(int index);

    // The filter of the menu-bar popover, stored as its id: the first filter of the filter
    // store with that id; none when unset or when no filter has it.
    static TopicFilterPtr menuBarPopoverFilter(const FilterManager &filters);
    static bool setMenuBarPopoverFilter(const TopicFilterPtr &filter);

    // The key and IV of enciphered card documents; the built-in pair unless both are stored
    // (as Base64 texts of 32 and 16 bytes).
    static trestle::ContentKey contentKey();
    static bool setContentKey(const std::optional<trestle::ContentKey> &value);
    // Makes the content cipher take its key from these settings.
    static void installContentKeySource();

    // The macOS version the example registries behave as.
    static QString emulatedMacOSVersion();
    static bool setEmulatedMacOSVersion(const QString &value);
};
