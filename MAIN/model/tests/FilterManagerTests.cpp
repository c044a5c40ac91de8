#include "MAIN/model/FilterManager.h"

#include "MAIN/services/NotificationCenter.h"
#include "MAIN/services/tests/FileReplacements.h"
#include "MAIN/services/tests/RecordingAlertPresenter.h"
#include "testsupport/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace quillmark {

namespace {

QStringList names(const FilterManager &manager)
{
    QStringList result;
    for (const TopicFilterPtr &filter : manager.filters())
        result << filter->name();
    return result;
}

QList<qint64> ids(const FilterManager &manager)
{
    QList<qint64> result;
    for (const TopicFilterPtr &filter : manager.filters())
        result << filter->id();
    return result;
}

TopicFilter userFilter(const QString &name)
{
    return TopicFilter(TopicFilter::unstoredId, name, TopicFilterBehavior::include,
                       {{Platform::macOS, "13.0", ComparisonOperator::greater_or_equal}});
}

class FilterManagerTest : public testing::Test {
protected:
    QString path() const { return m_dir.path() + "/filters.json"; }
    void writeFile(const QByteArray &bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray fileContents() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Filters with these names and ids, in this order, as the file holds them.
    void writeFilters(const QList<std::pair<qint64, QString>> &filters) const
    {
        QJsonArray array;
        for (const auto &[id, name] : filters) {
            TopicFilter filter = userFilter(name);
            filter.setId(id);
            array.append(filter.toJson());
        }
        writeFile(QJsonDocument(array).toJson());
    }

    QTemporaryDir m_dir;
    NotificationCenter m_notifications;
    RecordingAlertPresenter m_alerts;
};

} // namespace

TEST_F(FilterManagerTest, FirstRunStoresTheBuiltIns)
{
    FilterManager manager(m_dir.path(), false, m_notifications, m_alerts);
    EXPECT_EQ(names(manager), QStringList({"WWDC '19", "WWDC '20", "WWDC '21", "WWDC '22"}));
    EXPECT_EQ(ids(manager), QList<qint64>({1, 2, 3, 4}));
    FilterManager again(m_dir.path(), false, m_notifications, m_alerts);
    EXPECT_EQ(ids(again), QList<qint64>({1, 2, 3, 4}));
    EXPECT_EQ(again.filters().at(3)->conditions().size(), 5);
}

// The start holds a first run's file back until its window is shown.
TEST_F(FilterManagerTest, AFirstFileHeldBackIsWrittenWhenAsked)
{
    FilterManager manager(m_dir.path(), false, m_notifications, m_alerts, FilterManager::FirstFile::writeWhenAsked);
    EXPECT_EQ(ids(manager), QList<qint64>({1, 2, 3, 4}));
    EXPECT_FALSE(QFile::exists(path()));
    manager.writeFirstFile();
    EXPECT_EQ(ids(FilterManager(m_dir.path(), false, m_notifications, m_alerts)), QList<qint64>({1, 2, 3, 4}));
}

TEST_F(FilterManagerTest, IdsOfAddedFiltersFillTheGapsFromTen)
{
    writeFilters({{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {10, "e"}, {11, "f"}});
    FilterManager manager(m_dir.path(), false, m_notifications, m_alerts);
    qint64 id = 0;
    const TopicFilter given = userFilter("g");
    EXPECT_FALSE(manager.add(given, true, nullptr, &id));
    EXPECT_EQ(id, 12);
    EXPECT_EQ(given.id(), -1); // the store keeps a copy
    EXPECT_FALSE(manager.deleteFilter(10, false, nullptr));
    EXPECT_FALSE(manager.add(userFilter("h"), true, nullptr, &id));
    EXPECT_EQ(id, 10);
    EXPECT_EQ(names(FilterManager(m_dir.path(), false, m_notifications, m_alerts)), QStringList({"a", "b", "c", "d", "f", "g", "h"}));
}

TEST_F(FilterManagerTest, ErrorsChangeNothingAndPostNothing)
{
    FilterManager manager(m_dir.path(), false, m_notifications, m_alerts);
    qint64 id = 0;
    ASSERT_FALSE(manager.add(userFilter("Mine"), true, nullptr, &id));
    const QByteArray before = fileContents();
    int posted = 0;
    const NotificationToken token = m_notifications.observe(FilterManager::updateNotification, [&](const Notification &) { ++posted; });

    TopicFilter numbered = userFilter("Other");
    numbered.setId(5);
    auto renamed = manager.filterWithId(id)->copy();
    renamed->setName("WWDC '19");
    auto unknown = manager.filterWithId(id)->copy();
    unknown->setId(99);
    unknown->setName("Unknown");

    struct Case {
        std::optional<FilterManager::Error> error;
        const char *expected;
    };
    const Case cases[] = {
        {manager.add(userFilter("WWDC '21"), true, nullptr), "alreadyExistsWithSameName(name: \"WWDC '21\")"},
        {manager.add(numbered, true, nullptr), "invalidId(badId: 5)"},
        {manager.update(renamed, false, nullptr), "alreadyExistsWithSameName(name: \"WWDC '19\")"},
        {manager.update(unknown, false, nullptr), "idDoesNotExist(badId: 99)"},
        {manager.deleteFilter(99, false, nullptr), "idDoesNotExist(badId: 99)"},
        {manager.deleteFilter(-3, false, nullptr), "invalidId(badId: -3)"},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(c.error) << c.expected;
        EXPECT_EQ(c.error->description(), c.expected);
    }
    EXPECT_EQ(posted, 0);
    EXPECT_EQ(fileContents(), before);
    EXPECT_EQ(names(manager), QStringList({"WWDC '19", "WWDC '20", "WWDC '21", "WWDC '22", "Mine"}));

    // Keeping its own name is no clash.
    auto same = manager.filterWithId(id)->copy();
    same->conditions().clear();
    EXPECT_FALSE(manager.update(same, false, nullptr));
    EXPECT_EQ(manager.filterWithId(id), same);
}

TEST_F(FilterManagerTest, ChangesAreAnnounced)
{
    FilterManager manager(m_dir.path(), false, m_notifications, m_alerts);
    QList<Notification> seen;
    const NotificationToken token = m_notifications.observe(FilterManager::updateNotification, [&](const Notification &n) { seen << n; });

    const TopicFilterPtr activate = TopicFilter::builtIn2019();
    qint64 id = 0;
    ASSERT_FALSE(manager.add(userFilter("Mine"), true, activate, &id));
    const TopicFilterPtr stored = manager.filterWithId(id);
    ASSERT_FALSE(manager.update(stored, false, nullptr));
    ASSERT_FALSE(manager.deleteFilter(id, false, nullptr));

    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0].object.value<TopicFilterPtr>(), stored);
    EXPECT_EQ(seen[0].userInfo.value("operation").value<FilterOperation>(), FilterOperation::add);
    EXPECT_TRUE(seen[0].userInfo.value("activate").toBool());
    EXPECT_EQ(seen[0].userInfo.value("filterToActivate").value<TopicFilterPtr>(), activate);
    EXPECT_EQ(seen[1].userInfo.value("operation").value<FilterOperation>(), FilterOperation::update);
    EXPECT_TRUE(seen[1].userInfo.contains("filterToActivate"));
    EXPECT_FALSE(seen[1].userInfo.value("filterToActivate").value<TopicFilterPtr>());
    EXPECT_EQ(seen[2].object.value<TopicFilterPtr>(), stored);
    EXPECT_EQ(seen[2].userInfo.value("operation").value<FilterOperation>(), FilterOperation::delete_);
}

TEST_F(FilterManagerTest, UnreadableFileIsKeptAsideAndTheUserToldOnce)
{
    const QByteArray unreadable = R"([{"id": 10, "name": "Mine", "behavior": 3, "conditions": []}])";
    writeFile(unreadable);
    {
        FilterManager manager(m_dir.path(), true, m_notifications, m_alerts);
        EXPECT_EQ(names(manager), QStringList({"WWDC '19", "WWDC '20", "WWDC '21", "WWDC '22"}));
        EXPECT_FALSE(manager.add(userFilter("New"), false, nullptr));
    }
    FilterManager next(m_dir.path(), false, m_notifications, m_alerts);
    EXPECT_EQ(names(next).last(), "New");
    QCoreApplication::processEvents();

    QFile aside(path() + ".unreadable");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), unreadable);
    ASSERT_EQ(m_alerts.requests.size(), 1);
    EXPECT_TRUE(m_alerts.requests.first().informativeText.contains("filters.json.unreadable"));
}

TEST_F(FilterManagerTest, BrokenJsonIsKeptAsideToo)
{
    writeFile("[{\"id\": 10,");
    FilterManager manager(m_dir.path(), false, m_notifications, m_alerts);
    EXPECT_EQ(manager.filters().size(), 4);
    EXPECT_TRUE(QFile::exists(path() + ".unreadable"));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_alerts.requests.size(), 1);
}

TEST_F(FilterManagerTest, NewVersionPutsMissingBuiltInsBack)
{
    writeFile("[]");
    FilterManager sameVersion(m_dir.path(), false, m_notifications, m_alerts);
    EXPECT_TRUE(sameVersion.filters().isEmpty());
    sameVersion.setIsNewVersion(true); // as at launch: the store is made before the version is known
    EXPECT_EQ(ids(sameVersion), QList<qint64>({1, 2, 3, 4}));

    FilterManager newVersion(m_dir.path(), true, m_notifications, m_alerts);
    EXPECT_EQ(ids(newVersion), QList<qint64>({1, 2, 3, 4}));
    EXPECT_EQ(fileContents(), "[]"); // written with the next change only

    writeFilters({{1, "WWDC '19"}, {10, "Mine"}, {3, "WWDC '21"}, {4, "WWDC '22"}});
    FilterManager deleted(m_dir.path(), true, m_notifications, m_alerts);
    EXPECT_EQ(names(deleted), QStringList({"WWDC '19", "WWDC '20", "Mine", "WWDC '21", "WWDC '22"}));

    // A built-in the user renamed keeps its id; the one put back gets a free one.
    writeFilters({{1, "WWDC '19"}, {2, "My 2020"}, {3, "WWDC '21"}, {4, "WWDC '22"}});
    FilterManager renamed(m_dir.path(), true, m_notifications, m_alerts);
    EXPECT_EQ(names(renamed), QStringList({"WWDC '19", "WWDC '20", "My 2020", "WWDC '21", "WWDC '22"}));
    EXPECT_EQ(ids(renamed), QList<qint64>({1, 10, 2, 3, 4}));
}

TEST_F(FilterManagerTest, InsertionIndexOfEachYear)
{
    writeFilters({{10, "x"}, {3, "WWDC '21"}, {11, "y"}, {1, "WWDC '19"}});
    FilterManager manager(m_dir.path(), false, m_notifications, m_alerts);
    EXPECT_EQ(manager.yearFilterInsertionIndex(2019), 0);
    EXPECT_EQ(manager.yearFilterInsertionIndex(2020), 4);
    EXPECT_EQ(manager.yearFilterInsertionIndex(2021), 4);
    EXPECT_EQ(manager.yearFilterInsertionIndex(2022), 4);
    EXPECT_EQ(manager.yearFilterInsertionIndex(2023), 4);
    EXPECT_DEATH(manager.yearFilterInsertionIndex(2018), "invalid year specified!");
}

TEST_F(FilterManagerTest, AFailedWriteIsReportedAndUndone)
{
    FilterManager manager(m_dir.path(), false, m_notifications, m_alerts);
    QFile::remove(path());
    QDir(m_dir.path()).mkdir("filters.json"); // nothing can be written there now
    int posted = 0;
    const NotificationToken token = m_notifications.observe(FilterManager::updateNotification, [&](const Notification &) { ++posted; });

    const std::optional<FilterManager::Error> error = manager.add(userFilter("Mine"), true, nullptr);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, FilterManager::Error::Kind::notSaved);
    EXPECT_EQ(manager.filters().size(), 4);
    EXPECT_TRUE(manager.deleteFilter(1, false, nullptr));
    EXPECT_EQ(manager.filters().size(), 4);
    EXPECT_EQ(posted, 0);
}

TEST_F(FilterManagerTest, WithoutAFolderTheStoreWorksInMemory)
{
    testing::internal::CaptureStdout();
    FilterManager manager(std::nullopt, false, m_notifications, m_alerts);
    qint64 id = 0;
    EXPECT_FALSE(manager.add(userFilter("Mine"), true, nullptr, &id));
    EXPECT_EQ(id, 10);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unable to determine Filter file path!"), std::string::npos);
}

// Each write flushes the disk: a save that leaves the file as this process read or wrote it
// writes nothing; one after a failed write, or after someone else changed the file, writes.
TEST_F(FilterManagerTest, SavingWritesOnlyWhatChangesTheFile)
{
    writeFilters({{1, "Mine"}, {10, "Theirs"}});
    FilterManager manager(m_dir.path(), false, m_notifications, m_alerts);
    FileReplacements writes(path());
    const auto nothing = [] {};
    const auto save = [&] { return !manager.saveFilters(); };
    struct Step {
        const char *what;
        std::function<void()> before; // its own writes are not counted
        std::function<bool()> save; // true when saved
        bool saved;
        int writes;
    };
    const Step steps[] = {
        {"read at start, unchanged", nothing, save, true, 0},
        {"a change", nothing, [&] { return !manager.deleteFilter(10, false, nullptr); }, true, 1},
        {"unchanged after its own write", nothing, save, true, 0},
        {"edited by someone else", [&] { writeFile("[]"); }, save, true, 1},
        {"failed write",
         [&] {
             QFile::remove(path());
             QDir(m_dir.path()).mkdir("filters.json");
         },
         save, false, 0},
        {"same save once writing works", [&] { QDir(m_dir.path()).rmdir("filters.json"); }, save, true, 1},
    };
    for (const Step &step : steps) {
        step.before();
        writes.take();
        EXPECT_EQ(step.save(), step.saved) << step.what;
        EXPECT_EQ(writes.take(), step.writes) << step.what;
    }
    EXPECT_EQ(names(FilterManager(m_dir.path(), false, m_notifications, m_alerts)), QStringList{"Mine"});
}

} // namespace quillmark
