#pragma once

#include "MAIN/canvas/CanvasHost.h"
#include "MAIN/canvas/CanvasServices.h"
#include "MAIN/canvas/CanvasVC.h"
#include "MAIN/canvas/CanvasView.h"
#include "MAIN/model/Topic.h"
#include "MAIN/settings/Settings.h"
#include "MAIN/settings/UserDefaults.h"
#include "MAIN/stores/sidebar-search/tests/TestStores.h"
#include "MAIN/stores/state/History.h"

#include "Trestle/AssetCatalog.h"
#include "Trestle/Bundle.h"
#include "Trestle/ColorManager.h"

#include "Vivantry/runtime/AnyViewWithModel.h"
#include "Vivantry/runtime/ExampleCatalog.h"
#include "Vivantry/runtime/ExampleTable.h"
#include "testsupport/SteppedAnimationClock.h"

#include <QDeadlineTimer>
#include <QMimeData>
#include <QTest>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace quillmark {

// A topic for tests; its subtopics get it as their parent.
inline TopicPtr makeTopic(const QString &name, const QString &code, const std::optional<QString> &anchor = std::nullopt,
                          const TopicList &subtopics = {}, TopicType type = TopicType::view,
                          const QString &location = QStringLiteral("views"))
{
    auto topic = std::make_shared<Topic>(type, name, subtopics, location, code, anchor, true, false, nullptr, true, nullptr,
                                         PlatformVersions(), false, false);
    for (const TopicPtr &subtopic : subtopics)
        subtopic->setParent(topic);
    return topic;
}

// Records what would have left the program.
class FakeCanvasServices : public CanvasServices {
public:
    using CanvasServices::CanvasServices;

    void clearClipboard() override { clipboard.reset(); }
    void setClipboard(QMimeData *data) override { clipboard.reset(data); }
    void setPrimarySelection(QMimeData *data) override { primarySelection.reset(data); }
    bool openWithDesktop(const QUrl &url) override
    {
        openedUrls.append(url);
        return true;
    }
    void revealFolder(const QString &path) override { revealedFolders.append(path); }
    void beep() override { ++beeps; }
    void consoleLine(const QString &line) override { consoleLines.append(line); }
    Qt::KeyboardModifiers keyboardModifiers() const override { return modifiers; }

    std::unique_ptr<QMimeData> clipboard;
    std::unique_ptr<QMimeData> primarySelection;
    QList<QUrl> openedUrls;
    QStringList revealedFolders;
    int beeps = 0;
    QStringList consoleLines;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// A tab as the canvas sees it: a real history and counters for everything else.
class FakeCanvasHost : public CanvasHost {
public:
    struct Load {
        LoadSource source;
        TopicPtr topic;
        bool force = false;
        bool newTab = false;
    };

    History &canvasHistory() override { return history; }
    bool canvasPauseSidebarSync() const override { return pauseSidebarSync; }
    void canvasSetPauseSidebarSync(bool pause) override { pauseSidebarSync = pause; }
    void canvasSetWindowTitle(const QString &title) override { titles.append(title); }
    void canvasSetRequestedTopicFromCard(CardVC *card) override { sidebarCards.append(card); }
    void canvasShowNothingSelectedPlaceholder() override { ++placeholderRequests; }
    void canvasUpdateHistorySegment() override { ++historySegmentUpdates; }
    void canvasSaveAllTabs() override { ++saves; }
    void canvasLoadTopic(LoadSource source, const TopicPtr &topic, bool force) override { loads.append({source, topic, force, false}); }
    void canvasOpenInNewTab(LoadSource source, const TopicPtr &topic) override { loads.append({source, topic, false, true}); }
    const TopicList &canvasTocTreeTopics() const override { return tocTreeTopics; }
    const TopicList &canvasBookmarkTreeTopics() const override { return bookmarkTreeTopics; }
    bool canvasRevealInSidebar(const TopicPtr &topic, bool inBookmarks) override
    {
        reveals.append({topic, inBookmarks});
        return revealFindsRow;
    }
    void canvasShowBookmarksSidebar() override { ++bookmarkSidebarRequests; }

    History history;
    bool pauseSidebarSync = false;
    QStringList titles;
    int placeholderRequests = 0;
    int historySegmentUpdates = 0;
    int saves = 0;
    QList<Load> loads;
    // The cards the sidebar was asked to follow (none: cleared).
    QList<CardVC *> sidebarCards;
    QList<std::pair<TopicPtr, bool>> reveals;
    bool revealFindsRow = true;
    int bookmarkSidebarRequests = 0;
    TopicList tocTreeTopics;
    TopicList bookmarkTreeTopics;
};

// Live examples with a code snippet, standing in for the program's own under a few
// identifiers: the snippet reads "snippet of <identifier> needle".
class SnippetExamples {
public:
    static constexpr std::array<const char *, 3> typeNames = {"SV_Shape_stroke2", "SV_Shape_stroke4", "SV_InsettableShape_inset"};

    SnippetExamples()
    {
        for (const char *name : typeNames) {
            m_saved.append(vivantry::ExampleCatalog::builder(name));
            vivantry::ExampleCatalog::remove(name);
            vivantry::ExampleCatalog::add(name, &build);
        }
    }
    ~SnippetExamples()
    {
        for (qsizetype i = 0; i < qsizetype(typeNames.size()); ++i) {
            vivantry::ExampleCatalog::remove(typeNames[size_t(i)]);
            if (m_saved.at(i))
                vivantry::ExampleCatalog::add(typeNames[size_t(i)], m_saved.at(i));
        }
    }

private:
    static vivantry::AnyViewWithModel build(const vivantry::ExampleEntry &entry, vivantry::ExampleHost &)
    {
        auto *host = new QWidget;
        auto *snippet = new QTextEdit(host);
        snippet->setPlainText(
            QStringLiteral("snippet of %1 needle").arg(QString::fromUtf8(entry.identifier.data(), qsizetype(entry.identifier.size()))));
        snippet->setGeometry(0, 0, 280, 50);
        return vivantry::AnyViewWithModel(host, snippet);
    }

    QList<vivantry::ExampleCatalog::Builder> m_saved;
};

// Resources from the fixtures, settings in a fresh file, and fake platform edges.
// The canvas tests' animation clock: animations move only when it is stepped.
inline SteppedAnimationClock &animationClock()
{
    // Never destroyed: Qt's animation timer is gone by the time statics are.
    static auto *clock = new SteppedAnimationClock;
    return *clock;
}

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        trestle::setResourceRoot(QStringLiteral(CANVAS_FIXTURES));
        trestle::AssetCatalog::reload();
        trestle::ColorManager::setShared(std::make_unique<trestle::ColorManager>());
        animationClock(); // installed before any animation starts
    }

    void TearDown() override { trestle::setResourceRoot(QString()); }

    Settings &settings() { return stores.settings(); }

    TestStores stores{QStringLiteral(CANVAS_FIXTURES)};
    FakeCanvasServices services{stores.stores()};
};

// A canvas in a widget of the given size, set up as a tab would set it up, reaching the
// desktop through services.
struct CanvasUnderTest {
    explicit CanvasUnderTest(CanvasServices &services, QSize size = QSize(800, 600)) : canvas(services)
    {
        canvas.setHost(&host);
        canvas.setUpScrollView();
        canvas.view()->resize(size);
        canvas.view()->show();
    }

    FakeCanvasHost host;
    CanvasVC canvas;
};

// The fixtures' page Finder: head, the entries alpha (a link and a collapse limit), beta
// (three live examples), gamma (a definition), and main. The entries are available on
// macOS and iOS.
inline TopicPtr finderPage()
{
    TopicList entries;
    for (const char *anchor : {"alpha", "beta", "gamma"}) {
        TopicPtr entry = makeTopic(QString::fromLatin1(anchor), QStringLiteral("Finder"), QString::fromLatin1(anchor));
        entry->versions().insert(Platform::macOS, {QStringLiteral("13.0"), std::nullopt, std::nullopt});
        entry->versions().insert(Platform::iOS, {QStringLiteral("16.0"), std::nullopt, std::nullopt});
        entries.append(entry);
    }
    return makeTopic(QStringLiteral("Finder"), QStringLiteral("Finder"), std::nullopt, entries);
}

// Shows the page as a load would, without the load's scrolling.
inline void showPage(CanvasUnderTest &tab, const TopicPtr &page)
{
    tab.host.history.current()->setGroupTopic(page);
    tab.canvas.canvasView()->buildCards(LoadSource::sidebarTOC, page, nullptr, std::nullopt);
    tab.canvas.canvasView()->layoutCards(false);
}

// Steps the animation clock and runs the event loop until the condition holds, within a
// deadline for a busy machine; says whether it came to hold.
template <typename Condition>
[[nodiscard]] bool waitUntil(Condition condition)
{
    const QDeadlineTimer deadline(10000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        animationClock().step(16);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace quillmark
