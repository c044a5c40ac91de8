// Restoring a saved session at start: one window of 30, 100 or 300 tabs, each with its page, from their
// tab files until every page load has run. The time should grow with the number of tabs, not faster.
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

void BM_RestoreTabGroup(benchmark::State &state)
{
    const int count = int(state.range(0));
    ShellFixture shell;
    for (auto _ : state) {
        state.PauseTiming();
        saveGroup(shell, count);
        shell.tabs().setBooting(true);
        state.ResumeTiming();
        TabSession::finishLaunchRestoration(shell.tabs());
        ShellFixture::drainQueue();
        state.PauseTiming();
        if (TabGroupWindow::inOpeningOrder().size() != 1 || TabGroupWindow::inOpeningOrder().first()->count() != count)
            state.SkipWithError("the tabs did not open as one group");
        ShellFixture::closeAllWindows();
        ShellFixture::drainQueue();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RestoreTabGroup)->Arg(30)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(3);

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
