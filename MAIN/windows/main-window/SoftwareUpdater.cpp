#include "MAIN/windows/main-window/SoftwareUpdater.h"

#include "MAIN/services/UrlOpener.h"
#include "Sui/platform/NetworkFetch.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace quillmark {

namespace {

// A feed is a few hundred bytes; anything far larger is not a feed.
constexpr qint64 maximumFeedSize = 256 * 1024;
constexpr int feedTimeoutMs = 15000;

class MessageBoxPresenter : public SoftwareUpdater::Presenter {
public:
    bool present(const SoftwareUpdater::Result &result, const QString &currentVersion) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(QObject::tr("Software Update"));
        switch (result.outcome) {
        case SoftwareUpdater::Outcome::NoFeedConfigured:
            box.setIcon(QMessageBox::Information);
            box.setText(QObject::tr("Cannot Check for Updates"));
            box.setInformativeText(SoftwareUpdater::noFeedAdvice());
            box.exec();
            return false;
        case SoftwareUpdater::Outcome::UpToDate:
            box.setIcon(QMessageBox::Information);
            box.setText(QObject::tr("You're up to date!"));
            box.setInformativeText(
                QObject::tr("%1 %2 is currently the newest version available.").arg(QApplication::applicationName(), currentVersion));
            box.exec();
            return false;
        case SoftwareUpdater::Outcome::Failed:
            box.setIcon(QMessageBox::Warning);
            box.setText(QObject::tr("Update Error!"));
            box.setInformativeText(result.error);
            box.exec();
            return false;
        case SoftwareUpdater::Outcome::UpdateAvailable: {
            box.setIcon(QMessageBox::Information);
            box.setText(QObject::tr("A new version of %1 is available!").arg(QApplication::applicationName()));
            box.setInformativeText(QObject::tr("%1 %2 is now available; you have %3. "
                                               "Would you like to open its download page?")
                                       .arg(QApplication::applicationName(), result.availableVersion, currentVersion));
            if (!result.notes.isEmpty())
                box.setDetailedText(result.notes);
            QPushButton *open = box.addButton(QObject::tr("Open Download Page"), QMessageBox::AcceptRole);
            box.addButton(QObject::tr("Remind Me Later"), QMessageBox::RejectRole);
            box.setDefaultButton(open);
            box.exec();
            return box.clickedButton() == open;
        }
        }
        return false;
    }
};

// The address of this machine: localhost, 127.0.0.0/8, ::1, or 127.0.0.0/8 written as IPv6. QUrl gives
// addresses in their normal form: an IPv4 address in four decimal parts, an IPv6 one compressed.
bool isLoopback(const QUrl &url)
{
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || host == QLatin1String("::1"))
        return true;
    const QString ipv4Mapped = QStringLiteral("::ffff:");
    const QString ipv4 = host.startsWith(ipv4Mapped, Qt::CaseInsensitive) ? host.mid(ipv4Mapped.size()) : host;
    static const QRegularExpression dottedQuad(QStringLiteral("^127\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}$"));
    return dottedQuad.match(ipv4).hasMatch();
}

QList<qlonglong> versionNumbers(const QString &version)
{
    QList<qlonglong> numbers;
    static const QRegularExpression separators(QStringLiteral("[.\\-+_ ]"));
    for (const QString &part : version.trimmed().split(separators, Qt::SkipEmptyParts)) {
        // A part such as "3beta" counts by its leading digits.
        qsizetype digits = 0;
        while (digits < part.size() && part.at(digits).isDigit())
            ++digits;
        numbers.append(digits == 0 ? 0 : part.left(digits).toLongLong());
    }
    while (!numbers.isEmpty() && numbers.constLast() == 0)
        numbers.removeLast();
    return numbers;
}

} // namespace

SoftwareUpdater::SoftwareUpdater(const UrlOpener &urls, QObject *parent)
    : QObject(parent),
      m_urls(urls),
      m_presenter(std::make_unique<MessageBoxPresenter>()),
      m_currentVersion(QApplication::applicationVersion())
{
}

SoftwareUpdater::~SoftwareUpdater() = default;

QString SoftwareUpdater::feedUrlKey() { return QStringLiteral("SUFeedURL"); }

QString SoftwareUpdater::noFeedAdvice()
{
    return QObject::tr("No update feed is set up for this copy of %1, so it cannot look for newer versions. "
                       "Whoever gave you %1 can tell you where newer versions are published.")
        .arg(QApplication::applicationName());
}

void SoftwareUpdater::setFeedUrlProvider(std::function<QString()> provider) { m_feedUrlProvider = std::move(provider); }

void SoftwareUpdater::setPresenter(std::unique_ptr<Presenter> presenter) { m_presenter = std::move(presenter); }

void SoftwareUpdater::setCurrentVersion(const QString &version) { m_currentVersion = version; }

bool SoftwareUpdater::isAcceptableFeedUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopback(url));
}

int SoftwareUpdater::compareVersions(const QString &a, const QString &b)
{
    const QList<qlonglong> left = versionNumbers(a);
    const QList<qlonglong> right = versionNumbers(b);
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const qlonglong l = i < left.size() ? left.at(i) : 0;
        const qlonglong r = i < right.size() ? right.at(i) : 0;
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

SoftwareUpdater::Result SoftwareUpdater::interpretFeed(const QByteArray &data, const QString &currentVersion)
{
    Result result;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        result.error = QObject::tr("The update feed could not be read.");
        return result;
    }
    const QJsonObject feed = document.object();
    const QString version = feed.value(QLatin1String("version")).toString().trimmed();
    if (version.isEmpty() || (versionNumbers(version).isEmpty() && version != QLatin1String("0"))) {
        result.error = QObject::tr("The update feed names no version.");
        return result;
    }
    result.availableVersion = version;
    result.notes = feed.value(QLatin1String("notes")).toString();
    if (compareVersions(version, currentVersion) <= 0) {
        result.outcome = Outcome::UpToDate;
        return result;
    }
    const QUrl page(feed.value(QLatin1String("url")).toString(), QUrl::StrictMode);
    // The page is opened in the user's browser: only a secure web address leaves the program.
    if (!page.isValid() || page.scheme().toLower() != QLatin1String("https") || page.host().isEmpty()) {
        result.error = QObject::tr("The update feed offers version %1 without a secure download page.").arg(version);
        return result;
    }
    result.outcome = Outcome::UpdateAvailable;
    result.downloadPage = page;
    return result;
}

void SoftwareUpdater::checkForUpdates()
{
    if (m_check)
        return; // one check at a time; the running one will answer
    const QString address = m_feedUrlProvider ? m_feedUrlProvider().trimmed() : QString();
    if (address.isEmpty()) {
        finish({Outcome::NoFeedConfigured, {}, {}, {}, {}});
        return;
    }
    const QUrl url(address, QUrl::StrictMode);
    if (!isAcceptableFeedUrl(url)) {
        Result result;
        result.error = tr("The update feed address \"%1\" is not a secure (https) address.").arg(address);
        finish(result);
        return;
    }
    sui::platform::FetchRequest request;
    request.url = url;
    request.transferTimeoutMs = feedTimeoutMs;
    request.userAgent = QStringLiteral("%1/%2").arg(QApplication::applicationName(), m_currentVersion);
    request.maximumBytes = maximumFeedSize;
    m_check = std::make_unique<QObject>();
    sui::platform::fetch(request, m_check.get(), [this](const sui::platform::FetchReply &reply) { replyFinished(reply); });
}

void SoftwareUpdater::replyFinished(const sui::platform::FetchReply &reply)
{
    m_check.reset();
    Result result;
    if (reply.tooLarge || reply.data.size() > maximumFeedSize)
        result.error = tr("The update feed is too large.");
    else if (reply.error)
        result.error = tr("The update feed could not be fetched: %1").arg(*reply.error);
    else
        result = interpretFeed(reply.data, m_currentVersion);
    finish(result);
}

void SoftwareUpdater::finish(const Result &result)
{
    emit checkFinished(result);
    if (m_presenter && m_presenter->present(result, m_currentVersion) && result.outcome == Outcome::UpdateAvailable) {
        m_urls.open(result.downloadPage);
    }
}

} // namespace quillmark
