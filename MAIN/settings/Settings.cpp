#include "MAIN/settings/Settings.h"

#include "MAIN/model/FilterManager.h"
#include "MAIN/services/NotificationCenter.h"
#include "MAIN/settings/TextZoom.h"
#include "Trestle/MagicWand.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace quillmark {

namespace {

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int: return true;
    default: return false;
    }
}

std::optional<bool> readOptionalBool(const UserDefaults &defaults, const char *key)
{
    const QVariant stored = defaults.object(QString::fromLatin1(key));
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    if (isNumber(stored))
        return stored.toDouble() != 0;
    return std::nullopt;
}

bool storeOptionalBool(UserDefaults &defaults, const char *key, std::optional<bool> value)
{
    return defaults.setObject(QString::fromLatin1(key), value ? QVariant(*value) : QVariant());
}

DocMargins readMargins(const UserDefaults &defaults, const char *key, const DocMargins &fallback)
{
    const std::optional<QVariantMap> stored = defaults.dictionaryForKey(QString::fromLatin1(key));
    if (!stored)
        return fallback;
    return DocMargins::fromDictionary(*stored).value_or(fallback).clamped(Settings::maximumMargin);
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

struct Settings::Kept {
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

    bool keptBool(const UserDefaults &defaults, const char *key)
    {
        const QString name = QString::fromLatin1(key);
        auto found = booleans.constFind(name);
        if (found == booleans.constEnd())
            found = booleans.insert(name, defaults.boolForKey(name));
        return *found;
    }

    bool storeBool(UserDefaults &defaults, const char *key, bool value, UserDefaults::Write when = UserDefaults::Write::now)
    {
        booleans.insert(QString::fromLatin1(key), value);
        return defaults.setObject(QString::fromLatin1(key), value, when);
    }

    double keptNumber(const UserDefaults &defaults, const char *key, double fallback)
    {
        const QString name = QString::fromLatin1(key);
        auto found = numbers.constFind(name);
        if (found == numbers.constEnd()) {
            const QVariant stored = defaults.object(name);
            found = numbers.insert(name, isNumber(stored) ? stored.toDouble() : fallback);
        }
        return *found;
    }

    bool storeNumber(UserDefaults &defaults, const char *key, double value)
    {
        numbers.insert(QString::fromLatin1(key), value);
        return defaults.setObject(QString::fromLatin1(key), value);
    }
};

Settings::Settings(UserDefaults &defaults, NotificationCenter &notifications)
    : m_defaults(defaults), m_notifications(notifications), m_kept(std::make_unique<Kept>())
{
}

Settings::~Settings()
{
    if (m_contentKeySourceInstalled)
        trestle::MagicWand::setContentKeySource(nullptr);
}

std::optional<bool> Settings::darkMode() const
{
    if (!m_kept->darkMode)
        m_kept->darkMode = readOptionalBool(m_defaults, SettingsKey::darkMode);
    return *m_kept->darkMode;
}

bool Settings::setDarkMode(std::optional<bool> value)
{
    m_kept->darkMode = value;
    const bool saved = storeOptionalBool(m_defaults, SettingsKey::darkMode, value);
    m_notifications.post(QString::fromLatin1(preferencesChangedNotification));
    m_notifications.post(QString::fromLatin1(appearanceChangedNotification));
    return saved;
}

std::optional<QString> Settings::lastLaunchedVersion() const
{
    if (!m_kept->lastLaunchedVersion)
        m_kept->lastLaunchedVersion = m_defaults.stringForKey(QString::fromLatin1(SettingsKey::lastLaunchedVersion));
    return *m_kept->lastLaunchedVersion;
}

bool Settings::setLastLaunchedVersion(const std::optional<QString> &value, UserDefaults::Write when)
{
    m_kept->lastLaunchedVersion = value;
    return m_defaults.setObject(QString::fromLatin1(SettingsKey::lastLaunchedVersion), value ? QVariant(*value) : QVariant(), when);
}

bool Settings::applicationRunning() const { return m_kept->keptBool(m_defaults, SettingsKey::applicationRunning); }
bool Settings::setApplicationRunning(bool value, UserDefaults::Write when)
{
    return m_kept->storeBool(m_defaults, SettingsKey::applicationRunning, value, when);
}
bool Settings::developmentMenuEnabled() const { return m_kept->keptBool(m_defaults, SettingsKey::developmentMenuEnabled); }
bool Settings::filteredLinkWarning() const { return m_kept->keptBool(m_defaults, SettingsKey::filteredLinkWarning); }
bool Settings::setFilteredLinkWarning(bool value) { return m_kept->storeBool(m_defaults, SettingsKey::filteredLinkWarning, value); }
bool Settings::emphasizeFindIndicator() const { return m_kept->keptBool(m_defaults, SettingsKey::emphasizeFindIndicator); }
bool Settings::setEmphasizeFindIndicator(bool value) { return m_kept->storeBool(m_defaults, SettingsKey::emphasizeFindIndicator, value); }
bool Settings::excludeCollapsedCardsFromFind() const { return m_kept->keptBool(m_defaults, SettingsKey::excludeCollapsedCardsFromFind); }
bool Settings::setExcludeCollapsedCardsFromFind(bool value)
{
    return m_kept->storeBool(m_defaults, SettingsKey::excludeCollapsedCardsFromFind, value);
}
bool Settings::disableTabOpeningAtLaunch() const { return m_kept->keptBool(m_defaults, SettingsKey::disableTabOpeningAtLaunch); }
bool Settings::setDisableTabOpeningAtLaunch(bool value)
{
    return m_kept->storeBool(m_defaults, SettingsKey::disableTabOpeningAtLaunch, value);
}
bool Settings::dontAskConfirmationToReopenTabs() const
{
    return m_kept->keptBool(m_defaults, SettingsKey::dontAskConfirmationToReopenTabs);
}
bool Settings::inverseCopyBehavior() const { return m_kept->keptBool(m_defaults, SettingsKey::inverseCopyBehavior); }
bool Settings::setInverseCopyBehavior(bool value) { return m_kept->storeBool(m_defaults, SettingsKey::inverseCopyBehavior, value); }
bool Settings::canvasDrawLine() const { return m_kept->keptBool(m_defaults, SettingsKey::canvasDrawLine); }
bool Settings::setCanvasDrawLine(bool value) { return m_kept->storeBool(m_defaults, SettingsKey::canvasDrawLine, value); }
bool Settings::cardDrawBorder() const { return m_kept->keptBool(m_defaults, SettingsKey::cardDrawBorder); }
bool Settings::setCardDrawBorder(bool value) { return m_kept->storeBool(m_defaults, SettingsKey::cardDrawBorder, value); }
bool Settings::cardHideShadow() const { return m_kept->keptBool(m_defaults, SettingsKey::cardHideShadow); }
bool Settings::setCardHideShadow(bool value) { return m_kept->storeBool(m_defaults, SettingsKey::cardHideShadow, value); }
bool Settings::cardHideAvailability() const { return m_kept->keptBool(m_defaults, SettingsKey::cardHideAvailability); }
bool Settings::cardHideUnavailablePlatforms() const { return m_kept->keptBool(m_defaults, SettingsKey::cardHideUnavailablePlatforms); }
bool Settings::cardHideBookmarkIndicators() const { return m_kept->keptBool(m_defaults, SettingsKey::cardHideBookmarkIndicators); }
bool Settings::setCardHideBookmarkIndicators(bool value)
{
    return m_kept->storeBool(m_defaults, SettingsKey::cardHideBookmarkIndicators, value);
}
bool Settings::liveExamplesOff() const { return m_kept->keptBool(m_defaults, SettingsKey::liveExamplesOff); }
bool Settings::menuBarPopoverDisabled() const { return m_kept->keptBool(m_defaults, SettingsKey::menuBarPopoverDisabled); }

bool Settings::setCardHideAvailability(bool value)
{
    const bool saved = m_kept->storeBool(m_defaults, SettingsKey::cardHideAvailability, value);
    m_notifications.post(QString::fromLatin1(preferencesChangedNotification));
    return saved;
}

bool Settings::setCardHideUnavailablePlatforms(bool value)
{
    const bool saved = m_kept->storeBool(m_defaults, SettingsKey::cardHideUnavailablePlatforms, value);
    m_notifications.post(QString::fromLatin1(preferencesChangedNotification));
    return saved;
}

bool Settings::setLiveExamplesOff(bool value)
{
    const bool saved = m_kept->storeBool(m_defaults, SettingsKey::liveExamplesOff, value);
    m_notifications.post(QString::fromLatin1(liveExamplesChangedNotification));
    m_notifications.post(QString::fromLatin1(generalPrefsChangedNotification));
    return saved;
}

bool Settings::setMenuBarPopoverDisabled(bool value)
{
    const bool saved = m_kept->storeBool(m_defaults, SettingsKey::menuBarPopoverDisabled, value);
    m_notifications.post(QString::fromLatin1(popoverDisabledChangedNotification));
    return saved;
}

FlagConfiguration Settings::flagConfiguration(const std::function<KnownVersions()> &knownVersions) const
{
    if (!m_kept->flagConfiguration) {
        const std::optional<QVariantMap> stored = m_defaults.dictionaryForKey(QString::fromLatin1(SettingsKey::flagConfiguration));
        m_kept->flagConfiguration =
            stored ? FlagConfiguration::fromDictionary(*stored) : FlagConfiguration::defaultConfiguration(knownVersions());
    }
    return *m_kept->flagConfiguration;
}

bool Settings::setFlagConfiguration(const FlagConfiguration &value)
{
    m_kept->flagConfiguration = value;
    const bool saved = m_defaults.setObject(QString::fromLatin1(SettingsKey::flagConfiguration), value.dictionaryRepresentation());
    m_notifications.post(QString::fromLatin1(flagVisibilityChangedNotification));
    return saved;
}

double Settings::platformIndicatorSeparation() const
{
    return std::clamp(m_kept->keptNumber(m_defaults, SettingsKey::platformIndicatorSeparation, 5.0), 0.0,
                      double(maximumIndicatorSeparation));
}
bool Settings::setPlatformIndicatorSeparation(double value)
{
    return m_kept->storeNumber(m_defaults, SettingsKey::platformIndicatorSeparation, value);
}
double Settings::textZoomLevel() const { return TextZoom::clampedLevel(m_kept->keptNumber(m_defaults, SettingsKey::textZoomLevel, 1.0)); }

bool Settings::setTextZoomLevel(double value)
{
    const bool saved = m_kept->storeNumber(m_defaults, SettingsKey::textZoomLevel, value);
    m_notifications.post(QString::fromLatin1(fontSizeChangedNotification));
    return saved;
}

DocMargins Settings::canvasMargins() const
{
    if (!m_kept->canvasMargins)
        m_kept->canvasMargins = readMargins(m_defaults, SettingsKey::canvasMargins, defaultCanvasMargins);
    return *m_kept->canvasMargins;
}

bool Settings::setCanvasMargins(const DocMargins &value)
{
    m_kept->canvasMargins = value;
    return m_defaults.setObject(QString::fromLatin1(SettingsKey::canvasMargins), value.dictionary());
}

DocMargins Settings::cardMargins() const
{
    if (!m_kept->cardMargins)
        m_kept->cardMargins = readMargins(m_defaults, SettingsKey::cardMargins, defaultCardMargins);
    return *m_kept->cardMargins;
}

bool Settings::setCardMargins(const DocMargins &value)
{
    m_kept->cardMargins = value;
    return m_defaults.setObject(QString::fromLatin1(SettingsKey::cardMargins), value.dictionary());
}

QMap<QString, qint64> Settings::activeTabs() const
{
    if (!m_kept->activeTabs) {
        QMap<QString, qint64> tabs;
        if (const std::optional<QVariantMap> stored = m_defaults.dictionaryForKey(QString::fromLatin1(SettingsKey::activeTabs))) {
            for (auto it = stored->cbegin(); it != stored->cend(); ++it) {
                const std::optional<qint64> number = integerValue(it.value());
                if (!number) {
                    tabs.clear();
                    break;
                }
                tabs.insert(it.key(), *number);
            }
        }
        m_kept->activeTabs = tabs;
    }
    return *m_kept->activeTabs;
}

bool Settings::setActiveTabs(const QMap<QString, qint64> &value)
{
    m_kept->activeTabs = value;
    QVariantMap stored;
    for (auto it = value.cbegin(); it != value.cend(); ++it)
        stored.insert(it.key(), it.value());
    return m_defaults.setObject(QString::fromLatin1(SettingsKey::activeTabs), stored);
}

std::optional<bool> Settings::menuBarPopoverColorSchemeDark() const
{
    if (!m_kept->menuBarPopoverColorSchemeDark)
        m_kept->menuBarPopoverColorSchemeDark = readOptionalBool(m_defaults, SettingsKey::menuBarPopoverColorSchemeDark);
    return *m_kept->menuBarPopoverColorSchemeDark;
}

bool Settings::setMenuBarPopoverColorSchemeDark(std::optional<bool> value)
{
    m_kept->menuBarPopoverColorSchemeDark = value;
    const bool saved = storeOptionalBool(m_defaults, SettingsKey::menuBarPopoverColorSchemeDark, value);
    m_notifications.post(QString::fromLatin1(popoverAppearanceChangedNotification));
    return saved;
}

int Settings::menuBarPopoverNavigateBehavior() const
{
    if (!m_kept->navigateBehavior) {
        const std::optional<qint64> stored =
            integerValue(m_defaults.object(QString::fromLatin1(SettingsKey::menuBarPopoverNavigateBehavior)));
        m_kept->navigateBehavior = stored && *stored >= 1 && *stored <= 4 ? int(*stored - 1) : 2;
    }
    return *m_kept->navigateBehavior;
}

bool Settings::setMenuBarPopoverNavigateBehavior(int index)
{
    m_kept->navigateBehavior = index;
    return m_defaults.setObject(QString::fromLatin1(SettingsKey::menuBarPopoverNavigateBehavior), index + 1);
}

TopicFilterPtr Settings::menuBarPopoverFilter(const FilterManager &filters) const
{
    if (!m_kept->menuBarPopoverFilter) {
        const std::optional<qint64> id = integerValue(m_defaults.object(QString::fromLatin1(SettingsKey::menuBarPopoverFilterId)));
        m_kept->menuBarPopoverFilter = id ? filters.filterWithId(*id) : nullptr;
    }
    return *m_kept->menuBarPopoverFilter;
}

bool Settings::setMenuBarPopoverFilter(const TopicFilterPtr &filter)
{
    m_kept->menuBarPopoverFilter = filter;
    return m_defaults.setObject(QString::fromLatin1(SettingsKey::menuBarPopoverFilterId), filter ? QVariant(filter->id()) : QVariant());
}

trestle::ContentKey Settings::contentKey() const
{
    if (!m_kept->contentKey) {
        auto bytes = [this](const char *key) {
            const std::optional<QString> text = m_defaults.stringForKey(QString::fromLatin1(key));
            if (!text)
                return QByteArray();
            const auto decoded = QByteArray::fromBase64Encoding(text->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            return decoded ? *decoded : QByteArray();
        };
        const trestle::ContentKey stored{bytes(SettingsKey::contentCipherKey), bytes(SettingsKey::contentCipherIV)};
        m_kept->contentKey = stored.key.size() == 32 && stored.iv.size() == 16 ? stored : trestle::MagicWand::builtInCipherKeyAndIV();
    }
    return *m_kept->contentKey;
}

bool Settings::setContentKey(const std::optional<trestle::ContentKey> &value)
{
    m_kept->contentKey.reset();
    m_defaults.setObject(QString::fromLatin1(SettingsKey::contentCipherKey),
                         value ? QVariant(QString::fromLatin1(value->key.toBase64())) : QVariant(), UserDefaults::Write::withNext);
    return m_defaults.setObject(QString::fromLatin1(SettingsKey::contentCipherIV),
                                value ? QVariant(QString::fromLatin1(value->iv.toBase64())) : QVariant());
}

void Settings::installContentKeySource()
{
    trestle::MagicWand::setContentKeySource([this] { return contentKey(); });
    m_contentKeySourceInstalled = true;
}

QString Settings::emulatedMacOSVersion() const
{
    if (!m_kept->emulatedMacOSVersion)
        m_kept->emulatedMacOSVersion =
            m_defaults.stringForKey(QString::fromLatin1(SettingsKey::emulatedMacOSVersion)).value_or(QStringLiteral("13.0"));
    return *m_kept->emulatedMacOSVersion;
}

bool Settings::setEmulatedMacOSVersion(const QString &value)
{
    m_kept->emulatedMacOSVersion = value;
    return m_defaults.setObject(QString::fromLatin1(SettingsKey::emulatedMacOSVersion), value);
}

} // namespace quillmark
