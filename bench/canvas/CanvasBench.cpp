// Building and laying out the cards of a page: a head card, 20 entry cards and a main
// card, each a few paragraphs with a code block, as the documentation's pages are.
// Side by side: the whole page at once, and what a load does before the page first
// appears (the cards of the visible area, at the top or at a place far down the page).
// Aim: under one frame (16 ms) for the page to appear.

#include "MAIN/canvas/tests/QuietCanvasHost.h"
#include "MAIN/canvas/CanvasServices.h"
#include "MAIN/canvas/CanvasVC.h"
#include "MAIN/canvas/CanvasView.h"
#include "MAIN/canvas/CardVC.h"
#include "MAIN/settings/Settings.h"
#include "MAIN/settings/UserDefaults.h"
#include "MAIN/stores/sidebar-search/tests/TestStores.h"

#include "Trestle/Bundle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace quillmark;

namespace {

constexpr int entryCount = 20;

QByteArray cardRtf(const QByteArray &title)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\cocoartf2761\n"
                     "{\\fonttbl\\f0\\fswiss\\fcharset0 Helvetica;\\f1\\fswiss\\fcharset0 Helvetica-Bold;"
                     "\\f2\\fnil\\fcharset0 Menlo-Regular;}\n"
                     "{\\colortbl;\\red255\\green255\\blue255;\\red0\\green0\\blue0;\\red155\\green35\\blue147;}\n"
                     "\\pard\\sa120\\f1\\b\\fs36 \\cf2 " +
                     title + "\\\n\\f0\\b0\\fs26 ";
    for (int paragraph = 0; paragraph < 3; ++paragraph)
        rtf += "A text view draws a string in your app\\'92s user interface using a "
               "{\\field{\\*\\fldinst{HYPERLINK \"anchor://Font/body\"}}{\\fldrslt body}} font that\\'92s "
               "appropriate for the current platform. You can choose a different standard font, like "
               "\\i title\\i0  or \\i caption\\i0 , using the font modifier.\\\n";
    rtf += "[BEGIN CODE]\\\n\\f2\\fs20 ";
    for (int line = 0; line < 6; ++line)
        rtf += "\\cf3 let\\cf2  label = Text(\"Hamlet\").font(.title).padding()\\\n";
    rtf += "\\f0\\fs26 [END CODE]\\\nThe end of the card.\\\n}";
    return rtf;
}

void writeDocument(const QString &folder, const QByteArray &rtf)
{
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/TXT.rtf"));
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size())
        std::abort();
}

// The program's named colours and source-code themes, as the canvas finds them installed.
void copyResources(const QString &root)
{
    for (const char *file : {"Assets/colors.json", "DOCS/COLORS/source-code-dark.plist", "DOCS/COLORS/source-code-light.plist"}) {
        const QString target = root + QLatin1Char('/') + QLatin1String(file);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(QStringLiteral(QUILLMARK_SOURCE_DIR "/") + QLatin1String(file), target);
    }
}

TopicPtr benchPage(const QString &root)
{
    copyResources(root);
    const QString folder = root + QStringLiteral("/DOCS/TOPICS/views/Bench/");
    writeDocument(folder + QStringLiteral("__head.rtfd"), cardRtf("Bench"));
    writeDocument(folder + QStringLiteral("__main.rtfd"), cardRtf("Discussion"));
    TopicList entries;
    for (int i = 0; i < entryCount; ++i) {
        const QString anchor = QStringLiteral("entry-%1").arg(i);
        writeDocument(folder + anchor + QStringLiteral(".rtfd"), cardRtf(anchor.toUtf8()));
        // Availability on every platform, as most entries have: each card gets its badges.
        PlatformVersions versions;
        versions.insert(Platform::macOS, {QStringLiteral("13.0"), std::nullopt, std::nullopt});
        versions.insert(Platform::iOS, {QStringLiteral("16.0"), QStringLiteral("17.0"), std::nullopt});
        versions.insert(Platform::tvOS, {std::nullopt, std::nullopt, std::nullopt});
        versions.insert(Platform::watchOS, {QStringLiteral("9.0"), std::nullopt, std::nullopt});
        entries.append(std::make_shared<Topic>(TopicType::method, anchor, TopicList(), QStringLiteral("views"), QStringLiteral("Bench"),
                                               anchor, true, false, nullptr, true, nullptr, versions, false, false));
    }
    auto page = std::make_shared<Topic>(TopicType::view, QStringLiteral("Bench"), entries, QStringLiteral("views"), QStringLiteral("Bench"),
                                        std::nullopt, true, false, nullptr, true, nullptr, PlatformVersions(), false, false);
    for (const TopicPtr &entry : entries)
        entry->setParent(page);
    return page;
}

// A canvas of 1000 by 800 in a resource root holding the page's documents.
struct BenchCanvas {
    BenchCanvas()
    {
        trestle::setResourceRoot(root.path());
        page = benchPage(root.path());
        canvas.setHost(&host);
        canvas.setUpScrollView();
        canvas.view()->resize(1000, 800);
        canvas.view()->show();
    }
    ~BenchCanvas() { trestle::setResourceRoot(QString()); }

    QTemporaryDir root;
    TopicPtr page;
    QuietCanvasHost host;
    // Read before the page's files are written: the page is made by hand and needs none.
    TestStores stores{root.path()};
    CanvasServices services{stores.stores()};
    CanvasVC canvas{services};
};

void BM_BuildAndLayOutPage(benchmark::State &state)
{
    BenchCanvas bench;
    CanvasView *view = bench.canvas.canvasView();
    for (auto _ : state) {
        // The program's event loop runs between two loads; without it the events that
        // widgets post would pile up and every later deletion would search through them.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        view->clearCards();
        view->buildCards(LoadSource::sidebarTOC, bench.page, nullptr, std::nullopt);
        view->layoutCards(false);
        if (view->cardVCs().size() != entryCount + 2)
            state.SkipWithError("cards missing");
    }
    state.counters["cards"] = double(view->cardVCs().size());
}
BENCHMARK(BM_BuildAndLayOutPage)->Unit(benchmark::kMillisecond);

// What a load does before the page first appears: the canvas cleared (outside the timing),
// the page's cards planned, the page laid out and scrolled to place (none: its top), which
// builds the cards there.
void planAndShow(benchmark::State &state, BenchCanvas &bench, const std::optional<QString> &place, double percent)
{
    CanvasView *view = bench.canvas.canvasView();
    state.PauseTiming();
    view->clearCards();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    view->planCards(LoadSource::sidebarTOC, bench.page, std::nullopt);
    view->layoutCards(false);
    bench.canvas.pageScroller().scrollTo(place, std::nullopt, percent, 0, {});
    if (view->cardVCs().isEmpty())
        state.SkipWithError("no card in view");
}

// Until the page can first be painted at its top.
void BM_FirstViewOfPage(benchmark::State &state)
{
    BenchCanvas bench;
    for (auto _ : state)
        planAndShow(state, bench, std::nullopt, 0);
    state.counters["built"] = double(bench.canvas.canvasView()->cardVCs().size());
}
BENCHMARK(BM_FirstViewOfPage)->Unit(benchmark::kMillisecond);

// The same for a reading position far down the page (the 19th entry), as a restored tab
// or a link to an entry asks.
void BM_FirstViewFarDown(benchmark::State &state)
{
    BenchCanvas bench;
    const QString farEntry = bench.page->subtopics().at(entryCount - 2)->fullcode();
    for (auto _ : state)
        planAndShow(state, bench, farEntry, 0.5);
    state.counters["built"] = double(bench.canvas.canvasView()->cardVCs().size());
}
BENCHMARK(BM_FirstViewFarDown)->Unit(benchmark::kMillisecond);

// The planned page from its first view to its last card, the background turns included:
// what building in slices costs beside building at once.
void BM_PlannedPageToTheEnd(benchmark::State &state)
{
    BenchCanvas bench;
    CanvasView *view = bench.canvas.canvasView();
    for (auto _ : state) {
        planAndShow(state, bench, std::nullopt, 0);
        while (view->hasPendingCards())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (view->cardVCs().size() != entryCount + 2)
            state.SkipWithError("cards missing");
    }
}
BENCHMARK(BM_PlannedPageToTheEnd)->Unit(benchmark::kMillisecond);

// Laying out the built page again at another width (a window resize).
void BM_RelayOutPage(benchmark::State &state)
{
    BenchCanvas bench;
    bench.canvas.canvasView()->buildCards(LoadSource::sidebarTOC, bench.page, nullptr, std::nullopt);
    int width = 900;
    for (auto _ : state) {
        width = width == 900 ? 1000 : 900;
        bench.canvas.view()->resize(width, 800);
    }
}
BENCHMARK(BM_RelayOutPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
