#include "MAIN/windows/main-window/DesktopColorScheme.h"

#include "MAIN/services/SessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QMutex>
#include <QThreadPool>

namespace quillmark {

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

struct DesktopColorScheme::Reach {
    QMutex mutex;
    DesktopColorScheme *scheme = nullptr;
};

DesktopColorScheme::DesktopColorScheme(QObject *parent) : QObject(parent) {}

DesktopColorScheme::~DesktopColorScheme()
{
    if (m_reach) {
        const QMutexLocker lock(&m_reach->mutex);
        m_reach->scheme = nullptr;
    }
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
    // The connection is usually still being made (connectInBackground): the pool thread waits
    // for the bus's greeting instead of this one, which goes on to make the first window.
    m_reach = std::make_shared<Reach>();
    m_reach->scheme = this;
    QThreadPool::globalInstance()->start([reach = m_reach] {
        QDBusConnection bus = QDBusConnection::sessionBus();
        const QMutexLocker lock(&reach->mutex);
        if (reach->scheme && bus.isConnected())
            reach->scheme->askPortal(bus);
    });
}

void DesktopColorScheme::askPortal(QDBusConnection &bus)
{
    // The bus finds the slot by the names of its parameter types, and a type has a name only
    // once registered: without this the change signal is never followed.
    qRegisterMetaType<QDBusVariant>();
    bus.connect(QString::fromLatin1(portalService), QString::fromLatin1(portalPath), QString::fromLatin1(settingsInterface),
                QStringLiteral("SettingChanged"), this, SLOT(settingChanged(QString, QString, QDBusVariant)));

    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(portalService), QString::fromLatin1(portalPath),
                                                       QString::fromLatin1(settingsInterface), QStringLiteral("Read"));
    call << QString::fromLatin1(appearanceNamespace) << QString::fromLatin1(colorSchemeKey);
    // An error answer (no portal, or no such setting) calls nothing.
    bus.callWithCallback(call, this, SLOT(portalAnswered(QDBusMessage)), portalTimeoutMs);
}

void DesktopColorScheme::portalAnswered(const QDBusMessage &reply)
{
    if (reply.arguments().isEmpty())
        return;
    if (const auto dark = prefersDarkFromPortalValue(reply.arguments().constFirst()))
        setPrefersDark(*dark);
}

void DesktopColorScheme::settingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value)
{
    if (nameSpace != QLatin1String(appearanceNamespace) || key != QLatin1String(colorSchemeKey))
        return;
    if (const auto dark = prefersDarkFromPortalValue(QVariant::fromValue(value)))
        setPrefersDark(*dark);
}

} // namespace quillmark
