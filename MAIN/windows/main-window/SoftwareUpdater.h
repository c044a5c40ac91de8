#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace sui::platform {
struct FetchReply;
}

namespace quillmark {

class UrlOpener;

// A small updater: reads a feed whose address is a setting, compares the version it
// names with ours, and when it is newer offers to open its download page in the browser.
// It never downloads or installs anything itself.
//
// The feed is a JSON object: {"version": "1.2.0", "url": "https://.../download", "notes": "..."}.
// Its address must use https; plain http is accepted only for the local machine
// (127.0.0.1, ::1, localhost), which serves tests and local mirrors.
class SoftwareUpdater : public QObject {
    Q_OBJECT

public:
    enum class Outcome { NoFeedConfigured, UpToDate, UpdateAvailable, Failed };

    struct Result {
        Outcome outcome = Outcome::Failed;
        QString availableVersion; // the feed's version, when read
        QUrl downloadPage; // the page to open, when an update is available
        QString notes;
        QString error; // why the check failed
    };

    // How the result reaches the user; replaced in tests. The default shows a message box
    // and, for an update, asks whether to open the download page.
    struct Presenter {
        virtual ~Presenter() = default;
        // Returns true when the user wants the download page opened.
        virtual bool present(const Result &result, const QString &currentVersion) = 0;
    };

    // urls: where a download page the user wants goes; it outlives the updater.
    explicit SoftwareUpdater(const UrlOpener &urls, QObject *parent = nullptr);
    ~SoftwareUpdater() override;

    // The settings key that holds the feed's address (empty: no feed).
    static QString feedUrlKey();
    // What the user is told when no feed is set: that there is none, in plain words (setting one up
    // is the business of whoever installs the program; the README says how).
    static QString noFeedAdvice();

    // The feed address, asked at each check (the application reads it from the settings).
    void setFeedUrlProvider(std::function<QString()> provider);
    void setPresenter(std::unique_ptr<Presenter> presenter);
    void setCurrentVersion(const QString &version);
    QString currentVersion() const { return m_currentVersion; }

    // A check the user asked for: the result is always shown.
    void checkForUpdates();

    bool isChecking() const { return m_check != nullptr; }

    // Whether an address may be used as the feed.
    static bool isAcceptableFeedUrl(const QUrl &url);
    // Dotted versions compared by their numbers ("1.10" > "1.9", "1.2" == "1.2.0");
    // negative, zero or positive like strcmp.
    static int compareVersions(const QString &a, const QString &b);
    // The meaning of a feed's bytes for the running version.
    static Result interpretFeed(const QByteArray &data, const QString &currentVersion);

signals:
    void checkFinished(const SoftwareUpdater::Result &result);

private:
    void finish(const Result &result);
    void replyFinished(const sui::platform::FetchReply &reply);

    const UrlOpener &m_urls;
    std::function<QString()> m_feedUrlProvider;
    std::unique_ptr<Presenter> m_presenter;
    QString m_currentVersion;
    // The running check's transfer goes with it.
    std::unique_ptr<QObject> m_check;
};

} // namespace quillmark
