// A suggestion list over the program's whole table of contents: from the text of the
// search field to the list's model holding its rows (what a keystroke costs once the
// debounce has passed), for a one-letter and a five-letter text; and the list's painting.

#include "MAIN/model/TocStorage.h"
#include "MAIN/model/TopicTree.h"
#include "MAIN/settings/UserDefaults.h"
#include "MAIN/services/UnattendedAlertPresenter.h"
#include "MAIN/windows/sidebar-search-ui/IconView.h"
#include "MAIN/stores/sidebar-search/SuggestionListModel.h"
#include "MAIN/windows/sidebar-search-ui/SuggestionListView.h"
#include "Trestle/Bundle.h"
#include "Trestle/DarkModeState.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace quillmark;

namespace {

int countTopics(const TopicList &topics)
{
    int count = 0;
    for (const TopicPtr &topic : topics)
        count += 1 + countTopics(topic->subtopics());
    return count;
}

const TopicList &tableOfContents()
{
    static const TopicList topics = [] {
        trestle::setResourceRoot(QStringLiteral(QM_SOURCE_ROOT));
        static const TocStorage storage;
        TopicList all = storage.allTopics();
        return linkParents(all);
    }();
    return topics;
}

TopicList deepCopy(const TopicList &topics)
{
    TopicList copies;
    for (const TopicPtr &original : topics) {
        TopicPtr copy = original->copy();
        copy->setSubtopics(deepCopy(original->subtopics()));
        copies.append(copy);
    }
    return copies;
}

// Ten copies of the table one after the other: how the list grows with a larger table.
const TopicList &tenfoldTableOfContents()
{
    static const TopicList topics = [] {
        TopicList all;
        for (int i = 0; i < 10; ++i)
            all += deepCopy(tableOfContents());
        return linkParents(all);
    }();
    return topics;
}

void BM_SuggestionModel(benchmark::State &state, const char *query, bool tenfold)
{
    const TopicList &topics = tenfold ? tenfoldTableOfContents() : tableOfContents();
    const QString text = QString::fromLatin1(query);
    SuggestionListModel model;
    for (auto _ : state) {
        model.search(text, topics);
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["rows"] = model.rowCount();
    state.counters["topics"] = countTopics(topics);
}
BENCHMARK_CAPTURE(BM_SuggestionModel, oneLetter, "t", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SuggestionModel, fiveLetters, "state", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SuggestionModel, emptyText, "", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SuggestionModel, oneLetterTenfold, "t", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SuggestionModel, fiveLettersTenfold, "state", true)->Unit(benchmark::kMicrosecond);

// The same with the list's view attached and laid out, as on screen.
void BM_SuggestionView(benchmark::State &state, const char *query)
{
    const TopicList &topics = tableOfContents();
    const QString text = QString::fromLatin1(query);
    UnattendedAlertPresenter alerts;
    const UserDefaults noSettings{QString(), alerts}; // the rows at their default size
    const trestle::DarkModeState lightMode;
    SuggestionListView view(noSettings, lightMode);
    view.resize(400, 800);
    for (auto _ : state) {
        view.suggestionModel()->search(text, topics);
        view.highlightRow(0);
        view.doItemsLayout();
        benchmark::DoNotOptimize(view.rowCount());
    }
    state.counters["rows"] = view.rowCount();
}
BENCHMARK_CAPTURE(BM_SuggestionView, oneLetter, "t")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SuggestionView, fiveLetters, "state")->Unit(benchmark::kMicrosecond);

// A repaint of the list once its rows are shown, as on every scroll: mostly the rows' badges
// and names.
void BM_SuggestionViewPaint(benchmark::State &state)
{
    UnattendedAlertPresenter alerts;
    const UserDefaults noSettings{QString(), alerts}; // the rows at their default size
    const trestle::DarkModeState lightMode;
    SuggestionListView view(noSettings, lightMode);
    view.resize(400, 800);
    view.suggestionModel()->search(QStringLiteral("t"), tableOfContents());
    view.doItemsLayout();
    QImage canvas(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view.viewport()->render(&canvas);
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(BM_SuggestionViewPaint)->Unit(benchmark::kMicrosecond);

// One sidebar badge, drawn from scratch and blitted from the cache.
void BM_LetterBadge(benchmark::State &state, bool cached)
{
    QImage canvas(QSize(32, 32), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(4, 4, 16, 16);
    for (auto _ : state) {
        if (cached)
            IconView::paintLetterBadge(painter, bounds, QStringLiteral("S"), QColor(52, 199, 89), Qt::white);
        else
            IconView::drawLetterBadge(painter, bounds, QStringLiteral("S"), QColor(52, 199, 89), Qt::white);
    }
}
BENCHMARK_CAPTURE(BM_LetterBadge, drawn, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LetterBadge, cached, true)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
