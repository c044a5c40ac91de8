// Restoring a saved session at start: one window of 30, 100 or 300 tabs, each with its page, from their
// tab files until every page load has run; and closing that window. The time should grow with the number
// of tabs, not faster. The restore runs over the tests' small table of contents and over the program's own.
#include "MAIN/services/UserFile.h"
#include "MAIN/stores/state/TabContents.h"
#include "MAIN/stores/state/TabFiles.h"
#include "MAIN/windows/main-window/MainWindowController.h"
#include "MAIN/windows/main-window/TabGroupWindow.h"
#include "MAIN/windows/main-window/TabService.h"
#include "MAIN/windows/main-window/TabSession.h"
#include "MAIN/windows/main-window/tests/WindowsTestSupport.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace quillmark {

namespace {

const QStringList pageCodes = {QStringLiteral("Text"), QStringLiteral("Image"), QStringLiteral("Button")};

// The tab files of one group, its middle tab selected.
void saveGroup(ShellFixture &shell, int count)
{
    for (int number = 0; number < count; ++number) {
        TabContents tab(QStringLiteral("tab-%1.json").arg(number));
        tab.tabNumber = number;
        tab.containerCode = tab.code = pageCodes.at(number % pageCodes.size());
        tab.groupType = TabContents::GroupType::contents;
        UserFile::write(tabsFolder() + QLatin1Char('/') + tab.filename, tab.encode());
    }
    shell.settings().setActiveTabs({{QStringLiteral("0"), count / 2}});
}

std::unique_ptr<ShellFixture> makeShell(bool programDocs)
{
    return programDocs ? std::make_unique<ShellFixture>(QStringLiteral(QM_SOURCE_ROOT)) : std::make_unique<ShellFixture>();
}

// Restores the saved group; false when its tabs did not open as one group.
bool restore(ShellFixture &shell, int count)
{
    TabSession::finishLaunchRestoration(shell.tabs());
    ShellFixture::drainQueue();
    return TabGroupWindow::inOpeningOrder().size() == 1 && TabGroupWindow::inOpeningOrder().first()->count() == count;
}

// As the desktop's close button does: the window closes, and its tabs and then the window are deleted.
void closeGroup()
{
    for (TabGroupWindow *group : TabGroupWindow::inOpeningOrder())
        group->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ShellFixture::drainQueue();
}

void BM_RestoreTabGroup(benchmark::State &state, bool programDocs)
{
    const int count = int(state.range(0));
    const std::unique_ptr<ShellFixture> shell = makeShell(programDocs);
    for (auto _ : state) {
        state.PauseTiming();
        saveGroup(*shell, count);
        shell->tabs().setBooting(true);
        state.ResumeTiming();
        const bool restored = restore(*shell, count);
        state.PauseTiming();
        if (!restored)
            state.SkipWithError("the tabs did not open as one group");
        closeGroup();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_RestoreTabGroup, testDocs, false)->Arg(30)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_RestoreTabGroup, programDocs, true)->Arg(30)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(5);

// Closing the window of a restored group, until its tabs are gone.
void BM_CloseTabGroup(benchmark::State &state)
{
    const int count = int(state.range(0));
    ShellFixture shell;
    for (auto _ : state) {
        state.PauseTiming();
        saveGroup(shell, count);
        shell.tabs().setBooting(true);
        if (!restore(shell, count))
            state.SkipWithError("the tabs did not open as one group");
        state.ResumeTiming();
        closeGroup();
    }
}
BENCHMARK(BM_CloseTabGroup)->Arg(30)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

} // namespace quillmark

int main(int argc, char **argv)
{
    // The tabs are saved as they open: into folders of the run's own, never the user's.
    QTemporaryDir home;
    for (const char *folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(folder, (home.path() + QLatin1Char('/') + QLatin1String(folder)).toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // The offscreen platform says of every window raised that it cannot raise it.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (!message.startsWith(QLatin1String("This plugin does not support")))
            qt_message_output(type, context, message);
    });
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
