#include "MAIN/preferences/settings/Preferences.h"

#include "MAIN/model/FilterManager.h"
#include "MAIN/windows/services/NotificationCenter.h"
#include "Trestle/MagicWand.h"

#include <QHash>

#include <cmath>

namespace {

// The kept values; a property is read from the settings the first time it is asked for.
struct State
{
    UserDefaults *defaults = nullptr;
    QHash<QString, bool> booleans;
    QHash<QString, double> numbers;
    std::optional<std::optional<bool>> darkMode;
    std::optional<std::optional<bool>> menuBarPopoverColorSchemeDark;
    std::optional<std::optional<QString>> lastLaunchedVersion;
    std::optional<FlagConfiguration> flagConfiguration;
    std::optional<DocMargins> canvasMargins;
    std::optional<DocMargins> cardMargins;
    std::optional<QMap<QString, qint64>> activeTabs;
    std::optional<int> navigateBehavior;
    std::optional<TopicFilterPtr> menuBarPopoverFilter;
    std::optional<trestle::ContentKey> contentKey;
    std::optional<QString> emulatedMacOSVersion;
};

State &state()
{
    static State kept;
    return kept;
}

void post(const char *name)
{
    NotificationCenter::defaultCenter().post(QString::fromLatin1(name));
}

bool keptBool(const char *key)
{
    const QString name = QString::fromLatin1(key);
    auto found = state().booleans.constFind(name);
    if (found == state().booleans.constEnd())
        found = state().booleans.insert(name, Preferences::defaults().boolForKey(name));
    return *found;
}

bool storeBool(const char *key, bool value)
{
    state().booleans.insert(QString::fromLatin1(key), value);
    return Preferences::defaults().setObject(QString::fromLatin1(key), value);
}

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int:
        return true;
    default:
        return false;
    }
}

double keptNumber(const char *key, double fallback)
{
    const QString name = QString::fromLatin1(key);
    auto found = state().numbers.constFind(name);
    if (found == state().numbers.constEnd()) {
        const QVariant stored = Preferences::defaults().object(name);
        found = state().numbers.insert(name, isNumber(stored) ? stored.toDouble() : fallback);
    }
    return *found;
}

bool storeNumber(const char *key, double value)
{
    state().numbers.insert(QString::fromLatin1(key), value);
    return Preferences::defaults().setObject(QString::fromLatin1(key), value);
}

std::optional<bool> readOptionalBool(const char *key)
{
    const QVariant stored = Preferences::defaults().object(QString::fromLatin1(key));
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    if (isNumber(stored))
        return stored.toDouble() != 0;
    return std::nullopt;
}

bool storeOptionalBool(const char *key, std::optional<bool> value)
{
    return Preferences::defaults().setObject(QString::fromLatin1(key), value ? QVariant(*value) : QVariant());
}

DocMargins readMargins(const char *key, const DocMargins &fallback)
{
    const std::optional<QVariantMap> stored = Preferences::defaults().dictionaryForKey(QString::fromLatin1(key));
    if (!stored)
        return fallback;
    return DocMargins::fromDictionary(*stored).value_or(fallback);
}

std::optional<qint64> integerValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
        return value.toLongLong();
    if (value.typeId() == QMetaType::Double) {
        const double number = value.toDouble();
        if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) < 1e15)
            return qint64(number);
    }
    return std::nullopt;
}

} // namespace

void Preferences::setDefaults(UserDefaults *defaults)
{
    state() = State();
    state().defaults = defaults;
}

UserDefaults &Preferences::defaults()
{
    return state().defaults ? *state().defaults : UserDefaults::standard();
}

std::optional<bool> Preferences::darkMode()
{
    if (!state().darkMode)
        state().darkMode = readOptionalBool(SettingsKey::darkMode);
    return *state().darkMode;
}

bool Preferences::setDarkMode(std::optional<bool> value)
{
    state().darkMode = value;
    const bool saved = storeOptionalBool(SettingsKey::darkMode, value);
    post(preferencesChangedNotification);
    post(appearanceChangedNotification);
    return saved;
}

std::optional<QString> Preferences::lastLaunchedVersion()
{
    if (!state().lastLaunchedVersion)
        state().lastLaunchedVersion = defaults().stringForKey(QString::fromLatin1(SettingsKey::lastLaunchedVersion));
    return *state().lastLaunchedVersion;
}

bool Preferences::setLastLaunchedVersion(const std::optional<QString> &value)
{
    state().lastLaunchedVersion = value;
    return defaults().setObject(QString::fromLatin1(SettingsKey::lastLaunchedVersion), value ? QVariant(*value) : QVariant());
}

bool Preferences::applicationRunning() { return keptBool(SettingsKey::applicationRunning); }
bool Preferences::setApplicationRunning(bool value) { return storeBool(SettingsKey::applicationRunning, value); }
bool Preferences::developmentMenuEnabled() { return keptBool(SettingsKey::developmentMenuEnabled); }
bool Preferences::filteredLinkWarning() { return keptBool(SettingsKey::filteredLinkWarning); }
bool Preferences::setFilteredLinkWarning(bool value) { return storeBool(SettingsKey::filteredLinkWarning, value); }
bool Preferences::emphasizeFindIndicator() { return keptBool(SettingsKey::emphasizeFindIndicator); }
bool Preferences::setEmphasizeFindIndicator(bool value) { return storeBool(SettingsKey::emphasizeFindIndicator, value); }
bool Preferences::excludeCollapsedCardsFromFind() { return keptBool(SettingsKey::excludeCollapsedCardsFromFind); }
bool Preferences::setExcludeCollapsedCardsFromFind(bool value) { return storeBool(SettingsKey::excludeCollapsedCardsFromFind, value); }
bool Preferences::disableTabOpeningAtLaunch() { return keptBool(SettingsKey::disableTabOpeningAtLaunch); }
bool Preferences::setDisableTabOpeningAtLaunch(bool value) { return storeBool(SettingsKey::disableTabOpeningAtLaunch, value); }
bool Preferences::dontAskConfirmationToReopenTabs() { return keptBool(SettingsKey::dontAskConfirmationToReopenTabs); }
bool Preferences::inverseCopyBehavior() { return keptBool(SettingsKey::inverseCopyBehavior); }
bool Preferences::setInverseCopyBehavior(bool value) { return storeBool(SettingsKey::inverseCopyBehavior, value); }
bool Preferences::canvasDrawLine() { return keptBool(SettingsKey::canvasDrawLine); }
bool Preferences::setCanvasDrawLine(bool value) { return storeBool(SettingsKey::canvasDrawLine, value); }
bool Preferences::cardDrawBorder() { return keptBool(SettingsKey::cardDrawBorder); }
bool Preferences::setCardDrawBorder(bool value) { return storeBool(SettingsKey::cardDrawBorder, value); }
bool Preferences::cardHideShadow() { return keptBool(SettingsKey::cardHideShadow); }
bool Preferences::setCardHideShadow(bool value) { return storeBool(SettingsKey::cardHideShadow, value); }
bool Preferences::cardHideAvailability() { return keptBool(SettingsKey::cardHideAvailability); }
bool Preferences::cardHideUnavailablePlatforms() { return keptBool(SettingsKey::cardHideUnavailablePlatforms); }
bool Preferences::cardHideBookmarkIndicators() { return keptBool(SettingsKey::cardHideBookmarkIndicators); }
bool Preferences::setCardHideBookmarkIndicators(bool value) { return storeBool(SettingsKey::cardHideBookmarkIndicators, value); }
bool Preferences::liveExamplesOff() { return keptBool(SettingsKey::liveExamplesOff); }
bool Preferences::menuBarPopoverDisabled() { return keptBool(SettingsKey::menuBarPopoverDisabled); }

bool Preferences::setCardHideAvailability(bool value)
{
    const bool saved = storeBool(SettingsKey::cardHideAvailability, value);
    post(preferencesChangedNotification);
    return saved;
}

bool Preferences::setCardHideUnavailablePlatforms(bool value)
{
    const bool saved = storeBool(SettingsKey::cardHideUnavailablePlatforms, value);
    post(preferencesChangedNotification);
    return saved;
}

bool Preferences::setLiveExamplesOff(bool value)
{
    const bool saved = storeBool(SettingsKey::liveExamplesOff, value);
    post(liveExamplesChangedNotification);
    post(generalPrefsChangedNotification);
    return saved;
}

bool Preferences::setMenuBarPopoverDisabled(bool value)
{
    const bool saved = storeBool(SettingsKey::menuBarPopoverDisabled, value);
    post(popoverDisabledChangedNotification);
    return saved;
}

FlagConfiguration Preferences::flagConfiguration(const std::function<KnownVersions()> &knownVersions)
{
    if (!state().flagConfiguration) {
        const std::optional<QVariantMap> stored =
            defaults().dictionaryForKey(QString::fromLatin1(SettingsKey::flagConfiguration));
        state().flagConfiguration = stored ? FlagConfiguration::fromDictionary(*stored)
                                           : FlagConfiguration::defaultConfiguration(knownVersions());
    }
    return *state().flagConfiguration;
}

bool Preferences::setFlagConfiguration(const FlagConfiguration &value)
{
    state().flagConfiguration = value;
    const bool saved = defaults().setObject(QString::fromLatin1(SettingsKey::flagConfiguration), value.dictionaryRepresentation());
    post(flagVisibilityChangedNotification);
    return saved;
}

double Preferences::platformIndicatorSeparation() { return keptNumber(SettingsKey::platformIndicatorSeparation, 5.0); }
bool Preferences::setPlatformIndicatorSeparation(double value) { return storeNumber(SettingsKey::platformIndicatorSeparation, value); }
double Preferences::textZoomLevel() { return keptNumber(SettingsKey::textZoomLevel, 1.0); }

bool Preferences::setTextZoomLevel(double value)
{
    const bool saved = storeNumber(SettingsKey::textZoomLevel, value);
    post(fontSizeChangedNotification);
    return saved;
}

DocMargins Preferences::canvasMargins()
{
    if (!state().canvasMargins)
        state().canvasMargins = readMargins(SettingsKey::canvasMargins, defaultCanvasMargins);
    return *state().canvasMargins;
}

bool Preferences::setCanvasMargins(const DocMargins &value)
{
    state().canvasMargins = value;
    return defaults().setObject(QString::fromLatin1(SettingsKey::canvasMargins), value.dictionary());
}

DocMargins Preferences::cardMargins()
{
    if (!state().cardMargins)
        state().cardMargins = readMargins(SettingsKey::cardMargins, defaultCardMargins);
    return *state().cardMargins;
}

bool Preferences::setCardMargins(const DocMargins &value)
{
    state().cardMargins = value;
    return defaults().setObject(QString::fromLatin1(SettingsKey::cardMargins), value.dictionary());
}

QMap<QString, qint64> Preferences::activeTabs()
{
    if (!state().activeTabs) {
        QMap<QString, qint64> tabs;
        if (const std::optional<QVariantMap> stored = defaults().dictionaryForKey(QString::fromLatin1(SettingsKey::activeTabs))) {
            for (auto it = stored->cbegin(); it != stored->cend(); ++it) {
                const std::optional<qint64> number = integerValue(it.value());
                if (!number) {
                    tabs.clear();
                    break;
                }
                tabs.insert(it.key(), *number);
            }
        }
        state().activeTabs = tabs;
    }
    return *state().activeTabs;
}

bool Preferences::setActiveTabs(const QMap<QString, qint64> &value)
{
    state().activeTabs = value;
    QVariantMap stored;
    for (auto it = value.cbegin(); it != value.cend(); ++it)
        stored.insert(it.key(), it.value());
    return defaults().setObject(QString::fromLatin1(SettingsKey::activeTabs), stored);
}

std::optional<bool> Preferences::menuBarPopoverColorSchemeDark()
{
    if (!state().menuBarPopoverColorSchemeDark)
        state().menuBarPopoverColorSchemeDark = readOptionalBool(SettingsKey::menuBarPopoverColorSchemeDark);
    return *state().menuBarPopoverColorSchemeDark;
}

bool Preferences::setMenuBarPopoverColorSchemeDark(std::optional<bool> value)
{
    state().menuBarPopoverColorSchemeDark = value;
    const bool saved = storeOptionalBool(SettingsKey::menuBarPopoverColorSchemeDark, value);
    post(popoverAppearanceChangedNotification);
    return saved;
}

int Preferences::menuBarPopoverNavigateBehavior()
{
    if (!state().navigateBehavior) {
        const std::optional<qint64> stored =
            integerValue(defaults().object(QString::fromLatin1(SettingsKey::menuBarPopoverNavigateBehavior)));
        state().navigateBehavior = stored && *stored >= 1 && *stored <= 4 ? int(*stored - 1) : 2;
    }
    return *state().navigateBehavior;
}

bool Preferences::setMenuBarPopoverNavigateBehavior(int index)
{
    state().navigateBehavior = index;
    return defaults().setObject(QString::fromLatin1(SettingsKey::menuBarPopoverNavigateBehavior), index + 1);
}

TopicFilterPtr Preferences::menuBarPopoverFilter(const FilterManager &filters)
{
    if (!state().menuBarPopoverFilter) {
        const std::optional<qint64> id = integerValue(defaults().object(QString::fromLatin1(SettingsKey::menuBarPopoverFilterId)));
        state().menuBarPopoverFilter = id ? filters.filterWithId(*id) : nullptr;
    }
    return *state().menuBarPopoverFilter;
}

bool Preferences::setMenuBarPopoverFilter(const TopicFilterPtr &filter)
{
    state().menuBarPopoverFilter = filter;
    return defaults().setObject(QString::fromLatin1(SettingsKey::menuBarPopoverFilterId),
                                filter ? QVariant(filter->id()) : QVariant());
}

trestle::ContentKey Preferences::contentKey()
{
    if (!state().contentKey) {
        auto bytes = [](const char *key) {
            const std::optional<QString> text = defaults().stringForKey(QString::fromLatin1(key));
            if (!text)
                return QByteArray();
            const auto decoded = QByteArray::fromBase64Encoding(text->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            return decoded ? *decoded : QByteArray();
        };
        const trestle::ContentKey stored{bytes(SettingsKey::contentCipherKey), bytes(SettingsKey::contentCipherIV)};
        state().contentKey = stored.key.size() == 32 && stored.iv.size() == 16
            ? stored
            : trestle::MagicWand::builtInCipherKeyAndIV();
    }
    return *state().contentKey;
}

bool Preferences::setContentKey(const std::optional<trestle::ContentKey> &value)
{
    state().contentKey.reset();
    bool saved = defaults().setObject(QString::fromLatin1(SettingsKey::contentCipherKey),
                                      value ? QVariant(QString::fromLatin1(value->key.toBase64())) : QVariant());
    saved = defaults().setObject(QString::fromLatin1(SettingsKey::contentCipherIV),
                                 value ? QVariant(QString::fromLatin1(value->iv.toBase64())) : QVariant())
        && saved;
    return saved;
}

void Preferences::installContentKeySource()
{
    trestle::MagicWand::setContentKeySource([] { return contentKey(); });
}

QString Preferences::emulatedMacOSVersion()
{
    if (!state().emulatedMacOSVersion)
        state().emulatedMacOSVersion =
            defaults().stringForKey(QString::fromLatin1(SettingsKey::emulatedMacOSVersion)).value_or(QStringLiteral("13.0"));
    return *state().emulatedMacOSVersion;
}

bool Preferences::setEmulatedMacOSVersion(const QString &value)
{
    state().emulatedMacOSVersion = value;
    return defaults().setObject(QString::fromLatin1(SettingsKey::emulatedMacOSVersion), value);
}
