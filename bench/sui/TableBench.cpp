// Tables: a table of 1,000 rows built, laid out, painted and scrolled (only the rows in view are built and drawn),
// and a font table of 500 rows built and laid out.
#include "Sui/Sui.h"
#include "Sui/tables/Table.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/gestures/InputTargets.h"
#include "bench/sui/RepaintLoop.h"

#include <QFontDatabase>

#include <benchmark/benchmark.h>

namespace {

struct Entry {
    int id = 0;
    QString name;
    double value = 0;
};

sui::View tableOfThousandRows()
{
    using namespace sui;
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> list;
        for (int i = 0; i < 1000; ++i)
            list.push_back({i, QStringLiteral("Row %1").arg(i), i * 1.5});
        return list;
    }();
    return Table(entries,
                 std::vector<TableColumn<Entry>>{
                     TableColumn<Entry>("Name", &Entry::name),
                     TableColumn<Entry>("Value", [](const Entry &e) { return Text(QString::number(e.value)); }),
                 })
        .frame({.width = 500, .height = 400});
}

// A new graph each time, the view built and laid out in it at `size`.
void buildAndLayOut(benchmark::State &state, sui::View (*view)(), sui::Size size)
{
    for (auto _ : state) {
        sui::ManualClock clock;
        sui::ViewGraph graph(&clock);
        graph.setRootView(view());
        graph.layout(size);
        benchmark::DoNotOptimize(graph.root());
    }
}

void tablePaint(benchmark::State &state)
{
    sui::ManualClock clock;
    sui::ViewGraph graph(&clock);
    graph.setRootView(tableOfThousandRows());
    graph.layout(sui::Size(500, 400));
    repaintEachIteration(state, graph, sui::Size(500, 400));
}

// One wheel step of 48 points and the drawing after it: the rows that come into view are built, those that
// leave lose their nodes. At the end the wheel turns back.
void tableWheelStep(benchmark::State &state)
{
    sui::ManualClock clock;
    sui::ViewGraph graph(&clock);
    graph.setRootView(tableOfThousandRows());
    graph.layout(sui::Size(500, 400));
    graph.render();
    double wheel = -48;
    for (auto _ : state) {
        if (!graph.input().scroll(sui::Point(250, 200), sui::Point(0, wheel))) {
            wheel = -wheel;
            graph.input().scroll(sui::Point(250, 200), sui::Point(0, wheel));
        }
        benchmark::DoNotOptimize(graph.render());
    }
}

struct FontRow {
    int id = 0;
    QString fontName;
};

// The table styles' font table with 500 rows, the installed families over and over, each row's sample set in
// its family, in the height its page gives it; the rows' fonts are loaded once, by the first build.
sui::View fontTableOfFiveHundredRows()
{
    using namespace sui;
    static const std::vector<FontRow> rows = [] {
        const QStringList families = QFontDatabase::families();
        std::vector<FontRow> list;
        for (int i = 0; i < 500; ++i)
            list.push_back({i, families[i % families.size()]});
        return list;
    }();
    return Table(
               std::vector<TableColumn<FontRow>>{
                   TableColumn<FontRow>("Font Name", &FontRow::fontName),
                   TableColumn<FontRow>("Sample",
                                        [](const FontRow &row) { return Text("Hello World!").font(Font::custom(row.fontName, 12)); }),
               },
               {ForEach(rows, [](const FontRow &row) { return TableRow(row); })})
        .modifier(TableStyleModifier{InsetTableStyle(false)})
        .frame({.width = 400});
}

} // namespace

BENCHMARK_CAPTURE(buildAndLayOut, fontTable, fontTableOfFiveHundredRows, sui::Size(500, 260))
    ->Name("build+layout/font-table-of-500-rows")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(buildAndLayOut, table, tableOfThousandRows, sui::Size(500, 400))
    ->Name("build+layout/table-of-1000-rows")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(tablePaint)->Name("paint/table-of-1000-rows")->Unit(benchmark::kMicrosecond);
BENCHMARK(tableWheelStep)->Name("scroll+render/table-of-1000-rows-wheel-step")->Unit(benchmark::kMicrosecond);
