#include "MAIN/windows/main-window/UrlOpener.h"

#include <QDebug>
#include <QDesktopServices>

namespace {

UrlOpener::Handler &handler()
{
    static UrlOpener::Handler instance;
    return instance;
}

} // namespace

bool UrlOpener::isAllowed(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    return scheme == QLatin1String("mailto") && !url.path().isEmpty();
}

bool UrlOpener::open(const QUrl &url)
{
    if (!isAllowed(url)) {
        qInfo().noquote() << "Refusing to open" << url.toString(QUrl::FullyEncoded);
        return false;
    }
    if (handler())
        return handler()(url);
    return QDesktopServices::openUrl(url);
}

void UrlOpener::setHandler(Handler newHandler)
{
    handler() = std::move(newHandler);
}
