// Cost of the live examples on Sui, each at the size its page gives it: building and laying out each example
// (its host, body evaluation and layout) and drawing it (display list + QPainter), the first time in the
// program and again, and one animation frame of the ellipse example. After the usual table it names the ten
// slowest examples of each kind, counts those over 1, 2, 8 and 16 ms (one 60 Hz frame) and gives the median.
//
// A first build is timed once per process, so one pass samples each example once, and how fast the host runs
// moves a whole pass: the first pass runs in this process and in four more started for it, and each example's
// first timings are its median over the five (QUILLMARK_BENCH_FIRST_PASSES=N for another count).
//
// Under callgrind, QUILLMARK_BENCH_CALLGRIND=IDENTIFIER (or "*" for all) collects the first build and paint of
// that example only, after every example before it, as the first pass meets them; QUILLMARK_BENCH_CALLGRIND_PART
// =build or =paint keeps one of the two, and QUILLMARK_BENCH_CALLGRIND_EACH=1 writes each example's counts to a
// profile of its own (named by it in the profile's "desc: Trigger" line). QUILLMARK_BENCH_SKIP=REGEX leaves the
// examples it matches out of the first pass: valgrind stops on an instruction it does not know in Qt's FFmpeg media
// backend, and GStreamer's crashes under it on this system, so the video examples are left out there. For example:
//   QUILLMARK_BENCH_CALLGRIND='*' QUILLMARK_BENCH_CALLGRIND_EACH=1 QUILLMARK_BENCH_SKIP=VideoPlayer
//       valgrind --tool=callgrind --collect-atstart=no bench_sui --benchmark_filter=none
// To profile the repeated benchmarks, QUILLMARK_BENCH_FIRST_PASSES=0 leaves the first pass out and
// QUILLMARK_BENCH_ITERATIONS=N runs each example's benchmarks N times exactly: the difference between the
// counts of two runs with different N, divided by the difference of N, is the cost of one build or paint.
#include "Sui/hosting/HostingView.h"
#include "Sui/Sui.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/gestures/InputTargets.h"
#include "Sui/platform/NetworkFetch.h"
#include "Sui/platform/SpriteScene.h"
#include "Trestle/AssetCatalog.h"
#include "Trestle/HeapReserve.h"
#include "Vivantry/runtime/AnyViewWithModel.h"
#include "Vivantry/runtime/CustomMarker.h"
#include "Vivantry/runtime/ExampleCatalog.h"
#include "Vivantry/runtime/ExampleDataPreload.h"
#include "Vivantry/runtime/tests/ExampleDriver.h"
#include "Vivantry/runtime/ExampleRegistry.h"
#include "Vivantry/runtime/tests/TestExampleHost.h"
#include "bench/sui/RepaintLoop.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>

using namespace vivantry;
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace {

// The size of the benchmarks that are no example.
const sui::Size hostSize(500, 400);

// The example as the registries build it (a new host with its view graph), on a manual clock and a test host,
// laid out at its page size.
struct Hosted {
    sui::ManualClock clock;
    TestExampleHost exampleHost;
    AnyViewWithModel record;
    sui::ViewGraph &graph;
    Hosted(const QString &identifier, sui::Size size)
        : record(make(identifier, clock, exampleHost)), graph(qobject_cast<sui::HostingView *>(record.hostingView())->graph())
    {
        graph.layout(size);
    }
    static AnyViewWithModel make(const QString &identifier, sui::Clock &clock, TestExampleHost &exampleHost)
    {
        exampleHost.exampleClock = &clock;
        return *findExample(identifier, exampleHost);
    }
    void paint(QImage &image) const
    {
        QPainter painter(&image);
        graph.render().paint(painter);
    }
};

// An example draws over the card its page has drawn beneath it, as the hosting view fills no background of its
// own: the canvas is white before an example's paint is timed, and clearing it is the page's drawing.
QImage canvasFor(sui::Size size)
{
    QImage image((size * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    // Its memory in place, as a window's backing store is: the kernel's first mapping of it is no paint.
    image.fill(Qt::white);
    return image;
}

// The size the pages give each example: its marker's, the largest when several pages show it; a marker
// without a width is as wide as a card's text in a window of the default size.
QMap<QString, sui::Size> pageSizes()
{
    QMap<QString, sui::Size> sizes;
    QDirIterator pages(QStringLiteral(QUILLMARK_SOURCE_DIR "/DOCS-src"), {QStringLiteral("*.page")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (pages.hasNext()) {
        QFile page(pages.next());
        if (!page.open(QIODevice::ReadOnly))
            continue;
        for (const CustomMarker &marker : parseCustomMarkers(QString::fromUtf8(page.readAll()))) {
            const QSizeF s = marker.sizeInDefaultWindow();
            const sui::Size size(std::ceil(s.width()), std::ceil(s.height()));
            const sui::Size known = sizes.value(marker.name(), sui::Size(0, 0));
            if (size.width() * size.height() > known.width() * known.height())
                sizes.insert(marker.name(), size);
        }
    }
    return sizes;
}

struct Example {
    QString identifier;
    sui::Size size;
};

std::vector<Example> builtExamples()
{
    const QMap<QString, sui::Size> sizes = pageSizes();
    std::vector<Example> examples;
    for (const ExampleRegistry *registry : exampleRegistryChain())
        for (const ExampleEntry &entry : registry->entries())
            if (ExampleCatalog::contains(entry.typeName)) {
                const QString identifier = QString::fromUtf8(entry.identifier.data(), qsizetype(entry.identifier.size()));
                examples.push_back(
                    {identifier, sizes.value(identifier, sui::Size(CustomMarker::defaultWidth, CustomMarker::defaultHeight))});
            }
    return examples;
}

void buildAndLayOut(benchmark::State &state, Example example)
{
    for (auto _ : state) {
        Hosted hosted(example.identifier, example.size);
        benchmark::DoNotOptimize(hosted.graph.root());
    }
}

void paint(benchmark::State &state, Example example)
{
    Hosted hosted(example.identifier, example.size);
    QImage image = canvasFor(example.size);
    for (auto _ : state) {
        state.PauseTiming();
        image.fill(Qt::white);
        state.ResumeTiming();
        hosted.paint(image);
    }
}

// Microseconds of each example's first build and layout, and of its first paint, in the order the
// examples come: what a page pays the first time it shows them.
using Timings = std::vector<std::pair<double, std::string>>;
std::pair<Timings, Timings> firstBuildsAndPaints(const std::vector<Example> &examples)
{
    Timings builds, paints;
    QElapsedTimer timer;
    const QString profiled = qEnvironmentVariable("QUILLMARK_BENCH_CALLGRIND");
    const QString part = qEnvironmentVariable("QUILLMARK_BENCH_CALLGRIND_PART");
    const bool eachApart = qEnvironmentVariableIsSet("QUILLMARK_BENCH_CALLGRIND_EACH");
    const QString skip = qEnvironmentVariable("QUILLMARK_BENCH_SKIP");
    const QRegularExpression skipped(skip);
    for (const Example &example : examples) {
        if (!skip.isEmpty() && skipped.match(example.identifier).hasMatch())
            continue;
        const bool profile = !profiled.isEmpty() && (profiled == u"*" || profiled == example.identifier);
        const bool profileBuild = profile && part != u"paint", profilePaint = profile && part != u"build";
        if (profileBuild)
            CALLGRIND_TOGGLE_COLLECT;
        timer.start();
        Hosted hosted(example.identifier, example.size);
        const double built = double(timer.nsecsElapsed()) / 1000;
        if (profileBuild)
            CALLGRIND_TOGGLE_COLLECT;
        builds.emplace_back(built, example.identifier.toStdString());
        QImage image = canvasFor(example.size);
        if (profilePaint)
            CALLGRIND_TOGGLE_COLLECT;
        timer.start();
        hosted.paint(image);
        const double painted = double(timer.nsecsElapsed()) / 1000;
        if (profilePaint)
            CALLGRIND_TOGGLE_COLLECT;
        if (profile && eachApart)
            CALLGRIND_DUMP_STATS_AT(qPrintable(example.identifier));
        paints.emplace_back(painted, example.identifier.toStdString());
    }
    return {builds, paints};
}

// The variable that makes a process run the first pass only and write its timings to its output: one line per
// example, its identifier, first build and layout, and first paint (microseconds), separated by tabs.
constexpr char firstPassOnly[] = "QUILLMARK_BENCH_FIRST_PASS_ONLY";

void writeFirstPass(const std::pair<Timings, Timings> &pass)
{
    QTextStream out(stdout);
    for (std::size_t i = 0; i < pass.first.size(); ++i)
        out << QString::fromStdString(pass.first[i].second) << '\t' << pass.first[i].first << '\t' << pass.second[i].first << '\n';
}

// The first pass of a process started for it, or nothing when it failed.
std::optional<std::pair<Timings, Timings>> firstPassInOwnProcess()
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(firstPassOnly), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {});
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    std::pair<Timings, Timings> pass;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 3)
            continue;
        const std::string identifier = fields[0].toStdString();
        pass.first.emplace_back(fields[1].toDouble(), identifier);
        pass.second.emplace_back(fields[2].toDouble(), identifier);
    }
    return pass;
}

// Five passes, or the count asked for (0 for none, to profile the repeated benchmarks alone); one under callgrind,
// where the pass of this process is the one profiled.
int firstPassCount()
{
    if (qEnvironmentVariableIsSet("QUILLMARK_BENCH_CALLGRIND"))
        return 1;
    bool given = false;
    const int asked = qEnvironmentVariableIntValue("QUILLMARK_BENCH_FIRST_PASSES", &given);
    return given && asked >= 0 ? asked : 5;
}

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Each example's first build, first paint and their sum, as the median of the passes that timed it.
std::map<std::string, Timings> medianFirstTimings(const std::vector<std::pair<Timings, Timings>> &passes)
{
    std::map<std::string, std::vector<double>> builds, paints, sums;
    for (const auto &[passBuilds, passPaints] : passes)
        for (std::size_t i = 0; i < passBuilds.size() && i < passPaints.size(); ++i) {
            const std::string &name = passBuilds[i].second;
            builds[name].push_back(passBuilds[i].first);
            paints[name].push_back(passPaints[i].first);
            sums[name].push_back(passBuilds[i].first + passPaints[i].first);
        }
    std::map<std::string, Timings> medians;
    for (const auto &[name, times] : builds) {
        medians["first build+layout"].emplace_back(medianOf(times), name);
        medians["first paint"].emplace_back(medianOf(paints[name]), name);
        medians["first build+layout+paint"].emplace_back(medianOf(sums[name]), name);
    }
    return medians;
}

// One frame of a running animation: advance the clock, lay out with the animated values, draw.
void animationFrame(benchmark::State &state, QString identifier)
{
    Hosted hosted(identifier, hostSize);
    QImage image((hostSize * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    double t = 0;
    for (auto _ : state) {
        t += 1.0 / 60;
        hosted.clock.set(t);
        hosted.graph.tick();
        image.fill(Qt::white);
        QPainter painter(&image);
        hosted.graph.render().paint(painter);
    }
}

void ellipseFrameLayoutOnly(benchmark::State &state)
{
    Hosted hosted(QStringLiteral("ellipse"), hostSize);
    double t = 0;
    for (auto _ : state) {
        t += 1.0 / 60;
        hosted.clock.set(t);
        hosted.graph.tick();
        benchmark::DoNotOptimize(hosted.graph.render());
    }
}

// Controls: a form of ten controls (checkboxes, switches, buttons) built, laid out and painted.
sui::View formOfTenControls()
{
    using namespace sui;
    const auto on = Binding<bool>::constant(true);
    ViewList rows;
    for (int i = 0; i < 4; ++i)
        rows.push_back(Toggle(QStringLiteral("Checkbox %1").arg(i), on));
    for (int i = 0; i < 4; ++i)
        rows.push_back(Toggle(QStringLiteral("Switch %1").arg(i), on).toggleStyle(ToggleStyle::switchStyle));
    rows.push_back(Button("OK", [] {}).keyboardShortcut(KeyboardShortcut::defaultAction));
    rows.push_back(Button("Cancel", [] {}));
    return Form({Section("Settings", rows)});
}

void formBuildAndLayOut(benchmark::State &state)
{
    for (auto _ : state) {
        sui::ManualClock clock;
        sui::ViewGraph graph(&clock);
        graph.setRootView(formOfTenControls());
        graph.layout(hostSize);
        benchmark::DoNotOptimize(graph.root());
    }
}

void formPaint(benchmark::State &state)
{
    sui::ManualClock clock;
    sui::ViewGraph graph(&clock);
    graph.setRootView(formOfTenControls());
    graph.layout(hostSize);
    repaintEachIteration(state, graph, hostSize);
}

// Lists: a list of 1,000 rows lays out and paints only its visible rows; scrolling by one row lays out again.
sui::View thousandRows()
{
    using namespace sui;
    return List({ForEach(0, 1000, [](int i) { return Text(QStringLiteral("Row %1").arg(i)); })});
}

void listLayOutAndPaint(benchmark::State &state)
{
    QImage image((hostSize * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    for (auto _ : state) {
        sui::ManualClock clock;
        sui::ViewGraph graph(&clock);
        graph.setRootView(thousandRows());
        graph.layout(hostSize);
        image.fill(Qt::white);
        QPainter painter(&image);
        graph.render().paint(painter);
    }
}

void listScrollByOneRow(benchmark::State &state)
{
    sui::ManualClock clock;
    sui::ViewGraph graph(&clock);
    graph.setRootView(thousandRows());
    graph.layout(hostSize);
    graph.render();
    double direction = -24;
    for (auto _ : state) {
        if (!graph.input().scroll(sui::Point(250, 200), sui::Point(0, direction))) {
            direction = -direction;
            graph.input().scroll(sui::Point(250, 200), sui::Point(0, direction));
        }
        graph.render();
    }
}

// A frame while the pointer drags a slider that the example's grids of 1,800 cells read: the move's update and
// layout, then the drawing. The Row slider of ScrollViewReader1 at its page size goes back and forth between
// two rows, the mouse events sent to the host as the window sends them.
void dragRowSliderOfScrollViewReader(benchmark::State &state)
{
    const QSize size(815, 545);
    const QString identifier = QStringLiteral("EV_10_15_ScrollViewReader1");
    // The first slider of the controls is the Row slider: its frame in the host, from the layout dump of another
    // copy, since a dump places the labels that wait to be drawn and the window's copy keeps them waiting.
    static const QRegularExpression firstSlider(QStringLiteral(R"(Slider .* root \(([\d.]+), ([\d.]+), ([\d.]+) x ([\d.]+)\))"));
    const QRegularExpressionMatch slider = firstSlider.match(ExampleDriver::open(identifier, size)->layoutDump());
    if (!slider.hasMatch()) {
        state.SkipWithError("the example has no slider");
        return;
    }
    const QRectF track(slider.captured(1).toDouble(), slider.captured(2).toDouble(), slider.captured(3).toDouble(),
                       slider.captured(4).toDouble());
    const std::unique_ptr<ExampleDriver> driver = ExampleDriver::open(identifier, size);
    sui::HostingView &host = driver->host();
    const QPointF from(track.left() + track.width() * 0.3, track.center().y());
    const QPointF to(track.left() + track.width() * 0.8, track.center().y());
    QImage image = canvasFor(sui::Size(size));
    driver->press(from);
    // To the widget under the point, as the window sends it: the host, or a control it hosts. Not the driver's
    // move(), which also runs the frame timer's tick, a second layout the window does not run when nothing animates.
    const auto moveTo = [&host](QPointF point) {
        QWidget *target = host.childAt(point.toPoint());
        if (!target)
            target = &host;
        const QPointF local = target->mapFrom(&host, point);
        QMouseEvent event(QEvent::MouseMove, local, local, host.mapToGlobal(point), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    };
    // A move that reaches the slider changes its value, which the views read: the graph updates.
    const int cycle = host.graph().cycle();
    moveTo(to);
    if (host.graph().cycle() == cycle) {
        state.SkipWithError("the drag did not move the slider");
        return;
    }
    bool there = true;
    for (auto _ : state) {
        there = !there;
        moveTo(there ? to : from);
        QPainter painter(&image);
        host.graph().render().paint(painter);
    }
    driver->release(there ? to : from);
}

// Effects: a blurred layer of 300 x 300 points drawn again while nothing in it changed (its layer is reused),
// and drawn with a radius that changes every frame, as when its slider is dragged (blurred every time).
sui::View blurredCircle(double radius)
{
    using namespace sui;
    return Circle()
        .fill(ShapeStyle::linearGradient(Gradient{Color::red, Color::blue}, UnitPoint::top, UnitPoint::bottom))
        .frame({.width = 300, .height = 300})
        .blur(radius);
}

void blurredLayerRepaint(benchmark::State &state)
{
    sui::ManualClock clock;
    sui::ViewGraph graph(&clock);
    graph.setRootView(blurredCircle(10));
    graph.layout(hostSize);
    repaintEachIteration(state, graph, hostSize);
}

void blurredLayerNewRadius(benchmark::State &state, double radius)
{
    sui::ManualClock clock;
    sui::ViewGraph graph(&clock);
    QImage image((hostSize * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    int frame = 0;
    for (auto _ : state) {
        graph.setRootView(blurredCircle(radius + (++frame % 1000) * 1e-3));
        graph.layout(hostSize);
        image.fill(Qt::white);
        QPainter painter(&image);
        graph.render().paint(painter);
    }
}

// Each example's two timings added, for the examples that have both: what one frame pays to build, lay out
// and paint it.
Timings summedPerExample(const Timings &a, const Timings &b)
{
    std::map<std::string, double> first;
    for (const auto &[us, name] : a)
        first[name] = us;
    Timings summed;
    for (const auto &[us, name] : b)
        if (const auto found = first.find(name); found != first.end())
            summed.emplace_back(found->second + us, name);
    return summed;
}

// The console table as usual, then for each kind the ten slowest examples, how many are over 1 ms, 2 ms, half
// a 60 Hz frame (8 ms) and a whole one (16 ms), and the median; the kinds include whole frames, build and layout plus paint.
class SlowestExamplesReporter : public benchmark::ConsoleReporter {
public:
    SlowestExamplesReporter(std::map<std::string, Timings> firstTimes, int firstPasses)
        : timings(std::move(firstTimes)), firstPasses(firstPasses)
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const std::string name = run.benchmark_name();
            for (const std::string kind : {"build+layout", "paint"})
                if (name.rfind(kind + "/", 0) == 0 && run.run_type == Run::RT_Iteration && !run.error_occurred)
                    timings[kind].emplace_back(run.GetAdjustedRealTime(), name.substr(kind.size() + 1));
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        timings["build+layout+paint"] = summedPerExample(timings["build+layout"], timings["paint"]);
        for (auto &entry : timings) {
            const std::string &kind = entry.first;
            Timings &all = entry.second;
            if (all.empty())
                continue;
            std::sort(all.begin(), all.end(), std::greater<>());
            const auto over = [&all](double us) {
                return std::count_if(all.begin(), all.end(), [us](const auto &t) { return t.first > us; });
            };
            const std::string passes = kind.rfind("first ", 0) == 0 ? " (median of " + std::to_string(firstPasses) + " passes)" : "";
            GetOutputStream() << "\nSlowest " << kind << " of " << all.size() << passes << ": " << over(1000) << " over 1 ms, "
                              << over(2000) << " over 2 ms, " << over(8000) << " over 8 ms, " << over(16000) << " over 16 ms; median "
                              << all[all.size() / 2].first << " us\n";
            for (std::size_t i = 0; i < std::min<std::size_t>(10, all.size()); ++i)
                GetOutputStream() << "  " << all[i].first << " us  " << all[i].second << "\n";
        }
    }

private:
    std::map<std::string, Timings> timings;
    int firstPasses;
};

// The program builds no example before its first window has drawn its text, which reads the system's fonts
// into the font database: the first example measured should not pay for that either.
void paintTextAsTheFirstWindowDoes()
{
    QLabel label(QStringLiteral("Quillmark"));
    QImage window(label.sizeHint(), QImage::Format_ARGB32_Premultiplied);
    label.render(&window);
}

} // namespace

int main(int argc, char **argv)
{
    // As the program's heap at its start: the first builds fault the same pages in.
    trestle::HeapReserve::prepareHeap();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program's pool thread does at its start: registering the symbol font empties the font cache of the
    // thread that registers it, here while it holds nothing.
    trestle::AssetCatalog::symbolFontFamily();
    paintTextAsTheFirstWindowDoes();
    // As the program does once its first window is painted.
    sui::platform::SpriteScene::preloadPhysics();
    sui::platform::preloadNetwork();
    preloadExampleData();
    benchmark::Initialize(&argc, argv);
    const std::vector<Example> examples = builtExamples();
    // Before the benchmarks, which build every example again and again.
    std::vector<std::pair<Timings, Timings>> firstPasses;
    if (firstPassCount() > 0 || qEnvironmentVariableIsSet(firstPassOnly))
        firstPasses.push_back(firstBuildsAndPaints(examples));
    if (qEnvironmentVariableIsSet(firstPassOnly)) {
        writeFirstPass(firstPasses.front());
        return 0;
    }
    while (int(firstPasses.size()) < firstPassCount())
        if (std::optional<std::pair<Timings, Timings>> pass = firstPassInOwnProcess()) {
            firstPasses.push_back(std::move(*pass));
        } else {
            qWarning("A first pass in a process of its own failed; the first timings are of %d passes.", int(firstPasses.size()));
            break;
        }
    // A fixed count of iterations per example, so that a profile divides by it.
    const int iterations = qEnvironmentVariableIntValue("QUILLMARK_BENCH_ITERATIONS");
    for (const Example &example : examples) {
        using Function = void (*)(benchmark::State &, Example);
        for (const auto &[kind, function] :
             {std::pair<QString, Function>{u"build+layout/"_qs, buildAndLayOut}, std::pair<QString, Function>{u"paint/"_qs, paint}}) {
            benchmark::internal::Benchmark *registered =
                benchmark::RegisterBenchmark(QString(kind + example.identifier).toStdString().c_str(), function, example);
            registered->Unit(benchmark::kMicrosecond);
            if (iterations > 0)
                registered->Iterations(iterations);
        }
    }
    benchmark::RegisterBenchmark("frame/ellipse", animationFrame, QStringLiteral("ellipse"))->Unit(benchmark::kMicrosecond);
    // A clock whose hands are outlines stroked in turn: its inner outlines stay while its second hand moves.
    benchmark::RegisterBenchmark("frame/VectorArithmetic", animationFrame, QStringLiteral("VectorArithmetic"))
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("frame/ellipse-without-raster", ellipseFrameLayoutOnly)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("build+layout/form-of-ten-controls", formBuildAndLayOut)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("paint/form-of-ten-controls", formPaint)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("layout+paint/list-of-1000-rows", listLayOutAndPaint)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("scroll-one-row/list-of-1000-rows", listScrollByOneRow)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("drag/ScrollViewReader1-row-slider", dragRowSliderOfScrollViewReader)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("paint/blurred-layer-300", blurredLayerRepaint)->Unit(benchmark::kMicrosecond);
    for (const double radius : {4.0, 10.0, 60.0})
        benchmark::RegisterBenchmark(("frame/blurred-layer-300-new-radius-" + std::to_string(int(radius))).c_str(), blurredLayerNewRadius,
                                     radius)
            ->Unit(benchmark::kMicrosecond);
    SlowestExamplesReporter reporter(medianFirstTimings(firstPasses), int(firstPasses.size()));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
