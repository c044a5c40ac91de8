// Scrolling a page of live examples a screen at a time, as a reader pages down: the View and Color pages of
// the built documentation, in a canvas of 1000 by 800 points with their examples. A frame is one step: the
// scroll bar moved by a screen, whatever that builds (cards, live examples) and the canvas painted. Each
// iteration loads the page afresh, waits until it is whole and pages down to its end.
// Counters: the worst frame and the median (ms) and the number of frames; the aim is a 60 Hz frame (16 ms).
//
// Opening a page, as a tab loads it: the time until its first view is painted, the longest turn of the event
// loop until then and the paint itself, each again and again on the same page reloaded, and the number of
// turns. The aim is no turn and no paint over 16 ms. The first load of all in the run is the program's first
// page: its example code and fonts are cold.
//
// Needs the documentation built (the quillmark_docs target builds it next to the program).

#include "MAIN/canvas/tests/QuietCanvasHost.h"
#include "MAIN/canvas/CanvasServices.h"
#include "MAIN/canvas/CanvasVC.h"
#include "MAIN/canvas/CanvasView.h"
#include "MAIN/canvas/LoaderOperation.h"
#include "MAIN/model/TocStorage.h"
#include "MAIN/model/TopicTree.h"
#include "MAIN/services/OperationQueue.h"
#include "MAIN/stores/sidebar-search/tests/TestStores.h"

#include "Trestle/AssetCatalog.h"
#include "Trestle/Bundle.h"
#include "Trestle/HeapReserve.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace quillmark;

namespace {

const QSize canvasSize(1000, 800);

// Runs the event loop until the page's load has finished and its cards are all built.
void settle(CanvasVC &canvas)
{
    QElapsedTimer timer;
    timer.start();
    while ((OperationQueue::main().operationCount() > 0 || canvas.canvasView()->hasPendingCards()) && timer.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();
}

// The page of a full code in the built documentation (none when it is missing: the benchmark is
// skipped), a canvas of canvasSize, shown, and a picture at twice its size to paint it into.
struct BenchTab {
    BenchTab(benchmark::State &state, const QString &fullcode)
        : page(findTopicByFullcode(fullcode, stores.tableOfContents().allTopics())), services(stores.stores()), canvas(services)
    {
        if (!page)
            state.SkipWithError("the page is missing: build the quillmark_docs target");
        canvas.setHost(&host);
        canvas.setUpScrollView();
        canvas.view()->resize(canvasSize);
        canvas.view()->show();
        picture.setDevicePixelRatio(2);
        picture.fill(Qt::white);
    }
    double msToPaint()
    {
        QElapsedTimer timer;
        timer.start();
        canvas.view()->render(&picture);
        return double(timer.nsecsElapsed()) / 1e6;
    }

    const TestStores stores{trestle::resourceRoot()};
    const TopicPtr page;
    QuietCanvasHost host;
    CanvasServices services;
    CanvasVC canvas;
    QImage picture{canvasSize * 2, QImage::Format_ARGB32_Premultiplied};
};

void scrollPage(benchmark::State &state, const QString &fullcode)
{
    BenchTab tab(state, fullcode);
    if (!tab.page)
        return;
    CanvasVC &canvas = tab.canvas;
    const TopicPtr &page = tab.page;

    std::vector<double> frames;
    for (auto _ : state) {
        OperationQueue::main().addOperation(std::make_shared<LoaderOperation>(&canvas, LoadSource::sidebarTOC, page, false));
        settle(canvas);
        QScrollBar *bar = canvas.scrollView()->verticalScrollBar();
        QElapsedTimer timer;
        double scrolled = 0;
        while (bar->value() < bar->maximum()) {
            timer.start();
            bar->setValue(bar->value() + bar->pageStep());
            QApplication::processEvents();
            canvas.view()->render(&tab.picture);
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            frames.push_back(ms);
            scrolled += ms;
        }
        state.SetIterationTime(scrolled / 1000);
    }
    if (frames.empty())
        return;
    std::sort(frames.begin(), frames.end());
    state.counters["worst_ms"] = frames.back();
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["frames"] = double(frames.size()) / double(state.iterations());
}

void openPage(benchmark::State &state, const QString &fullcode)
{
    BenchTab tab(state, fullcode);
    if (!tab.page)
        return;
    QWidget *viewport = tab.canvas.scrollView()->viewport();
    double worstTurn = 0, worstPaint = 0, turns = 0;
    for (auto _ : state) {
        auto load = std::make_shared<LoaderOperation>(&tab.canvas, LoadSource::sidebarTOC, tab.page, true);
        OperationQueue::main().addOperation(load);
        QElapsedTimer toView, turn;
        toView.start();
        // Until the load has started and given the page back to painting with its first view built.
        while ((!load->isExecuting() && !load->isFinished()) || !viewport->updatesEnabled()) {
            turn.start();
            QApplication::processEvents();
            worstTurn = std::max(worstTurn, double(turn.nsecsElapsed()) / 1e6);
            ++turns;
            if (toView.elapsed() > 20000) {
                state.SkipWithError("the page was not shown within 20 s");
                return;
            }
        }
        const double paint = tab.msToPaint();
        worstPaint = std::max(worstPaint, paint);
        state.SetIterationTime(double(toView.nsecsElapsed()) / 1e9);
        settle(tab.canvas);
    }
    state.counters["worst_turn_ms"] = worstTurn;
    state.counters["worst_paint_ms"] = worstPaint;
    state.counters["turns"] = turns / double(state.iterations());
}

} // namespace

int main(int argc, char **argv)
{
    // As the program's heap at its start.
    trestle::HeapReserve::prepareHeap();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program's pool thread does at its start: registering the symbol font empties the font cache of the
    // thread that registers it, here while it holds nothing.
    trestle::AssetCatalog::symbolFontFamily();
    for (const char *page : {"ScrollViewReader", "NSViewControllerRepresentable", "ViewProtocol", "Color"})
        benchmark::RegisterBenchmark((std::string("open/") + page).c_str(), openPage, QString::fromLatin1(page))
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("scroll-by-screens/View", scrollPage, QStringLiteral("ViewProtocol"))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("scroll-by-screens/Color", scrollPage, QStringLiteral("Color"))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
