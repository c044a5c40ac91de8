#include "MAIN/diagnostics/HistorySummary.h"

#include "DiagnosticsTestSupport.h"

namespace quillmark {

namespace {

// Version columns: iOS, macOS, tvOS, watchOS.
TopicPtr topicFrom(const QStringList &lines, TopicPtr &root)
{
    root = TocStorage::parseToc(lines);
    return root->subtopics().constFirst();
}

QStringList summaryOf(const TopicList &topics)
{
    CapturedConsole output;
    HistorySummary::printHistorySummary(topics, ScanContext(output.console(), knownExamples({})));
    return output.lines();
}

} // namespace

TEST(HistorySummary, YearsOfATopicAndItsDescendants)
{
    struct Case {
        const char *name;
        QStringList lines;
        std::optional<int> introduced;
        std::optional<int> deprecated;
        std::map<Platform, int> extended;
    };
    const Case cases[] = {
        {"same year everywhere", {"v|1|A|views:A|1|14.0|11.0||"}, 2020, {}, {}},
        {"watchOS a year later", {"v|1|A|views:A|1|13.0|10.15||7.0"}, 2019, {}, {{Platform::watchOS, 2020}}},
        {"earliest year of any platform", {"v|1|A|views:A|1|14.0|13.0||"}, 2020, {}, {{Platform::macOS, 2022}}},
        {"versions of a subtopic", {"v|1|A|views:A|1", "    m|1|b()|views:A/b|1|15.0|||"}, 2021, {}, {}},
        {"deprecated", {"v|1|A|views:A|1|13.0-15.4|10.15-12.3||"}, 2019, 2021, {}},
        {"outside the years", {"v|1|A|views:A|1|17.0|14.0||"}, {}, {}, {}},
        {"no versions", {"v|1|A|views:A|1"}, {}, {}, {}},
    };
    for (const Case &c : cases) {
        TopicPtr root;
        const TopicPtr topic = topicFrom(c.lines, root);
        EXPECT_EQ(HistorySummary::historyYear(*topic, HistorySummary::Kind::introduced), c.introduced) << c.name;
        EXPECT_EQ(HistorySummary::historyYear(*topic, HistorySummary::Kind::deprecated), c.deprecated) << c.name;
        EXPECT_EQ(HistorySummary::extensionYears(*topic), c.extended) << c.name;
    }
}

TEST(HistorySummary, ReleaseYears)
{
    EXPECT_EQ(HistorySummary::releaseYear(Platform::macOS, 10), 2019);
    EXPECT_EQ(HistorySummary::releaseYear(Platform::macOS, 13), 2022);
    EXPECT_EQ(HistorySummary::releaseYear(Platform::iOS, 13), 2019);
    EXPECT_EQ(HistorySummary::releaseYear(Platform::tvOS, 16), 2022);
    EXPECT_EQ(HistorySummary::releaseYear(Platform::watchOS, 6), 2019);
    EXPECT_EQ(HistorySummary::releaseYear(Platform::watchOS, 10), std::nullopt);
    EXPECT_EQ(HistorySummary::releaseYear(Platform::macOS, 14), std::nullopt);
    EXPECT_EQ(HistorySummary::releaseYear(Platform::iOS, 12), std::nullopt);
}

TEST(HistorySummary, EmptyTableOfContentsGivesZerosThroughout)
{
    const QStringList lines = summaryOf({});
    // Dumps, separator, four blocks of 96 lines, and the listing of 4 x 7 x 13 data points.
    ASSERT_EQ(lines.size(), 2 + 5 + 1 + 4 * 96 + 1 + 364 + 1);
    EXPECT_EQ(lines.mid(0, 8), QStringList({"", "SUMMARY ENDED! []", "2019 -> [:]", "2020 -> [:]", "2021 -> [:]", "2022 -> [:]",
                                            "other -> [:]", QString("-=").repeated(42)}));
    EXPECT_EQ(lines.at(8), "YEAR 2019 -------------");
    EXPECT_EQ(lines.at(8 + 96), "YEAR 2020 -------------");
    EXPECT_EQ(lines.mid(9, 16), QStringList({"** ADDED", "Views: 0", "Protocols: 0", "Scenes: 0", "Shapes: 0", "Environment Values: 0",
                                             "Property Wrappers: 0", "Style Protocols: 0", "Styles: 0", "", "Static Methods: 0",
                                             "Methods: 0", "Static Properties: 0", "Properties: 0", "Initializers: 0", ""}));
    EXPECT_EQ(lines.at(8 + 4 * 96), "let rawData: [HistoryDataPoint] = [");
    EXPECT_EQ(lines.at(8 + 4 * 96 + 1), "    HistoryDataPoint(year: 2019, dataType: .view, operation: .introduced, count: 0), ");
    EXPECT_EQ(lines.at(lines.size() - 2),
              "    HistoryDataPoint(year: 2022, dataType: .initializer, operation: .extended(.watchOS), count: 0), ");
    EXPECT_EQ(lines.last(), "]");
}

TEST(HistorySummary, CountsByCategoryAndMemberKind)
{
    // A category folder, as the first level under a file's root: it counts nowhere itself.
    const TopicPtr root = TocStorage::parseToc({
        "-|0|Views|views:Views|1",
        "    v|1|Text|views:Text|1|13.0|10.15|13.0|6.0",
        "        m|1|bold()|views:Text/bold|1|13.0|10.15|13.0|6.0",
        "        m|1|italic()|views:Text/italic|1|14.0|11.0|14.0|7.0",
        "        m|1|tint()|views:Text/tint|1|14.0|10.15||",
    });
    TopicList flat;
    std::function<void(const TopicList &)> walk = [&](const TopicList &topics) {
        for (const TopicPtr &topic : topics) {
            flat.append(topic);
            walk(topic->subtopics());
        }
    };
    walk(root->subtopics());
    const QStringList lines = summaryOf(flat);

    EXPECT_EQ(lines.mid(1, 6), QStringList({
                                   R"(SUMMARY ENDED! ["V", "m"])",
                                   R"(2019 -> ["V": 1, "Views-V": 1, "Views-m": 2, "m": 2])",
                                   R"(2020 -> ["Views-m": 1, "m": 1])",
                                   "2021 -> [:]",
                                   "2022 -> [:]",
                                   "other -> [:]",
                               }));
    const qsizetype year2019 = lines.indexOf("YEAR 2019 -------------");
    EXPECT_EQ(lines.at(year2019 + 2), "Views: 1");
    EXPECT_EQ(lines.at(year2019 + 12), "Methods: 2");
    // tint() came to iOS a year after macOS.
    const qsizetype year2020 = lines.indexOf("YEAR 2020 -------------");
    const qsizetype toIOS = lines.indexOf("** EXTENDED to iOS", year2020);
    EXPECT_EQ(lines.at(toIOS + 11), "Methods: 1");
    EXPECT_TRUE(lines.contains("    HistoryDataPoint(year: 2020, dataType: .method, operation: .extended(.anyOS), count: 1), "));
    EXPECT_TRUE(lines.contains("    HistoryDataPoint(year: 2020, dataType: .method, operation: .extended(.iOS), count: 1), "));
    EXPECT_TRUE(lines.contains("    HistoryDataPoint(year: 2020, dataType: .method, operation: .extended(.macOS), count: 0), "));
    EXPECT_TRUE(lines.contains("    HistoryDataPoint(year: 2019, dataType: .view, operation: .introduced, count: 1), "));
}

} // namespace quillmark
