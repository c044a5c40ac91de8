// Building the table of contents from 10,000 entries, searching all its topics, and placing the sections of
// a damaged appendix (one section per line) into a page: the time grows with the count, not its square.

#include "MAIN/model/TocStorage.h"
#include "MAIN/model/TopicTree.h"
#include "Trestle/Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace quillmark;

namespace {

const char *const listNames[] = {"protocols", "shapes", "views", "structs", "scenes", "wrappers", "styles", "env-values"};
const char *const words[] = {"Text", "Image", "Picker", "Button", "Stack", "Grid", "Label", "Toggle", "Slider", "Shape"};

// 8 files of 1,250 entries: 50 types, each with 24 members, some in a folder, every fifth unmarked.
QByteArray generatedList(int list)
{
    QByteArray text;
    for (int type = 0; type < 50; ++type) {
        const QByteArray name = QByteArray(words[type % 10]) + QByteArray::number(list * 100 + type);
        text += "v|1|" + name + "|views:" + name + "|1|" + QByteArray::number(13 + type % 4) + ".0|" + QByteArray("10.") +
                QByteArray::number(15 + type % 3) + "|13.0|6.0\n";
        for (int member = 0; member < 24; ++member) {
            const QByteArray indent = member >= 20 ? "        " : "    ";
            if (member == 19) {
                text += "    -|0|More|:" + name + "/more|1\n";
                continue;
            }
            const QByteArray marked = member % 5 == 4 ? "0" : "1";
            const char kind = member % 3 == 0 ? 'i' : (member % 3 == 1 ? 'm' : 'x');
            const QByteArray memberName = kind == 'i' ? QByteArray("init(value" + QByteArray::number(member) + ":)")
                                                      : QByteArray("member" + QByteArray::number(member) + "()");
            text += indent + kind + "|1|" + memberName + "|" + name + "/m" + QByteArray::number(member) + "|" + marked +
                    "|14.0|11.0|14.0|7.0\n";
        }
    }
    return text;
}

struct GeneratedRoot {
    GeneratedRoot()
    {
        QDir(dir.path()).mkpath("DOCS/TOC");
        for (int list = 0; list < 8; ++list) {
            QFile file(dir.filePath(QStringLiteral("DOCS/TOC/%1.toc").arg(QLatin1String(listNames[list]))));
            if (file.open(QIODevice::WriteOnly))
                file.write(generatedList(list));
        }
        trestle::setResourceRoot(dir.path());
    }
    QTemporaryDir dir;
};

GeneratedRoot &generatedRoot()
{
    static GeneratedRoot root;
    return root;
}

int countTopics(const TopicList &topics)
{
    int count = 0;
    for (const TopicPtr &topic : topics)
        count += 1 + countTopics(topic->subtopics());
    return count;
}

void BM_BuildTocStorage(benchmark::State &state)
{
    generatedRoot();
    int topics = 0;
    for (auto _ : state) {
        auto store = std::make_unique<TocStorage>();
        benchmark::DoNotOptimize(store.get());
        // The program keeps its store to the end: taking it down is not part of the figure.
        state.PauseTiming();
        topics = countTopics(store->allTopics());
        store.reset();
        state.ResumeTiming();
    }
    state.counters["topics"] = topics;
}
BENCHMARK(BM_BuildTocStorage)->Unit(benchmark::kMillisecond);

// Sections each placed after the topic the one before brought: the worst case of a one-by-one search.
void BM_InsertAppendixSections(benchmark::State &state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const TopicPtr root = TocStorage::parseToc({"v|1|Picker|Picker|1", "    x|1|a|Picker/a|1"});
        TopicList list = root->subtopics();
        QList<TopicPtr> roots;
        TocStorage::AppendixSections sections;
        for (int i = 0; i < count; ++i) {
            roots.append(TocStorage::parseToc({QStringLiteral("x|1|x%1|Picker/x%1|1").arg(i)}));
            sections.append({i == 0 ? QStringLiteral("Picker/a") : QStringLiteral("Picker/x%1").arg(i - 1), roots.last()->subtopics()});
        }
        state.ResumeTiming();
        TocStorage::insertAppendices(list, {{QStringLiteral("views/Picker"), sections}});
        benchmark::DoNotOptimize(list.first()->subtopics().size());
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_InsertAppendixSections)->RangeMultiplier(4)->Range(1 << 12, 1 << 18)->Complexity()->Unit(benchmark::kMillisecond);

void BM_SearchTopics(benchmark::State &state, const char *query)
{
    generatedRoot();
    static const TocStorage store;
    const TopicList all = store.allTopics();
    const QString text = QString::fromLatin1(query);
    qsizetype found = 0;
    for (auto _ : state) {
        found = searchTopics(text, all).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = double(found);
}
BENCHMARK_CAPTURE(BM_SearchTopics, oneLetter, "t")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchTopics, word, "picker")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchTopics, member, "member23")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchTopics, nothing, "zzzzz")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
