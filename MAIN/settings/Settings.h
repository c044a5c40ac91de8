#pragma once

#include "MAIN/model/FlagConfiguration.h"
#include "MAIN/model/TopicFilter.h"
#include "MAIN/settings/DocMargins.h"
#include "MAIN/settings/UserDefaults.h"
#include "Trestle/ContentKey.h"

#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quillmark {

class FilterManager;
class NotificationCenter;

// The settings keys. Those without a Settings property are read and written directly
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

// Typed access to the settings that several parts of the program share, over one settings
// store. Each getter reads its key on first use and keeps the value; each setter changes the
// kept value, writes it back (returning false when the settings file could not be written)
// and, for some keys, posts a notification through its notification centre. The application
// context makes the one instance and hands it to what reads or changes it; the store and the
// centre outlive it. GUI thread only.
class Settings {
public:
    Settings(UserDefaults &defaults, NotificationCenter &notifications);
    ~Settings();

    Settings(const Settings &) = delete;
    Settings &operator=(const Settings &) = delete;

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
    // The largest margin and platform indicator separation the Appearance pane offers, in points;
    // values read from the file are kept within 0 and these.
    static constexpr int maximumMargin = 60;
    static constexpr int maximumIndicatorSeparation = 20;

    // The store the properties read, for the keys without a property.
    UserDefaults &defaults() const { return m_defaults; }
    // Where the setters post their notifications.
    NotificationCenter &notifications() const { return m_notifications; }

    std::optional<bool> darkMode() const;
    bool setDarkMode(std::optional<bool> value);
    std::optional<QString> lastLaunchedVersion() const;
    bool setLastLaunchedVersion(const std::optional<QString> &value, UserDefaults::Write when = UserDefaults::Write::now);
    bool applicationRunning() const;
    bool setApplicationRunning(bool value, UserDefaults::Write when = UserDefaults::Write::now);
    bool developmentMenuEnabled() const;
    bool filteredLinkWarning() const;
    bool setFilteredLinkWarning(bool value);
    bool emphasizeFindIndicator() const;
    bool setEmphasizeFindIndicator(bool value);
    bool excludeCollapsedCardsFromFind() const;
    bool setExcludeCollapsedCardsFromFind(bool value);
    bool disableTabOpeningAtLaunch() const;
    bool setDisableTabOpeningAtLaunch(bool value);
    bool dontAskConfirmationToReopenTabs() const;
    bool inverseCopyBehavior() const;
    bool setInverseCopyBehavior(bool value);
    // No stored dictionary: the default configuration for the versions knownVersions gives
    // (asked only then).
    FlagConfiguration flagConfiguration(const std::function<KnownVersions()> &knownVersions) const;
    bool setFlagConfiguration(const FlagConfiguration &value);
    bool liveExamplesOff() const;
    bool setLiveExamplesOff(bool value);
    bool canvasDrawLine() const;
    bool setCanvasDrawLine(bool value);
    bool cardDrawBorder() const;
    bool setCardDrawBorder(bool value);
    bool cardHideShadow() const;
    bool setCardHideShadow(bool value);
    bool cardHideAvailability() const;
    bool setCardHideAvailability(bool value);
    bool cardHideUnavailablePlatforms() const;
    bool setCardHideUnavailablePlatforms(bool value);
    bool cardHideBookmarkIndicators() const;
    bool setCardHideBookmarkIndicators(bool value);
    double platformIndicatorSeparation() const;
    bool setPlatformIndicatorSeparation(double value);
    DocMargins canvasMargins() const;
    bool setCanvasMargins(const DocMargins &value);
    DocMargins cardMargins() const;
    bool setCardMargins(const DocMargins &value);
    // The text size factor of all cards, within 0.5 to 2.0 (see TextZoom).
    double textZoomLevel() const;
    bool setTextZoomLevel(double value);
    // The selected tab of each tab group.
    QMap<QString, qint64> activeTabs() const;
    bool setActiveTabs(const QMap<QString, qint64> &value);
    std::optional<bool> menuBarPopoverColorSchemeDark() const;
    bool setMenuBarPopoverColorSchemeDark(std::optional<bool> value);
    bool menuBarPopoverDisabled() const;
    bool setMenuBarPopoverDisabled(bool value);
    // The behaviour index 0 to 3 (stored as 1 to 4); 2 when unset or out of range.
    int menuBarPopoverNavigateBehavior() const;
    bool setMenuBarPopoverNavigateBehavior(int index);

    // The filter of the menu-bar popover, stored as its id: the first filter of the filter
    // store with that id; none when unset or when no filter has it.
    TopicFilterPtr menuBarPopoverFilter(const FilterManager &filters) const;
    bool setMenuBarPopoverFilter(const TopicFilterPtr &filter);

    // The key and IV of enciphered card documents; the built-in pair unless both are stored
    // (as Base64 texts of 32 and 16 bytes).
    trestle::ContentKey contentKey() const;
    bool setContentKey(const std::optional<trestle::ContentKey> &value);
    // Makes the content cipher take its key from these settings, for as long as they live.
    void installContentKeySource();

    // The macOS version the example registries behave as.
    QString emulatedMacOSVersion() const;
    bool setEmulatedMacOSVersion(const QString &value);

private:
    struct Kept;

    UserDefaults &m_defaults;
    NotificationCenter &m_notifications;
    // The values read so far; a property is read from the store the first time it is asked for.
    std::unique_ptr<Kept> m_kept;
    bool m_contentKeySourceInstalled = false;
};

} // namespace quillmark
