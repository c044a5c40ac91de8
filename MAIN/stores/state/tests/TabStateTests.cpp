#include "MAIN/stores/state/History.h"
#include "MAIN/stores/state/TabContents.h"
#include "MAIN/stores/state/TabFiles.h"
#include "MAIN/stores/state/TabOwner.h"
#include "MAIN/services/tests/FileReplacements.h"
#include "MAIN/services/tests/RecordingAlertPresenter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace quillmark {

namespace {

TopicPtr makeTopic(const QString &code, const std::optional<QString> &anchor = std::nullopt, TopicType type = TopicType::view,
                   const TopicPtr &parent = nullptr)
{
    auto topic = std::make_shared<Topic>();
    topic->setType(type);
    topic->setName(code);
    topic->setCode(code);
    topic->setAnchor(anchor);
    topic->setParent(parent);
    if (parent)
        parent->subtopics().append(topic);
    return topic;
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Never QDir("") (the working folder), should the tabs folder be blocked.
void clearTabsFolder()
{
    if (const QString folder = tabsFolder(); !folder.isEmpty())
        QDir(folder).removeRecursively();
}

const QRegularExpression tabFileName(QStringLiteral("^tab-.+\\.json$"));

} // namespace

// --- History ---------------------------------------------------------------------------

TEST(History, newHistoryCreatesItsFirstEntryOnFirstRead)
{
    History history;
    EXPECT_EQ(history.previous(), nullptr);
    EXPECT_EQ(history.next(), nullptr);
    EXPECT_EQ(history.currentIfAny(), nullptr);
    const TabContentsPtr first = history.current();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(history.pointer, 0);
    EXPECT_EQ(history.queue.size(), 1);
    EXPECT_TRUE(tabFileName.match(first->filename).hasMatch()) << first->filename.toStdString();
    EXPECT_EQ(history.current(), first) << "a second read keeps the entry";
    EXPECT_NE(History().current()->filename, first->filename) << "every tab gets a name of its own";
}

TEST(History, recordingAfterGoingBackDropsTheForwardEntries)
{
    History history;
    const auto a = makeTopic(QStringLiteral("A")), b = makeTopic(QStringLiteral("B")), c = makeTopic(QStringLiteral("C")),
               d = makeTopic(QStringLiteral("D"));
    history.current()->setRequestedTopic(a);
    for (const TopicPtr &topic : {b, c}) {
        history.push();
        history.current()->setRequestedTopic(topic);
    }
    ASSERT_EQ(history.queue.size(), 3);
    history.pointer -= 2;
    EXPECT_EQ(history.current()->requestedTopic(), a);
    EXPECT_EQ(history.next()->requestedTopic(), b);
    history.push();
    history.current()->setRequestedTopic(d);
    ASSERT_EQ(history.queue.size(), 2);
    EXPECT_EQ(history.pointer, 1);
    EXPECT_EQ(history.next(), nullptr);
    EXPECT_EQ(history.previous()->requestedTopic(), a) << "the page that was left keeps its state";
    for (const TabContentsPtr &entry : history.queue)
        EXPECT_EQ(entry->filename, history.queue.constFirst()->filename) << "one tab, one file";
}

TEST(History, outOfRangePointerIsRepairedOnRead)
{
    const auto entry = std::make_shared<TabContents>(QStringLiteral("tab-x.json"));
    struct Case {
        int pointer;
        bool write;
    };
    for (const Case &c : {Case{-1, true}, Case{5, true}, Case{-3, false}, Case{7, false}}) {
        History history;
        history.current();
        history.push();
        history.pointer = c.pointer;
        if (c.write) {
            history.setCurrent(entry);
            EXPECT_EQ(history.queue, QList<TabContentsPtr>{entry});
        } else {
            EXPECT_NE(history.current(), entry);
            EXPECT_EQ(history.queue.size(), 1);
        }
        EXPECT_EQ(history.pointer, 0);
    }
}

TEST(History, descriptionMarksTheCurrentEntry)
{
    History history;
    history.current()->code = QStringLiteral("Text");
    // The copy takes its codes from its topics, and this entry has none.
    history.push();
    history.pointer = 0;
    EXPECT_EQ(history.description(), QStringLiteral("QUEUE COUNT = 2\n"
                                                    "--> tabGroup: 0, tabNumber: 0, code: Text, anchor: -, filterId: -1\n"
                                                    "    tabGroup: 0, tabNumber: 0, code: unknown, anchor: -, filterId: -1\n") +
                                         QString(37, QLatin1Char('-')));
}

// --- TabContents ---------------------------------------------------------------------------

TEST(TabContents, topicsSetTheirCodes)
{
    const auto folder = makeTopic(QStringLiteral("7"), std::nullopt, TopicType::bookmark);
    const auto page = makeTopic(QStringLiteral("Text"));
    const auto entry = makeTopic(QStringLiteral("Text"), QStringLiteral("init-1"));

    TabContents tab(QStringLiteral("tab-a.json"));
    tab.setGroupTopic(folder);
    EXPECT_EQ(tab.containerCode, QStringLiteral("7"));
    EXPECT_EQ(tab.groupType, TabContents::GroupType::bookmarks);
    tab.setGroupTopic(page);
    EXPECT_EQ(tab.groupType, TabContents::GroupType::contents);

    tab.setRequestedTopic(entry);
    EXPECT_EQ(tab.code, QStringLiteral("Text"));
    EXPECT_EQ(tab.anchor, QStringLiteral("init-1"));
    tab.setRequestedTopic(nullptr);
    EXPECT_EQ(tab.requestedTopic(), page) << "the group topic stands in";
    EXPECT_EQ(tab.anchor, QStringLiteral("init-1")) << "codes are kept";

    TabContents lone(QStringLiteral("tab-b.json"));
    lone.setRequestedTopic(nullptr);
    EXPECT_EQ(lone.code, QStringLiteral("unknown"));
    EXPECT_EQ(lone.anchor, std::nullopt);
    lone.setGroupTopic(nullptr);
    EXPECT_EQ(lone.containerCode, std::nullopt);
    EXPECT_EQ(lone.groupType, TabContents::GroupType::contents);
}

TEST(TabContents, copyKeepsTheStateAndRecomputesCodes)
{
    const auto page = makeTopic(QStringLiteral("Text"));
    TabContents tab(QStringLiteral("tab-a.json"));
    tab.tabGroup = 2;
    tab.tabNumber = 3;
    tab.filterId = 4;
    tab.location.percent = 0.25;
    tab.expandedItems = {QStringLiteral("Views")};
    tab.collapsedTopics = {QStringLiteral("_/Text")};
    tab.setGroupTopic(page);
    tab.setRequestedTopic(page);
    tab.code = QStringLiteral("stale");
    const TabContentsPtr copy = tab.copy();
    EXPECT_EQ(copy->filename, tab.filename);
    EXPECT_EQ(copy->tabGroup, 2);
    EXPECT_EQ(copy->tabNumber, 3);
    EXPECT_EQ(copy->filterId, 4);
    EXPECT_EQ(copy->location.percent, 0.25);
    EXPECT_EQ(copy->expandedItems, tab.expandedItems);
    EXPECT_EQ(copy->collapsedTopics, tab.collapsedTopics);
    EXPECT_EQ(copy->groupTopic(), page);
    EXPECT_EQ(copy->code, QStringLiteral("Text"));
}

TEST(TabContents, collapsedCardKeys)
{
    const auto folder = makeTopic(QStringLiteral("7"), std::nullopt, TopicType::bookmark);
    const auto inFolder = makeTopic(QStringLiteral("Text"), QStringLiteral("init-1"), TopicType::initializer, folder);
    const auto namedFolder = makeTopic(QStringLiteral("x"), std::nullopt, TopicType::bookmark);
    const auto inNamedFolder = makeTopic(QStringLiteral("Text"), std::nullopt, TopicType::view, namedFolder);
    const auto page = makeTopic(QStringLiteral("Views"));
    const auto inPage = makeTopic(QStringLiteral("Text"), std::nullopt, TopicType::view, page);

    TabContents tab(QStringLiteral("tab-a.json"));
    tab.setCollapsed(inFolder, 7, true);
    tab.setCollapsed(inFolder, 7, true);
    tab.setCollapsed(inPage, std::nullopt, true);
    tab.setCollapsed(nullptr, 3, true);
    EXPECT_EQ(tab.collapsedTopics, (QStringList{QStringLiteral("7/Text/init-1"), QStringLiteral("_/Text")}));
    EXPECT_TRUE(tab.isCollapsed(inFolder));
    EXPECT_TRUE(tab.isCollapsed(inPage));
    EXPECT_TRUE(tab.isCollapsed(inNamedFolder)) << "a folder code that is no number uses \"_/\"";
    EXPECT_FALSE(tab.isCollapsed(nullptr));

    tab.setCollapsed(inPage, std::nullopt, false);
    tab.setCollapsed(inPage, std::nullopt, false);
    EXPECT_EQ(tab.collapsedTopics, QStringList{QStringLiteral("7/Text/init-1")});
}

TEST(TabContents, resolvesItsTopicsInTheTreeOfItsGroupType)
{
    const auto views = makeTopic(QStringLiteral("Views"));
    const auto text = makeTopic(QStringLiteral("Text"), std::nullopt, TopicType::view, views);
    const auto textInit = makeTopic(QStringLiteral("Text"), QStringLiteral("init-1"), TopicType::initializer, views);
    const auto folder = makeTopic(QStringLiteral("3"), std::nullopt, TopicType::bookmark);
    const auto bookmarked = makeTopic(QStringLiteral("Text"), QStringLiteral("init-1"), TopicType::initializer, folder);

    TabContents contents(QStringLiteral("tab-a.json"));
    contents.containerCode = QStringLiteral("Views");
    contents.code = QStringLiteral("Text");
    contents.anchor = QStringLiteral("init-1");
    contents.resolveTopics({views}, {folder});
    EXPECT_EQ(contents.groupTopic(), views);
    EXPECT_EQ(contents.requestedTopic(), textInit);

    TabContents bookmarks(QStringLiteral("tab-b.json"));
    bookmarks.groupType = TabContents::GroupType::bookmarks;
    bookmarks.containerCode = QStringLiteral("3");
    bookmarks.code = QStringLiteral("Text");
    bookmarks.anchor = QStringLiteral("init-1");
    bookmarks.resolveTopics({views}, {folder});
    EXPECT_EQ(bookmarks.groupTopic(), folder);
    EXPECT_EQ(bookmarks.requestedTopic(), bookmarked);

    TabContents gone(QStringLiteral("tab-c.json"));
    gone.containerCode = QStringLiteral("Views");
    gone.code = QStringLiteral("Removed");
    gone.resolveTopics({views}, {});
    EXPECT_EQ(gone.requestedTopic(), views) << "a vanished page falls back to its group";
    EXPECT_EQ(gone.code, QStringLiteral("Removed"));
    (void)text;
}

TEST(TabContents, freshRecordWritesOnlyTheRequiredKeys)
{
    TabContents fresh(QStringLiteral("tab-a.json"));
    const QJsonObject object = QJsonDocument::fromJson(fresh.encode()).object();
    EXPECT_EQ(object.keys(), (QStringList{QStringLiteral("collapsed_topics"), QStringLiteral("expanded_items"), QStringLiteral("location"),
                                          QStringLiteral("tab_group"), QStringLiteral("tab_number")}));
    fresh.setGroupTopic(nullptr);
    EXPECT_EQ(QJsonDocument::fromJson(fresh.encode()).object().value(QStringLiteral("group_type")).toString(), QStringLiteral("contents"));
}

TEST(TabContents, encodingRoundTripsEveryStoredField)
{
    TabContents tab(QStringLiteral("tab-a.json"));
    tab.containerCode = QStringLiteral("Views \"quoted\"");
    tab.code = QStringLiteral("Text");
    tab.anchor = QStringLiteral("init-ü");
    tab.tabGroup = 3;
    tab.tabNumber = 1;
    tab.groupType = TabContents::GroupType::bookmarks;
    tab.filterId = 12;
    tab.expandedItems = {QStringLiteral("Views"), QStringLiteral("Text/init-1")};
    tab.collapsedTopics = {QStringLiteral("_/Text")};
    tab.location.percent = 0.375;

    const QByteArray encoded = tab.encode();
    EXPECT_TRUE(encoded.startsWith("{\n    \"container_code\" : \"Views \\\"quoted\\\"\",\n    \"code\" : \"Text\""))
        << encoded.toStdString();
    const TabContentsPtr back = TabContents::decode(encoded);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->containerCode, tab.containerCode);
    EXPECT_EQ(back->code, tab.code);
    EXPECT_EQ(back->anchor, tab.anchor);
    EXPECT_EQ(back->tabGroup, 3);
    EXPECT_EQ(back->tabNumber, 1);
    EXPECT_EQ(back->groupType, TabContents::GroupType::bookmarks);
    EXPECT_EQ(back->filterId, 12);
    EXPECT_EQ(back->expandedItems, tab.expandedItems);
    EXPECT_EQ(back->collapsedTopics, tab.collapsedTopics);
    EXPECT_EQ(back->location.percent, 0.375);
    EXPECT_TRUE(back->filename.isEmpty()) << "the reader names the record";
}

TEST(TabContents, decodingRejectsFilesThatAreNotTabFiles)
{
    const QByteArray valid = R"({"tab_group":0,"tab_number":0,"expanded_items":[],"collapsed_topics":[],"location":{"percent":0}})";
    ASSERT_NE(TabContents::decode(valid), nullptr);
    struct Case {
        const char *why;
        QByteArray data;
    };
    const Case cases[] = {
        {"not JSON", "{"},
        {"no tab_group", R"({"tab_number":0,"expanded_items":[],"collapsed_topics":[],"location":{"percent":0}})"},
        {"fractional tab_number", R"({"tab_group":0,"tab_number":0.5,"expanded_items":[],"collapsed_topics":[],"location":{"percent":0}})"},
        {"no location percent", R"({"tab_group":0,"tab_number":0,"expanded_items":[],"collapsed_topics":[],"location":{}})"},
        {"unknown group type",
         R"({"tab_group":0,"tab_number":0,"group_type":"folders","expanded_items":[],"collapsed_topics":[],"location":{"percent":0}})"},
        {"number among texts", R"({"tab_group":0,"tab_number":0,"expanded_items":[1],"collapsed_topics":[],"location":{"percent":0}})"},
        {"code not a text",
         R"({"code":3,"tab_group":0,"tab_number":0,"expanded_items":[],"collapsed_topics":[],"location":{"percent":0}})"},
    };
    for (const Case &c : cases) {
        QString error;
        EXPECT_EQ(TabContents::decode(c.data, &error), nullptr) << c.why;
        EXPECT_FALSE(error.isEmpty()) << c.why;
    }
}

// --- Tab files ----------------------------------------------------------------------------

TEST(TabFiles, readingSortsByGroupThenNumberAndKeepsBadFilesAside)
{
    clearTabsFolder();
    RecordingAlertPresenter alerts;
    const QString folder = tabsFolder();
    const auto write = [&folder](const QString &name, int group, int number) {
        TabContents tab(name);
        tab.tabGroup = group;
        tab.tabNumber = number;
        writeFile(folder + QLatin1Char('/') + name, tab.encode());
    };
    write(QStringLiteral("tab-b.json"), 1, 0);
    write(QStringLiteral("tab-a.json"), 0, 2);
    write(QStringLiteral("tab-c.json"), 0, 1);
    writeFile(folder + QStringLiteral("/tab-z.json"), "not json");
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("tab-d.json"))); // a folder named like a tab file
    write(QStringLiteral("tab-d.json/tab-e.json"), 0, 0);

    const QList<TabContentsPtr> records = loadAllTabContents(alerts);
    QStringList names;
    for (const TabContentsPtr &record : records)
        names.append(record->filename);
    EXPECT_EQ(names, (QStringList{QStringLiteral("tab-d.json"), QStringLiteral("tab-z.json"), QStringLiteral("tab-c.json"),
                                  QStringLiteral("tab-a.json"), QStringLiteral("tab-b.json")}));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/tab-z.json.unreadable")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/tab-z.json")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/tab-d.json.unreadable/tab-e.json")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/tab-d.json")));

    // Removing spares what was kept aside and what is not a tab file.
    writeFile(folder + QStringLiteral("/notes.txt"), "x");
    ASSERT_TRUE(removeTabFiles());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{QStringLiteral("notes.txt"), QStringLiteral("tab-z.json.unreadable")}));
    clearTabsFolder();
}

// A tab file that links to a tab file elsewhere is set aside, and saving the tab never rewrites the
// file elsewhere.
TEST(TabFiles, aTabFileLinkingOutOfTheFolderIsSetAsideAndTheFileItNamesIsLeftAlone)
{
    clearTabsFolder();
    RecordingAlertPresenter alerts;
    QTemporaryDir elsewhere;
    TabContents outside(QStringLiteral("tab-a.json"));
    outside.code = QStringLiteral("Text");
    const QString outsidePath = elsewhere.filePath(QStringLiteral("tab-a.json"));
    writeFile(outsidePath, outside.encode());
    const QString link = tabsFolder() + QStringLiteral("/tab-a.json");
    ASSERT_TRUE(QFile::link(outsidePath, link));

    const QList<TabContentsPtr> records = loadAllTabContents(alerts);
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.first()->code, std::nullopt);
    EXPECT_TRUE(QFileInfo(link + QStringLiteral(".unreadable")).isSymLink());
    QCoreApplication::processEvents();
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_TRUE(alerts.requests.first().informativeText.contains(outsidePath)) << qPrintable(alerts.requests.first().informativeText);

    ASSERT_TRUE(records.first()->saveTabContents(alerts));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    QFile file(outsidePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), outside.encode());
    clearTabsFolder();
}

TEST(TabFiles, otherFilesInTheFolderAreNeitherReadNorRenamedNorRemoved)
{
    clearTabsFolder();
    RecordingAlertPresenter alerts;
    const QString folder = tabsFolder();
    TabContents tab(QStringLiteral("tab-a.json"));
    writeFile(folder + QStringLiteral("/tab-a.json"), tab.encode());
    // An editor's backup holds a whole tab file; the others hold anything.
    const QStringList others = {QStringLiteral(".directory"), QStringLiteral("notes.txt"), QStringLiteral("tab-a.json~"),
                                QStringLiteral("tab-b.json.bak")};
    for (const QString &name : others)
        writeFile(folder + QLatin1Char('/') + name, name == QLatin1String("tab-a.json~") ? tab.encode() : "[Dolphin]\n");

    const QList<TabContentsPtr> records = loadAllTabContents(alerts);
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.first()->filename, QStringLiteral("tab-a.json"));
    ASSERT_TRUE(removeTabFiles());
    QStringList left = others;
    left.sort();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), left);
    clearTabsFolder();
}

TEST(TabFiles, savingWritesTheRecordToItsFile)
{
    clearTabsFolder();
    RecordingAlertPresenter alerts;
    TabContents tab(History::newTabFilename());
    tab.code = QStringLiteral("Text");
    tab.expandedItems = {QStringLiteral("stale")};
    QString error;
    ASSERT_TRUE(tab.saveTabContents(alerts, &error)) << error.toStdString();
    EXPECT_TRUE(tab.expandedItems.isEmpty()) << "a record of no open tab has nothing expanded";
    const QList<TabContentsPtr> records = loadAllTabContents(alerts);
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.constFirst()->filename, tab.filename);
    EXPECT_EQ(records.constFirst()->code, QStringLiteral("Text"));

    ASSERT_TRUE(removeTabFilesExcept({tab.filename}));
    EXPECT_EQ(loadAllTabContents(alerts).size(), 1);
    clearTabsFolder();
}

// A tabs folder that cannot be made: saving fails and the window says once what is not kept and why.
TEST(TabFiles, savingWithoutAFolderTellsTheUserOnce)
{
    clearTabsFolder();
    const QString folder = tabsFolder();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto unblock = qScopeGuard([&blocker] { blocker.remove(); });
    RecordingAlertPresenter alerts;
    TabContents tab(History::newTabFilename());
    testing::internal::CaptureStdout();
    EXPECT_FALSE(tab.saveTabContents(alerts));
    EXPECT_FALSE(tab.saveTabContents(alerts));
    testing::internal::GetCapturedStdout();
    QCoreApplication::processEvents();
    ASSERT_EQ(alerts.requests.size(), 1);
    const QString text = alerts.requests.first().informativeText;
    EXPECT_TRUE(text.contains(QStringLiteral("your open tabs"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(folder)) << qPrintable(text);
    blocker.remove();
    EXPECT_TRUE(tab.saveTabContents(alerts));
    clearTabsFolder();
}

// Saving the tabs rewrites only the files whose bytes changed since this process read or wrote
// them; one it could not write, or that someone else changed or removed, is written again.
TEST(TabFiles, savingWritesOnlyWhatChangesTheFile)
{
    clearTabsFolder();
    RecordingAlertPresenter alerts;
    auto tab = std::make_shared<TabContents>(History::newTabFilename());
    const QString path = tabsFolder() + QLatin1Char('/') + tab->filename;
    FileReplacements writes(path);
    struct Step {
        const char *what;
        std::function<void()> before;
        bool saved;
        int writes;
    };
    const Step steps[] = {
        {"first save", [] {}, true, 1},
        {"unchanged", [] {}, true, 0},
        {"changed record", [&] { tab->code = QStringLiteral("Image"); }, true, 1},
        {"read back, unchanged", [&] { tab = loadAllTabContents(alerts).constFirst(); }, true, 0},
        {"edited by someone else", [&] { writeFile(path, tab->encode() + "\n"); }, true, 1},
        {"failed write",
         [&] {
             tab->code = QStringLiteral("Text");
             setTabFileWriter([](const QString &, const QByteArray &, QString *) { return false; });
         },
         false, 0},
        {"same save once writing works", [] { setTabFileWriter({}); }, true, 1},
        {"removed as a closed tab's file", [] { ASSERT_TRUE(removeTabFilesExcept({})); }, true, 1},
    };
    for (const Step &step : steps) {
        step.before();
        writes.take();
        EXPECT_EQ(tab->saveTabContents(alerts), step.saved) << step.what;
        EXPECT_EQ(writes.take(), step.writes) << step.what;
    }
    const QList<TabContentsPtr> records = loadAllTabContents(alerts);
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.constFirst()->code, QStringLiteral("Text"));
    clearTabsFolder();
}

} // namespace quillmark
