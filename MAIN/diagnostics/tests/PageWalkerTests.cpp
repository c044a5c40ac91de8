#include "MAIN/diagnostics/PageWalker.h"

#include "DiagnosticsTestSupport.h"

#include <QTest>

namespace quillmark {

namespace {

// A canvas that records what it was asked to open; a load lasts while holding is set.
class FakeCanvas {
public:
    QStringList loads;
    QList<LoadSource> sources;
    bool holding = false;
    int holdingAsked = 0;

    PageWalkTarget target()
    {
        return {[this](LoadSource source, const TopicPtr &topic) {
                    EXPECT_EQ(QThread::currentThread(), qApp->thread());
                    loads.append(topic->fullcode());
                    sources.append(source);
                },
                [this] {
                    EXPECT_EQ(QThread::currentThread(), qApp->thread());
                    ++holdingAsked;
                    return holding;
                }};
    }
    std::function<std::optional<PageWalkTarget>()> finder()
    {
        return [this]() -> std::optional<PageWalkTarget> { return target(); };
    }
};

} // namespace

TEST(PageWalker, EmptyTableOfContents)
{
    CapturedConsole output;
    FakeCanvas canvas;
    PageWalker walker(output.console());
    walker.startPageWalk(LoadSource::debugEveryPage, false, {}, canvas.finder());
    ASSERT_TRUE(walker.waitForWalks(5000));
    EXPECT_EQ(output.lines(), QStringList({"Started opening every page...", "Finished opening every page.",
                                           "Opened every page in 0.0 seconds (min inf, avg 0.0, max 0.0)"}));
    EXPECT_FALSE(walker.isRunning());
}

TEST(PageWalker, OpensPagesOrAlsoEntries)
{
    FixtureDocs docs;
    const TopicList topics = docs.topics();
    struct Case {
        LoadSource source;
        bool includeAnchors;
        QStringList loads;
    };
    const Case cases[] = {
        {LoadSource::debugEveryPage, false, {"View", "view-padding", "Image", "Text", "colorScheme"}},
        {LoadSource::debugEveryAnchor,
         true,
         {"View", "view-padding", "view-padding/padding-_", "Image", "Image/init-_", "Text", "Text/bold", "Text/italic", "colorScheme"}},
    };
    for (const Case &c : cases) {
        CapturedConsole output;
        FakeCanvas canvas;
        PageWalker walker(output.console());
        walker.startPageWalk(c.source, c.includeAnchors, topics, canvas.finder());
        ASSERT_TRUE(walker.waitForWalks(10000));
        EXPECT_EQ(canvas.loads, c.loads);
        EXPECT_EQ(canvas.sources, QList<LoadSource>(c.loads.size(), c.source));
        const QStringList lines = output.lines();
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[1], "Finished opening every page.");
        EXPECT_TRUE(lines[2].startsWith("Opened every page in ")) << lines[2].toStdString();
        EXPECT_FALSE(lines[2].contains("inf")) << lines[2].toStdString();
    }
}

TEST(PageWalker, WithoutMainWindowNothingRunsAndTheNextChoiceStartsAgain)
{
    CapturedConsole output;
    PageWalker walker(output.console());
    const auto noWindow = [] { return std::optional<PageWalkTarget>(); };
    walker.startPageWalk(LoadSource::debugEveryPage, false, {}, noWindow);
    EXPECT_FALSE(walker.isRunning());
    walker.startPageWalk(LoadSource::debugEveryPage, false, {}, noWindow);
    ASSERT_TRUE(walker.waitForWalks(5000));
    EXPECT_EQ(output.lines(), QStringList({"Started opening every page...", "Started opening every page..."}));
}

TEST(PageWalker, StoppingAndRestartingNeverRunsTwoWalks)
{
    FixtureDocs docs;
    const TopicList topics = docs.topics();
    CapturedConsole output;
    FakeCanvas canvas;
    canvas.holding = true;
    PageWalker walker(output.console());

    walker.startPageWalk(LoadSource::debugEveryPage, false, topics, canvas.finder());
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas.loads.size() == 1; }, 5000));
    // Stop while the first page still loads, then choose again at once.
    walker.startPageWalk(LoadSource::debugEveryAnchor, true, topics, canvas.finder());
    EXPECT_FALSE(walker.isRunning());
    walker.startPageWalk(LoadSource::debugEveryPage, false, topics, canvas.finder());
    EXPECT_TRUE(walker.isRunning());
    // The stopped walk still waits for its page: it asks again while the new walk waits.
    const int asked = canvas.holdingAsked;
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas.holdingAsked >= asked + 3; }, 5000));
    EXPECT_EQ(canvas.loads, QStringList("View")) << "the new walk must wait for the stopped one";

    canvas.holding = false;
    ASSERT_TRUE(walker.waitForWalks(10000));
    EXPECT_EQ(canvas.loads, QStringList({"View", "View", "view-padding", "Image", "Text", "colorScheme"}));
    const QStringList lines = output.lines();
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.mid(0, 3),
              QStringList({"Started opening every page...", "Started opening every page...", "Finished opening every page (cancelled)."}));
    EXPECT_EQ(lines[4], "Finished opening every page.");
    EXPECT_FALSE(walker.isRunning());
}

TEST(PageWalker, DestroyingTheWalkerEndsAWaitingWalk)
{
    FixtureDocs docs;
    CapturedConsole output;
    FakeCanvas canvas;
    canvas.holding = true;
    {
        PageWalker walker(output.console());
        walker.startPageWalk(LoadSource::debugEveryPage, false, docs.topics(), canvas.finder());
        ASSERT_TRUE(QTest::qWaitFor([&] { return canvas.loads.size() == 1; }, 5000));
    }
    QCoreApplication::processEvents(); // anything the ended walk still sent
    EXPECT_EQ(canvas.loads.size(), 1);
    EXPECT_EQ(output.lines(), QStringList("Started opening every page..."));
}

} // namespace quillmark
