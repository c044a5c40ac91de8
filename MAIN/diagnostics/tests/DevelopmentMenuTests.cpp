#include "MAIN/diagnostics/CardDocumentScans.h"
#include "MAIN/diagnostics/DevelopmentCommands.h"
#include "MAIN/diagnostics/MainThreadBridge.h"

#include "DiagnosticsTestSupport.h"

#include <QMenu>
#include <QTest>
#include <QThread>

#include <thread>

namespace quillmark {

TEST(DevelopmentMenu, FourteenCommandsInFourGroups)
{
    const FixtureDocs docs;
    const TocStorage tableOfContents;
    FixtureSettings settings;
    DevelopmentCommands commands(tableOfContents, settings.settings(), {});
    std::unique_ptr<QMenu> menu(commands.buildDevelopmentMenu());
    EXPECT_EQ(menu->title(), "Development");
    QStringList titles;
    for (const QAction *action : menu->actions())
        titles << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(titles, QStringList({"Open Every Topic", "Open Every Anchor", "-", "Log stuff", "-", "Log missing example views",
                                   "Log missing links", "Log ALL links", "Log empty content", "Log topics without collapse marking",
                                   "Log cards head with [DIVIDER]", "Log cards with [DIVIDER]", "Log wrong parent/child", "-",
                                   "Log leaf count", "History Summary", "-", "Scroll Demo"}));
    QStringList keys;
    for (const QAction *action : menu->actions())
        if (!action->shortcut().isEmpty())
            keys << action->text() + ": " + action->shortcut().toString(QKeySequence::PortableText);
    EXPECT_EQ(keys, QStringList({"Log stuff: Ctrl+Shift+Y", "Scroll Demo: Ctrl+/"}));
}

TEST(DevelopmentMenu, ItemsRunTheirCommandsOverTheTableOfContents)
{
    FixtureDocs docs;
    const TocStorage tableOfContents;
    CapturedConsole output;
    FixtureSettings settings;
    DevelopmentCommands commands(tableOfContents, settings.settings(), {}, output.console());
    std::unique_ptr<QMenu> menu(commands.buildDevelopmentMenu());
    auto item = [&](const QString &title) {
        for (QAction *action : menu->actions())
            if (action->text() == title)
                return action;
        ADD_FAILURE() << title.toStdString();
        return menu->actions().first();
    };

    item("Log leaf count")->trigger();
    ASSERT_TRUE(commands.scanRunner().waitForScans(10000));
    EXPECT_EQ(output.lines(), QStringList("5 topics are leafs, from a total of 9"));

    item("History Summary")->trigger();
    // The start line comes from the GUI thread before the work is handed on.
    EXPECT_EQ(output.lines().value(1), "Started creating history summary...");
    ASSERT_TRUE(commands.scanRunner().waitForScans(10000));
    EXPECT_EQ(output.lines().last(), "]");
}

TEST(DevelopmentMenu, ScansRunInTheBackgroundAndAskTheRegistriesOnTheGuiThread)
{
    FixtureDocs docs;
    CapturedConsole output;
    QList<bool> askedOnGuiThread;
    ScanRunner runner(output.console(), ExampleLookup([&](const QString &identifier) -> std::optional<QString> {
                          askedOnGuiThread << (QThread::currentThread() == qApp->thread());
                          if (identifier == "Text-bold")
                              return QStringLiteral("SV_Text_bold");
                          return std::nullopt;
                      }));
    std::atomic<bool> onGuiThread = true;
    runner.runScanInBackground(docs.topics(), [&](const TopicList &topics, const ScanContext &context) {
        onGuiThread = QThread::currentThread() == qApp->thread();
        CardDocumentScans::scanMissingExamples(topics, context);
    });
    ASSERT_TRUE(runner.waitForScans(10000));
    EXPECT_FALSE(onGuiThread);
    EXPECT_EQ(askedOnGuiThread, QList<bool>(4, true));
    EXPECT_EQ(output.lines().last(), "Congratulations, no missing examples found!");
}

TEST(DevelopmentMenu, ScrollDemoStartsAndStopsTheSuggestionList)
{
    QList<bool> switched;
    bool hasList = false;
    DevelopmentHost host;
    host.suggestionListDemo = [&]() -> std::function<void(bool)> {
        if (!hasList)
            return {};
        return [&](bool running) { switched << running; };
    };
    const FixtureDocs docs;
    const TocStorage tableOfContents;
    FixtureSettings settings;
    DevelopmentCommands commands(tableOfContents, settings.settings(), host);

    commands.doScrollDemo();
    EXPECT_FALSE(commands.isScrollDemoRunning()) << "no suggestion list, no demo";
    hasList = true;
    commands.doScrollDemo();
    EXPECT_TRUE(commands.isScrollDemoRunning());
    commands.doScrollDemo();
    EXPECT_FALSE(commands.isScrollDemoRunning());
    commands.doScrollDemo();
    EXPECT_EQ(switched, QList<bool>({true, false, true}));
}

TEST(MainThreadBridge, ClosingReleasesAWaitingThread)
{
    const std::shared_ptr<MainThreadBridge> bridge = MainThreadBridge::create();
    std::atomic<int> result = -1;
    bool ran = false;
    std::thread worker([&] { result = bridge->run([&] { ran = true; }) ? 1 : 0; });
    // The job waits for the event loop, which does not turn while the test sleeps.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    bridge->close();
    worker.join();
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(bridge->run([&] { ran = true; }));
}

} // namespace quillmark
