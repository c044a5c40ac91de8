#include "MAIN/windows/main-window/tests/WindowsTestSupport.h"

#include "MAIN/canvas/CanvasVC.h"
#include "MAIN/canvas/LoaderOperation.h"
#include "MAIN/windows/main-window/Appearance.h"
#include "MAIN/windows/main-window/DesktopColorScheme.h"
#include "MAIN/windows/main-window/DirectAboutWindow.h"
#include "MAIN/windows/main-window/Loader.h"
#include "MAIN/windows/main-window/MainViewController.h"
#include "MAIN/windows/main-window/SidebarController.h"
#include "MAIN/windows/main-window/MainWindowController.h"
#include "MAIN/windows/main-window/MessageBoxAlertPresenter.h"
#include "MAIN/windows/main-window/ShellStyle.h"
#include "MAIN/model/TopicTree.h"
#include "MAIN/services/NotificationCenter.h"
#include "MAIN/services/UrlOpener.h"
#include "MAIN/settings/UserDefaults.h"
#include "MAIN/windows/main-window/SoftwareUpdater.h"
#include "MAIN/windows/main-window/TabGroupBar.h"
#include "MAIN/windows/main-window/TabGroupWindow.h"
#include "MAIN/windows/main-window/WindowParts.h"
#include "Trestle/Bundle.h"

#include <QApplication>
#include <QBackingStore>
#include <QDBusVariant>
#include <QLabel>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QStyle>
#include <QEventLoop>
#include <QTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

// --- text size -------------------------------------------------------------------------------

namespace quillmark {

TEST(MessageBoxAlertPresenter, withoutAScreenTheFirstButtonAnswersWithoutADialog)
{
    MessageBoxAlertPresenter presenter;
    QWidget window;
    int response = 0;
    AlertRequest request;
    request.window = &window;
    request.buttonTitles = {QStringLiteral("First"), QStringLiteral("Second")};
    presenter.present(request, [&](int r, bool) { response = r; });
    EXPECT_EQ(response, AlertResponse::firstButton);
    EXPECT_TRUE(window.findChildren<QWidget *>().isEmpty());
}

// --- appearance --------------------------------------------------------------------------------

TEST(Appearance, portalValuesAndTheDarkModeSetting)
{
    const auto dark = [](const QVariant &value) { return DesktopColorScheme::prefersDarkFromPortalValue(value); };
    EXPECT_EQ(dark(QVariant(1u)), true);
    EXPECT_EQ(dark(QVariant(2u)), false);
    EXPECT_EQ(dark(QVariant(0u)), false) << "no preference shows light";
    EXPECT_EQ(dark(QVariant(7u)), false) << "unknown values mean no preference";
    EXPECT_EQ(dark(QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(1u))))), true)
        << "the portal's Read wraps its answer in variants";
    EXPECT_EQ(dark(QVariant(QStringLiteral("dark"))), std::nullopt);

    Appearance appearance;
    const auto windowColor = [] { return QApplication::palette().color(QPalette::Window); };
    appearance.apply(true);
    EXPECT_TRUE(appearance.isDark());
    EXPECT_EQ(windowColor(), Appearance::darkPalette().color(QPalette::Window));
    const auto *style = qobject_cast<ShellStyle *>(QApplication::style());
    ASSERT_TRUE(style);
    EXPECT_EQ(style->baseStyle()->name().toLower(), QStringLiteral("fusion"));
    appearance.desktop().setPrefersDark(false);
    appearance.apply(std::nullopt);
    EXPECT_FALSE(appearance.isDark()) << "unset follows the desktop";
    appearance.desktop().setPrefersDark(true);
    EXPECT_TRUE(appearance.isDark()) << "and keeps following it";
    EXPECT_EQ(windowColor(), Appearance::darkPalette().color(QPalette::Window));
    appearance.apply(false);
    appearance.desktop().setPrefersDark(false);
    EXPECT_FALSE(appearance.isDark());
    EXPECT_EQ(windowColor(), Appearance::lightPalette().color(QPalette::Window));
}

// The menu bar's extension button and the shortcut table's reset button get the base style's pictures, made
// only once they are drawn.
TEST(Appearance, deferredIconsAreTheBaseStylesMadeWhenDrawn)
{
    ShellStyle style;
    for (const QStyle::StandardPixmap kind :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_DialogResetButton}) {
        const QIcon deferred = style.standardIcon(kind);
        const QIcon base = style.baseStyle()->standardIcon(kind);
        ASSERT_FALSE(deferred.isNull());
        EXPECT_EQ(deferred.pixmap(QSize(16, 16)).toImage(), base.pixmap(QSize(16, 16)).toImage()) << int(kind);
        EXPECT_EQ(deferred.actualSize(QSize(32, 32)), base.actualSize(QSize(32, 32))) << int(kind);
    }
}

// The windows' scroll bars are macOS's scrollers: no arrow buttons at their ends, the knob from near the bar's
// top, and the bar as wide as before, so that the page keeps its width.
TEST(Appearance, scrollBarsHaveNoArrowButtons)
{
    ShellStyle style;
    QScrollBar bar(Qt::Vertical);
    bar.setStyle(&style);
    bar.setRange(0, 100);
    bar.setPageStep(100);
    bar.resize(bar.sizeHint().width(), 300);
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = Qt::Vertical;
    option.maximum = 100;
    option.pageStep = 100;
    const auto rect = [&](QStyle::SubControl part) { return style.subControlRect(QStyle::CC_ScrollBar, &option, part, &bar); };
    EXPECT_TRUE(rect(QStyle::SC_ScrollBarAddLine).isEmpty());
    EXPECT_TRUE(rect(QStyle::SC_ScrollBarSubLine).isEmpty());
    EXPECT_LE(rect(QStyle::SC_ScrollBarSlider).top(), 2);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_ScrollBarExtent), style.baseStyle()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

// --- About window -----------------------------------------------------------------------------

TEST(AboutWindow, showsNameVersionCopyrightAndCredits)
{
    trestle::setBundleInfo(QVariantMap{{QStringLiteral("CFBundleName"), QStringLiteral("Quillmark")},
                                       {QStringLiteral("CFBundleShortVersionString"), QStringLiteral("1.2")},
                                       {QStringLiteral("CFBundleVersion"), QStringLiteral("1.2.0")}});
    DirectAboutWindow about;
    about.updateLabels();
    EXPECT_EQ(about.appNameLabel()->text(), QStringLiteral("Quillmark"));
    EXPECT_EQ(about.appVersionLabel()->text(), QStringLiteral("Version 1.2 (1.2.0)"));
    EXPECT_EQ(about.appCopyrightLabel()->text(), QString()) << "no copyright given: empty";
    trestle::setBundleInfo(QVariantMap{});
    about.updateLabels();
    EXPECT_EQ(about.appVersionLabel()->text(), QStringLiteral("Version  ()"));
    trestle::setBundleInfo(std::nullopt);
}

// --- software update ----------------------------------------------------------------------------

namespace {

// Answers every request on 127.0.0.1 with the same body.
class FeedServer : public QTcpServer {
public:
    explicit FeedServer(QByteArray body, QByteArray status = "200 OK") : m_body(std::move(body)), m_status(std::move(status))
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    ++requests;
                    socket->write("HTTP/1.1 " + m_status + "\r\nContent-Type: application/json\r\nContent-Length: " +
                                  QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/feed.json").arg(serverPort()); }
    int requests = 0;

private:
    QByteArray m_body;
    QByteArray m_status;
};

struct RecordingPresenter : SoftwareUpdater::Presenter {
    bool present(const SoftwareUpdater::Result &result, const QString &) override
    {
        results.append(result);
        return openPage;
    }
    QList<SoftwareUpdater::Result> &results;
    bool openPage;
    RecordingPresenter(QList<SoftwareUpdater::Result> &sink, bool open) : results(sink), openPage(open) {}
};

SoftwareUpdater::Result check(const QString &feed, const QString &version, bool userOpensPage, QList<QUrl> *opened)
{
    QList<SoftwareUpdater::Result> results;
    const UrlOpener urls([opened](const QUrl &url) {
        opened->append(url);
        return true;
    });
    SoftwareUpdater updater(urls);
    updater.setCurrentVersion(version);
    updater.setFeedUrlProvider([feed] { return feed; });
    updater.setPresenter(std::make_unique<RecordingPresenter>(results, userOpensPage));
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&updater, &SoftwareUpdater::checkFinished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    updater.checkForUpdates();
    if (!finished)
        loop.exec();
    EXPECT_EQ(results.size(), 1) << "every check the user asked for is answered";
    return results.value(0);
}

} // namespace

TEST(SoftwareUpdater, reportsANewerVersionAndOpensItsPageNeverMore)
{
    FeedServer server(R"({"version": "0.3.0", "url": "https://quillmark.org/download", "notes": "Faster."})");
    QList<QUrl> opened;
    SoftwareUpdater::Result result = check(server.url(), QStringLiteral("0.1.0"), true, &opened);
    EXPECT_EQ(result.outcome, SoftwareUpdater::Outcome::UpdateAvailable);
    EXPECT_EQ(result.availableVersion, QStringLiteral("0.3.0"));
    EXPECT_EQ(result.notes, QStringLiteral("Faster."));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://quillmark.org/download"))});
    EXPECT_EQ(server.requests, 1);

    opened.clear();
    result = check(server.url(), QStringLiteral("0.1.0"), false, &opened);
    EXPECT_TRUE(opened.isEmpty()) << "the user said later";

    result = check(server.url(), QStringLiteral("0.3"), true, &opened);
    EXPECT_EQ(result.outcome, SoftwareUpdater::Outcome::UpToDate);
    EXPECT_TRUE(opened.isEmpty());
}

TEST(SoftwareUpdater, noFeedBadFeedsAndUnsafeAddresses)
{
    QList<QUrl> opened;
    EXPECT_EQ(check(QString(), QStringLiteral("0.1.0"), true, &opened).outcome, SoftwareUpdater::Outcome::NoFeedConfigured);
    // Told in plain words, with no settings file or key to edit.
    const QString advice = SoftwareUpdater::noFeedAdvice();
    EXPECT_TRUE(advice.contains(QStringLiteral("No update feed is set up"))) << advice.toStdString();
    for (const QString &part : {UserDefaults::standardPath(), QStringLiteral("SUFeedURL"), QStringLiteral("settings"),
                                QStringLiteral("quit"), QStringLiteral("README")})
        EXPECT_FALSE(advice.contains(part, Qt::CaseInsensitive)) << part.toStdString() << " in " << advice.toStdString();

    FeedServer insecurePage(R"({"version": "9.0", "url": "http://quillmark.org/download"})");
    SoftwareUpdater::Result result = check(insecurePage.url(), QStringLiteral("0.1.0"), true, &opened);
    EXPECT_EQ(result.outcome, SoftwareUpdater::Outcome::Failed) << "a page that is not https is never opened";
    FeedServer garbage("<html>");
    EXPECT_EQ(check(garbage.url(), QStringLiteral("0.1.0"), true, &opened).outcome, SoftwareUpdater::Outcome::Failed);
    FeedServer missing("{}", "404 Not Found");
    EXPECT_EQ(check(missing.url(), QStringLiteral("0.1.0"), true, &opened).outcome, SoftwareUpdater::Outcome::Failed);
    // Far more than any feed: given up on once the server announces its length.
    FeedServer huge(R"({"version": "9.0", "url": "https://quillmark.org/download", "notes": ")" + QByteArray(300 * 1024, 'x') + "\"}");
    result = check(huge.url(), QStringLiteral("0.1.0"), true, &opened);
    EXPECT_EQ(result.outcome, SoftwareUpdater::Outcome::Failed);
    EXPECT_EQ(result.error, QStringLiteral("The update feed is too large."));
    EXPECT_TRUE(opened.isEmpty());

    const std::pair<const char *, bool> feeds[] = {
        {"https://quillmark.org/feed.json", true},
        {"http://127.0.0.1:8080/feed", true},
        {"http://localhost/feed", true},
        {"http://[::1]/feed", true},
        {"http://quillmark.org/feed.json", false},
        {"file:///etc/passwd", false},
        {"ftp://quillmark.org/feed", false},
        {"https:///feed", false},
        {"http://127.1.2.3/feed", true},
        {"http://[0:0:0:0:0:0:0:1]/feed", true},
        {"http://[::ffff:127.0.0.1]/feed", true},
        {"http://127.0.0.1.example.org/feed", false},
        {"http://[::2]/feed", false},
        {"http://128.0.0.1/feed", false},
    };
    for (const auto &[url, acceptable] : feeds)
        EXPECT_EQ(SoftwareUpdater::isAcceptableFeedUrl(QUrl(QString::fromLatin1(url))), acceptable) << url;

    const std::tuple<const char *, const char *, int> versions[] = {
        {"1.10", "1.9", 1}, {"1.2", "1.2.0", 0}, {"0.1.0", "0.3.0", -1}, {"2", "1.99.99", 1}, {"1.0-beta", "1.0", 0},
    };
    for (const auto &[a, b, order] : versions)
        EXPECT_EQ(SoftwareUpdater::compareVersions(QString::fromLatin1(a), QString::fromLatin1(b)), order) << a << " " << b;
}

// --- which windows reload after a bookmark change ---------------------------------------------

// Two bookmark folders, with the folders a change names in its userInfo.
struct TwoFolders : SidebarBookmarks {
    TopicList folders;

    TopicList bookmarkTree() const override { return folders; }
    QStringList affectedFolderIds(const Notification &change) const override
    {
        return change.userInfo.value(QStringLiteral("folders")).toStringList();
    }
};

// A group window shown has its backing store at its size at once, before an expose asks for the first paint.
TEST(TabGroupWindow, aShownWindowHasItsBackingStoreAtItsSizeAtOnce)
{
    ShellFixture shell;
    TabGroupWindow *group = Loader::openNewWindow(shell.tabs())->tabGroup();
    ASSERT_TRUE(group && group->isVisible());
    ASSERT_NE(group->backingStore(), nullptr);
    EXPECT_EQ(group->backingStore()->size(), group->size());
}

// Each tab's "×" closes that tab; a press beside it selects the tab.
TEST(TabGroupWindow, aTabsCloseMarkClosesThatTabAndItsTitleSelectsIt)
{
    ShellFixture shell;
    MainWindowController *first = Loader::openNewWindow(shell.tabs());
    first->newWindowForTab();
    first->newWindowForTab();
    TabGroupWindow *group = first->tabGroup();
    ASSERT_EQ(group->count(), 3);
    auto *bar = group->findChild<TabGroupBar *>();
    ASSERT_NE(bar, nullptr);
    MainWindowController *middle = group->windows().at(1);
    MainWindowController *last = group->windows().at(2);

    const QRect title = bar->tabRect(0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(title.left() + 8, title.center().y()));
    EXPECT_EQ(group->selectedWindow(), first);
    EXPECT_EQ(group->count(), 3);

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->closeMarkRect(1).center());
    EXPECT_EQ(group->windows(), (QList<MainWindowController *>{first, last}));
    EXPECT_FALSE(middle->tabGroup());
    EXPECT_EQ(group->selectedWindow(), first);
}

TEST(BookmarkChanges, onlyTabsShowingAnAffectedFolderReload)
{
    ShellFixture shell;
    // Two folders; each tab shows one of them.
    const auto folder = [&shell](const QString &id) {
        auto topic = std::make_shared<Topic>();
        topic->setType(TopicType::bookmark);
        topic->setName(QStringLiteral("Folder ") + id);
        topic->setCode(id);
        auto bookmark = shell.topic(QStringLiteral("Text"))->copy();
        bookmark->setParent(topic);
        topic->subtopics().append(bookmark);
        return topic;
    };
    auto bookmarks = std::make_shared<TwoFolders>();
    bookmarks->folders = {folder(QStringLiteral("5")), folder(QStringLiteral("6"))};
    WindowParts parts;
    parts.bookmarks = bookmarks;
    shell.useWindowParts(parts);

    MainWindowController *five = Loader::openNewWindow(shell.tabs());
    MainWindowController *six = Loader::openNewWindow(shell.tabs());
    for (const auto &[window, code] : {std::pair{five, QStringLiteral("5")}, std::pair{six, QStringLiteral("6")}}) {
        MainViewController *content = window->contentViewController();
        content->history().current()->setGroupTopic(findTopicByCode(code, content->sidebar()->bookmarkTreeTopics()));
        content->history().current()->setRequestedTopic(content->history().current()->groupTopic()->subtopics().value(0));
    }
    shell.stores().notifications.post(QStringLiteral("BookmarkManagerUpdateNotification"), {},
                                      {{QStringLiteral("folders"), QStringList{QStringLiteral("5")}}});
    const auto reload = five->contentViewController()->lastLoadOperation();
    ASSERT_NE(reload, nullptr);
    EXPECT_EQ(reload->source(), LoadSource::reloadBookmark);
    EXPECT_TRUE(reload->force());
    EXPECT_EQ(six->contentViewController()->lastLoadOperation(), nullptr);
    EXPECT_EQ(six->contentViewController()->sidebar()->bookmarkTreeTopics().size(), 2) << "every tab rebuilt its outline";
}

} // namespace quillmark
