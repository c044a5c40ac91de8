#include "MAIN/windows/main-window/DesktopColorScheme.h"

#include "MAIN/services/SessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QThreadPool>

namespace {

const char *const portalService = "org.freedesktop.portal.Desktop";
const char *const portalPath = "/org/freedesktop/portal/desktop";
const char *const settingsInterface = "org.freedesktop.portal.Settings";
const char *const appearanceNamespace = "org.freedesktop.appearance";
const char *const colorSchemeKey = "color-scheme";

// A portal that is installed but slow to start must not hold the window back for
// the bus's default 25 seconds.
constexpr int portalTimeoutMs = 2000;

QVariant unwrapped(QVariant value)
{
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

DesktopColorScheme::DesktopColorScheme(QObject *parent)
    : QObject(parent)
{
}

std::optional<bool> DesktopColorScheme::prefersDarkFromPortalValue(const QVariant &value)
{
    const QVariant plain = unwrapped(value);
    bool ok = false;
    const uint scheme = plain.toUInt(&ok);
    if (!ok)
        return std::nullopt;
    // Unknown values count as "no preference", which we show light.
    return scheme == 1;
}

void DesktopColorScheme::setPrefersDark(bool dark)
{
    if (m_prefersDark == dark)
        return;
    m_prefersDark = dark;
    emit changed(dark);
}

void DesktopColorScheme::connectInBackground()
{
    if (SessionBus::isNamed())
        QThreadPool::globalInstance()->start([] { QDBusConnection::sessionBus(); });
}

void DesktopColorScheme::start()
{
    if (m_started)
        return;
    m_started = true;

    // Without a session bus to reach, connecting would try to launch one and hold the first
    // window back for a long while; then the desktop has no portal to ask anyway.
    if (!SessionBus::isNamed())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;

    bus.connect(QString::fromLatin1(portalService), QString::fromLatin1(portalPath),
                QString::fromLatin1(settingsInterface), QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QString, QString, QDBusVariant)));

    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(portalService), QString::fromLatin1(portalPath),
        QString::fromLatin1(settingsInterface), QStringLiteral("Read"));
    call << QString::fromLatin1(appearanceNamespace) << QString::fromLatin1(colorSchemeKey);
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, portalTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusMessage reply = w->reply();
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return;
        if (const auto dark = prefersDarkFromPortalValue(reply.arguments().constFirst()))
            setPrefersDark(*dark);
    });
}

void DesktopColorScheme::settingChanged(const QString &nameSpace, const QString &key,
                                        const QDBusVariant &value)
{
    if (nameSpace != QLatin1String(appearanceNamespace) || key != QLatin1String(colorSchemeKey))
        return;
    if (const auto dark = prefersDarkFromPortalValue(QVariant::fromValue(value)))
        setPrefersDark(*dark);
}
