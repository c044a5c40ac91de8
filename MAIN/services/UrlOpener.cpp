#include "MAIN/services/UrlOpener.h"

#include "MAIN/services/AlertPresenter.h"

#include <QDebug>
#include <QDesktopServices>

namespace quillmark {

UrlOpener::UrlOpener(Handler handler, AlertPresenter *alerts) : m_handler(std::move(handler)), m_alerts(alerts) {}

QString UrlOpener::whyRefused(const QUrl &url)
{
    const QString text = url.toString(QUrl::FullyEncoded);
    if (text.size() > maximumLength)
        return QStringLiteral("The address is %1 characters long; Quillmark opens addresses of at most %2.")
            .arg(text.size())
            .arg(maximumLength);
    const QString shown = text.size() > 200 ? text.left(200) + QStringLiteral("\u2026") : text;
    if (!url.isValid())
        return QStringLiteral("\u201C%1\u201D is no valid address.").arg(shown);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return url.host().isEmpty() ? QStringLiteral("\u201C%1\u201D names no host.").arg(shown) : QString();
    if (scheme == QLatin1String("mailto"))
        return url.path().isEmpty() ? QStringLiteral("\u201C%1\u201D names no recipient.").arg(shown) : QString();
    return QStringLiteral("\u201C%1\u201D is no web page or mail address.").arg(shown);
}

bool UrlOpener::isAllowed(const QUrl &url) { return whyRefused(url).isEmpty(); }

void UrlOpener::tellRefused(AlertPresenter &alerts, const QString &why, QObject *window)
{
    AlertRequest request;
    request.window = window;
    request.messageText = QStringLiteral("The Link Cannot Be Opened");
    request.informativeText = why;
    alerts.presentLater(request);
}

bool UrlOpener::open(const QUrl &url, QObject *window) const
{
    if (const QString why = whyRefused(url); !why.isEmpty()) {
        qInfo().noquote() << "Refusing to open" << url.toString(QUrl::FullyEncoded).left(200) << "-" << why;
        if (m_alerts)
            tellRefused(*m_alerts, why, window);
        return false;
    }
    if (m_handler)
        return m_handler(url);
    return QDesktopServices::openUrl(url);
}

} // namespace quillmark
