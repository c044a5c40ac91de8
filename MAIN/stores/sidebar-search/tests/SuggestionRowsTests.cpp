#include "MAIN/stores/sidebar-search/SuggestionListModel.h"

#include "MAIN/model/TopicTree.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QSet>

#include <functional>

namespace quillmark {

namespace {

TopicPtr topic(const QString &name, const TopicList &subtopics = {})
{
    auto made = std::make_shared<Topic>();
    made->setName(name);
    made->setCode(name);
    made->setSubtopics(subtopics);
    return made;
}

// Views: Text (init, font), Image (resizable); Shapes: Circle (fill), Capsule; Straße.
TopicList sampleTree()
{
    return {topic("Views", {topic("Text", {topic("init(_:)"), topic("font(_:)")}), topic("Image", {topic("resizable()")})}),
            topic("Shapes", {topic("Circle", {topic("fill(_:)")}), topic("Capsule")}), topic("Straße")};
}

// The rows as "level:name".
QStringList describe(const SuggestionRows &rows)
{
    QStringList lines;
    for (const SuggestionRow &row : rows)
        lines << QString::number(row.level) + ":" + row.topic->name();
    return lines;
}

// What searching level by level gives.
QStringList levelByLevel(const QString &text, const TopicList &topics, int level = 0)
{
    QStringList lines;
    for (const TopicPtr &found : searchTopics(text, topics)) {
        lines << QString::number(level) + ":" + found->name();
        lines += levelByLevel(text, found->subtopics(), level + 1);
    }
    return lines;
}

} // namespace

TEST(SuggestionRows, MatchesWithTheTopicsThatLeadToThem)
{
    const TopicList tree = sampleTree();
    EXPECT_EQ(describe(suggestionRows("FI", tree)), QStringList({"0:Shapes", "1:Circle", "2:fill(_:)"}));
    EXPECT_EQ(describe(suggestionRows("e", tree)).size(), 8);
    EXPECT_EQ(describe(suggestionRows("", tree)).size(), 11);
    EXPECT_TRUE(suggestionRows("zebra", tree).isEmpty());
    for (const char *text : {"", "t", "text", "(_:)", "image", "s", "CAP", "zz", "init"})
        EXPECT_EQ(describe(suggestionRows(text, tree)), levelByLevel(text, tree)) << text;
}

TEST(SuggestionRows, Geometry)
{
    using namespace SuggestionGeometry;
    EXPECT_DOUBLE_EQ(rowHeight(0), 33.6);
    EXPECT_DOUBLE_EQ(badgeSize(0), 19.2);
    EXPECT_DOUBLE_EQ(separation(0), 7.2);
    EXPECT_DOUBLE_EQ(rowHeight(1.0), 28);
    EXPECT_DOUBLE_EQ(badgeSize(1.0), 16);
    EXPECT_DOUBLE_EQ(separation(1.0), 6);
    EXPECT_DOUBLE_EQ(rowHeight(1e308), 56) << "a factor from the settings file stays within 0.5 to 2";
    EXPECT_DOUBLE_EQ(rowHeight(-3), 14);
    EXPECT_DOUBLE_EQ(windowHeight(3, 28), 104);
    EXPECT_DOUBLE_EQ(windowHeight(500, 28), 800);

    struct Case {
        double y;
        std::optional<int> row;
    };
    const double h = 33.6;
    const QList<Case> cases = {
        {-10, 0}, // the margin above the first row
        {0, 0},
        {h - 0.01, 0},
        {h, 1},
        {3 * h - 1, 2},
        {3 * h, std::nullopt}, // the margin below the last row
        {-h - 1, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rowAt(c.y, h, 3), c.row) << c.y;
    EXPECT_EQ(rowAt(0, h, 0), std::nullopt);
}

TEST(SuggestionRows, KeyNavigation)
{
    using namespace SuggestionNavigation;
    using Move = std::function<std::optional<int>(std::optional<int>, int)>;
    struct Case {
        const char *what;
        Move move;
        std::optional<int> selected;
        int count;
        std::optional<int> expected;
    };
    const QList<Case> cases = {
        {"up with nothing selected", moveUp, std::nullopt, 5, 4},
        {"down with nothing selected", moveDown, std::nullopt, 5, 0},
        {"up on the first row", moveUp, 0, 5, std::nullopt},
        {"down on the last row", moveDown, 4, 5, std::nullopt},
        {"up", moveUp, 3, 5, 2},
        {"down", moveDown, 3, 5, 4},
        {"up in an empty list", moveUp, std::nullopt, 0, std::nullopt},
        {"down in an empty list", moveDown, std::nullopt, 0, std::nullopt},
        {"home", [](auto, int n) { return first(n); }, 3, 5, 0},
        {"end", [](auto, int n) { return last(n); }, 0, 5, 4},
        {"end of nothing", [](auto, int n) { return last(n); }, std::nullopt, 0, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.move(c.selected, c.count), c.expected) << c.what;

    // Rows of 10 points, 100 visible.
    EXPECT_EQ(pageDown(0, 100, 10, 50), 9); // the last row that starts in view
    EXPECT_EQ(pageDown(95, 100, 10, 50), 19);
    EXPECT_EQ(pageDown(0, 100, 10, 5), 4);
    EXPECT_EQ(pageUp(250, 100, 10, 50), 15);
    EXPECT_EQ(pageUp(40, 100, 10, 50), 0); // near the top: the first row
    EXPECT_EQ(pageUp(0, 100, 10, 0), std::nullopt);
}

TEST(SuggestionRows, MarkedPartsOfTheName)
{
    using Ranges = QList<std::pair<int, int>>;
    EXPECT_EQ(highlightRanges("TextField and textEditor", "text"), Ranges({{0, 4}, {14, 4}}));
    EXPECT_EQ(highlightRanges("aaaa", "aa"), Ranges({{0, 2}, {2, 2}})); // each search goes on after the hit
    EXPECT_EQ(highlightRanges("Image", ""), Ranges());
    EXPECT_EQ(highlightRanges("Image", "x"), Ranges());
}

// A name too long for its row gives up the middle of its base name, then the ends of its
// labels, alike, and only then its end: the overloads of a method stay told apart. The marks of
// the search text follow the parts of the name that are shown.
TEST(SuggestionRows, ANameTooLongForItsRowKeepsWhatTellsItApart)
{
    QFont font;
    font.setPixelSize(14);
    const QFontMetricsF metrics(font);
    const QStringList overloads = {
        QStringLiteral("onLongPressGesture(minimumDuration:maximumDistance:perform:onPressingChanged:)"),
        QStringLiteral("onLongPressGesture(minimumDuration:maximumDistance:pressing:perform:)"),
        QStringLiteral("onLongPressGesture(minimumDuration:perform:onPressingChanged:)"),
        QStringLiteral("onLongPressGesture(minimumDuration:pressing:perform:)"),
    };
    // From a row that loses a part of the base name down to one that keeps two letters a label.
    for (const qreal width : {metrics.horizontalAdvance(overloads.first()) - 30, 300.0, 200.0, 150.0, 125.0, 110.0}) {
        QSet<QString> shown;
        for (const QString &name : overloads) {
            const SuggestionRowName row = suggestionRowName(name, QStringLiteral("press"), font, width, overloads);
            EXPECT_LE(metrics.horizontalAdvance(row.text), width) << row.text.toStdString();
            EXPECT_TRUE(row.text.startsWith(QStringLiteral("on"))) << row.text.toStdString();
            shown.insert(row.text);
            // Every mark covers the search text's letters where they are shown.
            for (const auto &[start, length] : row.marks)
                EXPECT_TRUE(QStringLiteral("press").startsWith(row.text.mid(start, length), Qt::CaseInsensitive) ||
                            QStringLiteral("press").endsWith(row.text.mid(start, length), Qt::CaseInsensitive))
                    << row.text.toStdString() << " " << start;
        }
        EXPECT_EQ(shown.size(), overloads.size()) << width << ": " << shown.values().join(u' ').toStdString();
    }

    // Names that are not overloads but start alike keep the letters of their base names that
    // tell them apart, however narrow the row ("addR…" cut "addRect" and "addRects" alike), and
    // overloads the labels that tell them from the overload most like them ("r…:c…:s…:" both
    // rounded-rectangle paths).
    const QList<QStringList> rowsBeside = {
        {QStringLiteral("addRect(_:transform:)"), QStringLiteral("addRects(_:transform:)"),
         QStringLiteral("addRoundedRect(in:cornerSize:style:transform:)"),
         QStringLiteral("addRelativeArc(center:radius:startAngle:delta:transform:)")},
        {QStringLiteral("Path()"), QStringLiteral("Path(_:)"), QStringLiteral("Path(ellipseIn:)"),
         QStringLiteral("Path(roundedRect:cornerSize:style:)"), QStringLiteral("Path(roundedRect:cornerRadius:style:)")},
        // A name that starts alike but has labels of its own leaves the base names their cut.
        overloads + QStringList{QStringLiteral("onLongTouchGesture(minimumDuration:perform:onTouchingChanged:)")},
    };
    for (const QStringList &names : rowsBeside) {
        for (const qreal width : {150.0, 125.0}) {
            QSet<QString> shown;
            for (const QString &name : names) {
                const SuggestionRowName row = suggestionRowName(name, QString(), font, width, names);
                EXPECT_LE(metrics.horizontalAdvance(row.text), width) << row.text.toStdString();
                shown.insert(row.text);
            }
            EXPECT_EQ(shown.size(), names.size()) << width << ": " << shown.values().join(u' ').toStdString();
        }
    }

    // A list's rows know the rows shown beside them: those under the same topic.
    SuggestionListModel model;
    model.search(QStringLiteral("on"), {topic(QStringLiteral("View"),
                                              {topic(overloads[0]), topic(overloads[2]), topic(QStringLiteral("onTapGesture(count:)"))})});
    ASSERT_EQ(model.rowCount(), 4);
    const QStringList beside = {overloads[0], overloads[2], QStringLiteral("onTapGesture(count:)")};
    EXPECT_EQ(model.namesBeside(1), beside);
    EXPECT_EQ(model.namesBeside(3), beside);
    EXPECT_TRUE(model.namesBeside(0).isEmpty());

    const QString name = QStringLiteral("matchedGeometryEffect(id:in:properties:anchor:isSource:)");
    using Ranges = QList<std::pair<int, int>>;
    const struct {
        QString name;
        qreal width;
        QString search;
        QString text;
        Ranges marks;
    } cases[] = {
        {name, metrics.horizontalAdvance(name) + 1, QStringLiteral("in"), name, highlightRanges(name, QStringLiteral("in"))},
        // The base name gives way first.
        {name,
         metrics.horizontalAdvance(QStringLiteral("matchedGeo\u2026(id:in:properties:anchor:isSource:)")),
         QStringLiteral("anchor"),
         QStringLiteral("matchedGeo\u2026(id:in:properties:anchor:isSource:)"),
         {{29, 6}}},
        // A name without arguments is cut at its end, its marks where it is cut.
        {QStringLiteral("ContainerRelativeShape"),
         metrics.horizontalAdvance(QStringLiteral("Container\u2026")),
         QStringLiteral("inerRel"),
         QStringLiteral("Container\u2026"),
         {{5, 4}}},
        {name, 0, QStringLiteral("x"), QStringLiteral("\u2026"), {}},
    };
    for (const auto &c : cases) {
        const SuggestionRowName row = suggestionRowName(c.name, c.search, font, c.width);
        EXPECT_EQ(row.text, c.text) << c.width;
        EXPECT_EQ(row.marks, c.marks) << c.search.toStdString();
    }
}

// Labels that give way leave an ellipsis where they were, and overloads that differ only in how
// many times they repeat one label say how many: the rows read as differently as the pages do.
TEST(SuggestionRows, ACutNameMarksItsDroppedLabelsAndCountsRepeatedOnes)
{
    QFont font;
    font.setPixelSize(14);
    const QFontMetricsF metrics(font);
    const QStringList overloads = {
        QStringLiteral("onLongPressGesture(minimumDuration:maximumDistance:perform:onPressingChanged:)"),
        QStringLiteral("onLongPressGesture(minimumDuration:maximumDistance:pressing:perform:)"),
        QStringLiteral("onLongPressGesture(minimumDuration:perform:onPressingChanged:)"),
        QStringLiteral("onLongPressGesture(minimumDuration:pressing:perform:)"),
    };
    const QString marked = QStringLiteral("onLo\u2026(\u2026pressing:)");
    // The width of the text and an ellipsis: "pressin…" is wider than "pressing".
    const qreal ellipsis = metrics.horizontalAdvance(QStringLiteral("\u2026"));
    EXPECT_EQ(suggestionRowName(overloads[3], QString(), font, metrics.horizontalAdvance(marked) + ellipsis, overloads).text, marked);

    QStringList blocks{QStringLiteral("buildBlock()")};
    for (int count = 1; count <= 10; ++count)
        blocks.append(QStringLiteral("buildBlock(%1)").arg(QString(QStringLiteral("_:")).repeated(count)));
    for (const qreal width : {150.0, 125.0, 100.0}) {
        QSet<QString> shown;
        for (const QString &name : blocks) {
            const SuggestionRowName row = suggestionRowName(name, QString(), font, width, blocks);
            EXPECT_LE(metrics.horizontalAdvance(row.text), width) << row.text.toStdString();
            shown.insert(row.text);
        }
        EXPECT_EQ(shown.size(), blocks.size()) << width << ": " << shown.values().join(u' ').toStdString();
    }
    const QString counted = QStringLiteral("buildBlock(_:\u00D710)");
    EXPECT_EQ(suggestionRowName(blocks.last(), QString(), font, metrics.horizontalAdvance(counted) + ellipsis, blocks).text, counted);
}

} // namespace quillmark
