#include "MAIN/model/TocStorage.h"
#include "MAIN/model/TopicTree.h"
#include "MAIN/model/UnreadableDocumentation.h"
#include "MAIN/services/tests/RecordingAlertPresenter.h"
#include "Trestle/Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "MAIN/model/tests/TopicTestSupport.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>

namespace quillmark {

namespace {

// A resource root holding only DOCS/TOC/views.toc with these bytes.
struct ViewsOnlyRoot {
    explicit ViewsOnlyRoot(const QByteArray &bytes)
    {
        QDir(dir.path()).mkpath("DOCS/TOC");
        QFile file(dir.filePath("DOCS/TOC/views.toc"));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    QTemporaryDir dir;
};

struct ScopedResourceRoot {
    explicit ScopedResourceRoot(const QString &path) { trestle::setResourceRoot(path); }
    ~ScopedResourceRoot() { trestle::setResourceRoot(QString()); }
};

// A store read from the resource root at path.
std::unique_ptr<TocStorage> storeAt(const QString &path)
{
    const ScopedResourceRoot root(path);
    return std::make_unique<TocStorage>();
}

const TocStorage &fixtureStore()
{
    static const std::unique_ptr<TocStorage> store = storeAt(QStringLiteral(QM_MODEL_FIXTURES));
    return *store;
}

} // namespace

TEST(TocReader, SortsLevelsWithBranchesAndKeepsLevelsOfLeaves)
{
    const TopicPtr root = TocStorage::parseToc({
        "c|1|Scene|scene|1",
        "    x|1|s|s|1",
        "v|1|Beta|beta|1",
        "    x|1|zeta|zeta|1",
        "    x|1|eta|eta|1",
        "p|1|Proto|proto|1",
        "    x|1|p|p|1",
        "v|1|alpha|alpha|1",
    });
    EXPECT_EQ(outline(root->subtopics()), QStringList({"alpha", "Beta", "  zeta", "  eta", "Proto", "  p", "Scene", "  s"}));
    EXPECT_TRUE(root->subtopics().first()->section());
    EXPECT_FALSE(root->subtopics().at(1)->subtopics().first()->section());
    EXPECT_EQ(root->subtopics().first()->parent(), root);
}

TEST(TocReader, NestingByIndentation)
{
    // A line between two open levels becomes a child of the outer level's last entry.
    const TopicPtr root = TocStorage::parseToc({
        "v|1|A|a|1",
        "    x|1|a1|a1|1",
        "  x|1|mid|mid|1",
        "\t   x|1|m1|m1|1",
        "",
        "// a comment",
        "  // not a comment|x|note|note|1",
        "v|1|B|b|1",
    });
    EXPECT_EQ(outline(root->subtopics()), QStringList({"A", "  a1", "  mid", "    m1", "  note", "B"}));
    EXPECT_EQ(root->subtopics().first()->subtopics().last()->type(), TopicType::unknown);
}

TEST(TocReader, MalformedLinesAreSkippedAndNothingIsReadTwice)
{
    testing::internal::CaptureStdout();
    const TopicPtr root = TocStorage::parseToc({
        "  v|1|First|first|1",
        "  v|1|Second|second|1",
        "v|1|Short",
        "v|1|Third|third|1",
        "    x|1",
        "    x|1|child|child|1",
    });
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(outline(root->subtopics()), QStringList({"First", "Second", "Third", "  child"}));
    EXPECT_NE(console.find("what am I doing here?"), std::string::npos);
    EXPECT_NE(console.find("fewer than 4 fields: v|1|Short"), std::string::npos);
    EXPECT_NE(console.find("fewer than 4 fields:     x|1"), std::string::npos);
    EXPECT_TRUE(root->subtopics().first()->section());
}

TEST(TocReader, LineBreaksOfEveryKind)
{
    const ViewsOnlyRoot root("v|1|A|a|1\r\nv|1|B|b|1\rv|1|C|c|1\xE2\x80\xA8v|1|D|d|1");
    const auto store = storeAt(root.dir.path());
    EXPECT_EQ(names(store->tocViews()), QStringList({"A", "B", "C", "D"}));
}

// Damaged files must not hang the start or overflow the stack: a pipe is not read, nesting
// is bounded and overlong lines are skipped.
TEST(TocReader, DamagedFilesAreReadWithinBounds)
{
    QStringList lines;
    for (int i = 0; i < 20000; ++i)
        lines.append(QString(i, u' ') + QStringLiteral("v|1|T%1|t%1|1").arg(i));
    lines.append(QStringLiteral("v|1|") + QString(1 << 20, u'x') + QStringLiteral("|long|1"));
    testing::internal::CaptureStdout();
    const TopicPtr root = TocStorage::parseToc(lines);
    const std::string console = testing::internal::GetCapturedStdout();
    int depth = 0;
    for (TopicPtr topic = root; !topic->subtopics().isEmpty(); topic = topic->subtopics().first())
        ++depth;
    EXPECT_LE(depth, 101);
    EXPECT_NE(console.find("nested deeper than 100 levels"), std::string::npos);
    EXPECT_NE(console.find("Skipping table-of-contents line 20001 of"), std::string::npos);

    const ViewsOnlyRoot pipe("");
    const QString path = pipe.dir.filePath("DOCS/TOC/views.toc");
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    testing::internal::CaptureStdout();
    const auto store = storeAt(pipe.dir.path());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("not a regular file"), std::string::npos);
    EXPECT_TRUE(store->tocViews().isEmpty());
    EXPECT_EQ(store->problems(), QStringList{"DOCS/TOC/views.toc: not a regular file"});
}

// A list that gives no topic (its file absent, a folder, a pipe, not text, no entry) is named with
// why, and one alert tells it, where the sidebar would lose it without a word.
TEST(TocReader, ListsThatGiveNoTopicAreNamedAndTold)
{
    struct Case {
        const char *what;
        std::function<void(const QString &path)> damage;
        QString reason;
    };
    // The list's file replaced by these bytes (up to the first NUL, as QIODevice::write takes a C string).
    const auto writing = [](const char *bytes) {
        return [bytes](const QString &path) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
        };
    };
    const QList<Case> cases = {
        {"absent", [](const QString &path) { QFile::remove(path); }, "the file is missing"},
        {"a folder",
         [](const QString &path) {
             QFile::remove(path);
             QDir().mkpath(path);
         },
         "not a regular file"},
        {"a pipe",
         [](const QString &path) {
             QFile::remove(path);
             mkfifo(QFile::encodeName(path).constData(), 0600);
         },
         "not a regular file"},
        {"not text", writing("\xFF\xFE\x00garbage"), "the file is not valid UTF-8 text"},
        {"text without an entry", writing("garbage\nmore garbage\n"),
         "Skipping table-of-contents line 1 with fewer than 4 fields: garbage"},
        {"empty", [](const QString &) {}, "it lists no topics"},
    };
    for (const Case &c : cases) {
        const ViewsOnlyRoot root("");
        c.damage(root.dir.filePath("DOCS/TOC/views.toc"));
        testing::internal::CaptureStdout();
        const auto store = storeAt(root.dir.path());
        testing::internal::GetCapturedStdout();
        const auto &lists = store->unreadableLists();
        const auto views = std::find_if(lists.cbegin(), lists.cend(), [](const auto &list) { return list.title == "Views"; });
        ASSERT_NE(views, lists.cend()) << c.what;
        EXPECT_EQ(views->file, "DOCS/TOC/views.toc") << c.what;
        EXPECT_EQ(views->reason, c.reason) << c.what;

        RecordingAlertPresenter alerts;
        tellUnreadableDocumentation(*store, alerts);
        QCoreApplication::processEvents();
        ASSERT_EQ(alerts.requests.size(), 1) << c.what;
        EXPECT_EQ(alerts.requests.constFirst().messageText, "Documentation Incomplete");
        EXPECT_TRUE(alerts.requests.constFirst().informativeText.contains("the list of Views (DOCS/TOC/views.toc: " + c.reason + ")"))
            << c.what << ": " << alerts.requests.constFirst().informativeText.toStdString();
    }

    const ViewsOnlyRoot fine("v|1|A|a|1\n");
    const auto store = storeAt(fine.dir.path());
    EXPECT_TRUE(std::none_of(store->unreadableLists().cbegin(), store->unreadableLists().cend(),
                             [](const auto &list) { return list.title == "Views"; }));
}

// What the reader leaves out is listed for the documentation check, by file and line; appendix
// lines count from the top of their file.
TEST(TocReader, ProblemsNameTheFileAndLine)
{
    const ViewsOnlyRoot root("v|1|Picker|views:Picker|1\nv|1|" + QByteArray(5000, 'x') + "|long|1\n");
    QDir(root.dir.path()).mkpath("DOCS/TOPICS/views/Picker");
    QFile appendix(root.dir.filePath("DOCS/TOPICS/views/Picker/__appendix.toc"));
    ASSERT_TRUE(appendix.open(QIODevice::WriteOnly));
    appendix.write("~__bottom\nx|1|a|views:Picker/a|1\nx|1\n");
    appendix.close();
    testing::internal::CaptureStdout();
    const auto store = storeAt(root.dir.path());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(store->problems(), QStringList({"DOCS/TOPICS/views/Picker/__appendix.toc: Skipping table-of-contents line 3 with fewer "
                                              "than 4 fields: x|1",
                                              "DOCS/TOC/views.toc: Skipping table-of-contents line 2 of 5011 characters (at most 4096)"}));
}

// Every line break Unicode knows ends a line, as in the documents' text, and a byte-order mark
// counts only at the start of the file.
TEST(TocReader, SplitsLinesAtEveryLineBreak)
{
    const ViewsOnlyRoot root("\xEF\xBB\xBF"
                             "a\r\nb\x0B"
                             "c\x0C"
                             "d\xC2\x85"
                             "e\xE2\x80\xA8"
                             "f\xE2\x80\xA9"
                             "\xEF\xBB\xBF"
                             "g\xC3\xA9\xE2\x80\xAA"
                             "h\n");
    const ScopedResourceRoot scoped(root.dir.path());
    const TocStorage store;
    EXPECT_EQ(store.readTocResource(QStringLiteral("DOCS/TOC/views")),
              QStringList({"a", "", "b", "c", "d", "e", QStringLiteral("f"), QStringLiteral("\uFEFFg\u00E9\u202Ah"), ""}));
}

TEST(TocReader, InvalidUtf8CountsAsEmpty)
{
    const ViewsOnlyRoot root("v|1|A|a|1\n\xFF\xFE|1|B|b|1\n");
    testing::internal::CaptureStdout();
    const auto store = storeAt(root.dir.path());
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(store->tocViews().isEmpty());
    EXPECT_NE(console.find("not valid UTF-8"), std::string::npos);
}

TEST(TocStorage, BuildsTheFixtureTree)
{
    const TocStorage &store = fixtureStore();
    EXPECT_EQ(outline(store.tocViews()), QStringList({
                                             "alpha",
                                             "  z()",
                                             "  a()",
                                             "Blank",
                                             "Old",
                                             "Picker",
                                             "  top entry()",
                                             "  Picker(_:selection:)",
                                             "  pickerStyle(_:)",
                                             "  labelsHidden()",
                                             "  Styles",
                                             "    MenuPickerStyle",
                                             "  bottom entry()",
                                             "  Picker(x:)",
                                             "Text",
                                             "  Text(_:)",
                                         }));
    // An unmarked leaf goes; so does an unmarked folder whose children all went.
    EXPECT_EQ(outline(store.tocProtocols()), QStringList({"View", "  body"}));
    EXPECT_TRUE(store.tocStructs().isEmpty()); // no such file
}

TEST(TocStorage, InsertedAndPrunedTopicsAreLinkedAndInheritLocations)
{
    const TocStorage &store = fixtureStore();
    const TopicPtr picker = findTopicByCodeAndAnchor("Picker", std::nullopt, store.tocViews());
    ASSERT_TRUE(picker);
    for (const TopicPtr &child : picker->subtopics()) {
        EXPECT_EQ(child->parent(), picker) << child->name().toStdString();
        EXPECT_FALSE(child->section());
        EXPECT_EQ(child->location(), "views") << child->name().toStdString();
    }
    const TopicPtr menu = findTopicByFullcode(QString("Picker/menu"), store.tocViews());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->location(), "views"); // through the folder, two levels down
    EXPECT_EQ(menu->parent()->name(), "Styles");

    // A top-level topic keeps its empty location, and its parent is still the file's root.
    const TopicPtr scheme = store.tocEnvValues().first();
    EXPECT_EQ(scheme->location(), "");
    ASSERT_TRUE(scheme->parent());
    EXPECT_TRUE(scheme->parent()->name().isEmpty());
    EXPECT_EQ(scheme->parent()->type(), TopicType::view);
}

// Pruning drops the leaves not marked, keeps a topic where it is met first, and copies one met again, so that
// a section placed under two topics has a topic of its own in each place.
TEST(TocStorage, PruningKeepsMarkedLeavesAndGivesEachPlaceItsOwnTopic)
{
    const auto leaf = [](const QString &name, std::optional<bool> marked) {
        TopicPtr topic = makeTopic(name, name);
        topic->setMarked(marked);
        return topic;
    };
    const TopicPtr shared = makeTopic("shared", "shared", std::nullopt, {leaf("kept", true), leaf("dropped", false)});
    const TopicPtr first = makeTopic("first", "first", std::nullopt, {shared, leaf("unmarked", std::nullopt)});
    const TopicPtr second = makeTopic("second", "second", std::nullopt, {shared});
    const TopicPtr empty = makeTopic("empty", "empty", std::nullopt, {leaf("gone", false)});

    QSet<const Topic *> met;
    const TopicList pruned = TocStorage::pruneUnmarked({first, second, empty}, met);
    EXPECT_EQ(outline(pruned), QStringList({"first", "  shared", "    kept", "second", "  shared", "    kept"}));
    ASSERT_EQ(pruned.size(), 2);
    EXPECT_EQ(pruned[0], first);
    EXPECT_EQ(pruned[0]->subtopics()[0], shared);
    EXPECT_NE(pruned[1]->subtopics()[0], shared);
    EXPECT_NE(pruned[1]->subtopics()[0]->subtopics()[0], shared->subtopics()[0]);
}

// The flag column is kept for a whole level; the top level of a list is the file's root,
// which the store keeps alive for that.
TEST(TocStorage, FlaggedSiblingsAreLookedForOnTheTopicsOwnLevel)
{
    const TocStorage &store = fixtureStore();
    FlagConfiguration configuration;
    configuration.op_macOS = ComparisonOperator::greater_or_equal;
    configuration.version_macOS = QStringLiteral("11.0");

    struct Case {
        const char *fullcode;
        bool flagged;
        bool flaggedSibling;
    };
    const Case cases[] = {
        {"alpha", true, true},          {"Old", false, true}, // top level, beside alpha
        {"View", false, false}, // top level of another file
        {"Picker/style", false, false}, {"Picker/menu", true, true},
    };
    const TopicList all = store.allTopics();
    for (const Case &c : cases) {
        const TopicPtr topic = findTopicByFullcode(QString::fromLatin1(c.fullcode), all);
        ASSERT_TRUE(topic) << c.fullcode;
        EXPECT_EQ(topic->isFlagged(configuration), c.flagged) << c.fullcode;
        EXPECT_EQ(topic->hasFlaggedSibling(configuration), c.flaggedSibling) << c.fullcode;
    }
}

TEST(TocStorage, JoinedListsAndKnownVersions)
{
    const TocStorage &store = fixtureStore();
    EXPECT_EQ(names(store.allTopics()),
              QStringList({"View", "WindowGroup", "Circle", "alpha", "Blank", "Old", "Picker", "Text", "colorScheme"}));
    EXPECT_EQ(names(store.topicsWithoutEnvValues()),
              QStringList({"View", "Circle", "alpha", "Blank", "Old", "Picker", "Text", "WindowGroup"}));
    EXPECT_EQ(store.allTopics().first(), store.tocProtocols().first());

    const KnownVersions &known = store.knownVersions();
    EXPECT_EQ(known.size(), 4);
    EXPECT_EQ(known.value(Platform::macOS), QStringList({"10.9", "10.15", "11.0"}));
    EXPECT_EQ(known.value(Platform::iOS), QStringList({"8.0", "13.0", "14.0"}));
    EXPECT_EQ(known.value(Platform::watchOS), QStringList({"6.0", "7.0"}));
    EXPECT_EQ(&store.knownVersions(), &known);
}

TEST(TocStorage, AStoreReadInTheBackgroundAnswersOnlyOnceItIsRead)
{
    const TocStorage &atOnce = fixtureStore();
    const ScopedResourceRoot root(QStringLiteral(QM_MODEL_FIXTURES));
    const std::unique_ptr<TocStorage> store = TocStorage::readInBackground();
    // Each answer waits for the read: none comes from lists still being filled.
    EXPECT_EQ(outline(store->tocViews()), outline(atOnce.tocViews()));
    EXPECT_EQ(names(store->allTopics()), names(atOnce.allTopics()));
    EXPECT_TRUE(store->topicIndex().find(QStringLiteral("Text"), std::nullopt));
}

TEST(TocStorage, AppendixSections)
{
    const ScopedResourceRoot root(QStringLiteral(QM_MODEL_FIXTURES));
    const TocStorage::AppendixSections sections = fixtureStore().loadAppendix("views/Picker");
    ASSERT_EQ(sections.size(), 3);
    EXPECT_EQ(sections[0].first, "__top");
    EXPECT_EQ(sections[1].first, "Picker/style");
    EXPECT_EQ(sections[2].first, "__bottom");
    EXPECT_EQ(names(sections[2].second), QStringList({"bottom entry()", "init(x:)"}));
    EXPECT_TRUE(fixtureStore().loadAppendix("views/Menu").isEmpty());
    EXPECT_EQ(TocStorage::appendixPaths().size(), 65);
}

TEST(TocStorage, AppendixPlacementRules)
{
    auto target = [] {
        const TopicPtr root = TocStorage::parseToc({"v|1|T|T|1", "    x|1|a|T/a|1", "    x|1|b|T/b|1"});
        return root;
    };
    struct Case {
        QString section;
        QStringList expected;
    };
    const Case cases[] = {
        {"__top", {"new", "a", "b"}},
        {"__bottom", {"a", "b", "new"}},
        {"T/a", {"a", "new", "b"}},
        {"T/missing", {"a", "b", "new"}},
    };
    for (const Case &c : cases) {
        const TopicPtr root = target();
        TopicList list = root->subtopics();
        const TopicPtr addedRoot = TocStorage::parseToc({"x|1|new|T/new|1"});
        const TopicList added = addedRoot->subtopics();
        TocStorage::insertAppendices(list, {{"views/T", {{c.section, added}}}});
        EXPECT_EQ(names(list.first()->subtopics()), c.expected) << c.section.toStdString();
        EXPECT_EQ(added.first()->parent(), list.first());
    }
}

// An appendix finds its topic whichever Unicode form of the code the list holds (a Kelvin sign
// is a K), also among the topics an earlier appendix brought; one whose topic is in no form
// there is placed nowhere.
TEST(TocStorage, AppendicesFindTheirTopicInAnyFormAndAmongEarlierAppendices)
{
    const TopicPtr root =
        TocStorage::parseToc({QStringLiteral("v|1|Key|\u212Aey|1"), QStringLiteral("v|1|Caf\u00e9|Caf\u00e9|1"), "v|1|Other|Other|1"});
    TopicList list = root->subtopics();
    QList<TopicPtr> roots;
    const auto section = [&roots](const char *name) {
        roots.append(TocStorage::parseToc({QStringLiteral("x|1|%1|%1|1").arg(QLatin1String(name))}));
        return TocStorage::AppendixSections{{QStringLiteral("__bottom"), roots.last()->subtopics()}};
    };
    TocStorage::insertAppendices(list, {{"views/Key", section("n1")},
                                        {QStringLiteral("views/Cafe\u0301"), section("n2")},
                                        {"views/n1", section("n3")},
                                        {"views/Missing", section("n4")}});
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(names(list.at(0)->subtopics()), QStringList{"n1"});
    EXPECT_EQ(names(list.at(0)->subtopics().first()->subtopics()), QStringList{"n3"});
    EXPECT_EQ(names(list.at(1)->subtopics()), QStringList{"n2"});
    EXPECT_TRUE(list.at(2)->subtopics().isEmpty());
    EXPECT_EQ(roots.last()->subtopics().first()->parent(), roots.last());
}

// Sections one after another land where each would if inserted in turn: a later one after the
// same topic before the earlier, one after a topic an earlier section brought, a later top
// before the earlier. However many sections there are, they are placed in one pass.
TEST(TocStorage, AppendixSectionsGoWhereEachWouldInTurn)
{
    const TopicPtr root = TocStorage::parseToc({"v|1|T|T|1", "    x|1|a|T/a|1", "    x|1|b|T/b|1"});
    TopicList list = root->subtopics();
    QList<TopicPtr> roots;
    TocStorage::AppendixSections sections;
    for (const auto &[section, name] : {std::pair{"T/a", "n1"},
                                        {"T/a", "n2"},
                                        {"T/n1", "n3"},
                                        {"__top", "t1"},
                                        {"__top", "t2"},
                                        {"__bottom", "z1"},
                                        {"T/missing", "z2"},
                                        {"T/z1", "z3"}}) {
        roots.append(TocStorage::parseToc({QStringLiteral("x|1|%1|T/%1|1").arg(QLatin1String(name))}));
        sections.append({QLatin1String(section), roots.last()->subtopics()});
    }
    TocStorage::insertAppendices(list, {{"views/T", sections}});
    EXPECT_EQ(names(list.first()->subtopics()), QStringList({"t2", "t1", "a", "n2", "n1", "n3", "b", "z1", "z3", "z2"}));
    for (const TopicPtr &topic : list.first()->subtopics())
        EXPECT_EQ(topic->parent(), list.first());
}

} // namespace quillmark
