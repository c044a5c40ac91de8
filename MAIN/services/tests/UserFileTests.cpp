#include "MAIN/services/UserFile.h"

#include "MAIN/services/tests/RecordingAlertPresenter.h"
#include "testsupport/FullFileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace quillmark {

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(UserFile, WriteCreatesTheFolderAndReplacesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a/b/file.json");
    EXPECT_EQ(UserFile::read(path).status, UserFile::Status::missing);
    ASSERT_TRUE(UserFile::write(path, "one"));
    ASSERT_TRUE(UserFile::write(path, "two"));
    const UserFile::Contents contents = UserFile::read(path);
    EXPECT_EQ(contents.status, UserFile::Status::ok);
    EXPECT_EQ(contents.data, "two");
    EXPECT_EQ(QDir(dir.filePath("a/b")).entryList(QDir::Files), QStringList({"file.json"}));
}

TEST(UserFile, WriteReportsFailure)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath("plain"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    EXPECT_FALSE(UserFile::write(dir.filePath("plain/file.json"), "x", &error)); // a file where a folder must be
    EXPECT_FALSE(error.isEmpty());
}

// The settings, bookmarks and tab files all go through this write.
TEST(UserFile, FullDiskKeepsTheOldFileAndTellsTheUserOnceUntilASaveSucceeds)
{
    FullFileSystem disk;
    if (!disk.isMounted())
        GTEST_SKIP() << qPrintable(disk.problem());
    RecordingAlertPresenter presenter;
    const QString path = disk.filePath("bookmark-folders.json");
    ASSERT_TRUE(UserFile::writeTellingOnce(path, "old", "the test store", presenter));
    disk.fillToTheBrim();

    QString error;
    EXPECT_FALSE(UserFile::writeTellingOnce(path, "new", "the test store", presenter, &error));
    EXPECT_FALSE(UserFile::writeTellingOnce(path, QByteArray(100000, 'n'), "the test store", presenter));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(contentsOf(path), "old");
    QCoreApplication::processEvents();
    ASSERT_EQ(presenter.requests.size(), 1);
    EXPECT_EQ(presenter.requests[0].messageText, "Changes Not Saved");
    EXPECT_TRUE(presenter.requests[0].informativeText.contains("the test store"));

    ASSERT_TRUE(QFile::remove(disk.filePath(".filler")));
    EXPECT_TRUE(UserFile::writeTellingOnce(path, "new", "the test store", presenter));
    EXPECT_EQ(contentsOf(path), "new");
    disk.fillToTheBrim();
    EXPECT_FALSE(UserFile::writeTellingOnce(path, "newer", "the test store", presenter));
    QCoreApplication::processEvents();
    EXPECT_EQ(presenter.requests.size(), 2) << "a failure after a success is told again";
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files), QStringList({"bookmark-folders.json"}));
}

TEST(UserFile, ReadRefusesWhatIsNotASmallRegularFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath("folder.json")));
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe.json")).constData(), 0600), 0);
    QFile large(dir.filePath("large.json"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    ASSERT_TRUE(large.resize(UserFile::maximumSize + 1));
    large.close();
    ASSERT_TRUE(QFile::link(dir.filePath("nothing"), dir.filePath("dangling.json")));

    for (const char *name : {"folder.json", "pipe.json", "large.json", "dangling.json"}) {
        SCOPED_TRACE(name);
        const UserFile::Contents contents = UserFile::read(dir.filePath(name)); // a pipe must not block
        EXPECT_EQ(contents.status, UserFile::Status::unreadable);
        EXPECT_FALSE(contents.error.isEmpty());
    }
}

// A symbolic link to a file outside its folder is someone else's file: it is neither read nor written
// through nor replaced. One to a file beside it stays a link, and that file is what is written.
TEST(UserFile, ALinkOutOfItsFolderIsNeitherReadNorWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath("own")));
    ASSERT_TRUE(UserFile::write(dir.filePath("elsewhere.json"), "theirs"));
    ASSERT_TRUE(UserFile::write(dir.filePath("own/real.json"), "ours"));
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere.json"), dir.filePath("own/out.json")));
    ASSERT_TRUE(QFile::link(dir.filePath("missing.json"), dir.filePath("own/out-to-nothing.json")));
    ASSERT_TRUE(QFile::link("real.json", dir.filePath("own/within.json")));

    for (const char *name : {"own/out.json", "own/out-to-nothing.json"}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(name);
        const UserFile::Contents contents = UserFile::read(path);
        EXPECT_EQ(contents.status, UserFile::Status::unreadable);
        EXPECT_TRUE(contents.data.isEmpty());
        QString error;
        EXPECT_FALSE(UserFile::write(path, "new", &error));
        EXPECT_FALSE(UserFile::write(path, "new", nullptr, trestle::DiskFlush::afterReplacing));
        EXPECT_TRUE(error.contains(dir.path())) << qPrintable(error);
        EXPECT_TRUE(QFileInfo(path).isSymLink());
    }
    EXPECT_EQ(contentsOf(dir.filePath("elsewhere.json")), "theirs");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing.json")));

    const QString within = dir.filePath("own/within.json");
    EXPECT_EQ(UserFile::read(within).data, "ours");
    for (const trestle::DiskFlush flush : {trestle::DiskFlush::beforeReplacing, trestle::DiskFlush::afterReplacing}) {
        ASSERT_TRUE(UserFile::write(within, flush == trestle::DiskFlush::afterReplacing ? "later" : "now", nullptr, flush));
        EXPECT_TRUE(QFileInfo(within).isSymLink());
    }
    EXPECT_EQ(contentsOf(dir.filePath("own/real.json")), "later");
}

TEST(UserFile, KeepAsideRenamesWithoutOverwritingAndTellsTheUserOnce)
{
    RecordingAlertPresenter presenter;
    QTemporaryDir dir;
    const QString path = dir.filePath("filters.json");

    ASSERT_TRUE(UserFile::write(path, "first"));
    EXPECT_EQ(UserFile::keepAside(path, "bad", "the built-in filters", presenter), path + ".unreadable");
    ASSERT_TRUE(UserFile::write(path, "second"));
    EXPECT_EQ(UserFile::keepAside(path, "bad", "the built-in filters", presenter), path + ".unreadable-2");

    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(contentsOf(path + ".unreadable"), "first");
    EXPECT_EQ(contentsOf(path + ".unreadable-2"), "second");

    EXPECT_TRUE(presenter.requests.isEmpty()); // told from the event loop, not from inside the store
    QCoreApplication::processEvents();
    ASSERT_EQ(presenter.requests.size(), 2);
    EXPECT_EQ(presenter.requests[0].messageText, "Unreadable File");
    EXPECT_TRUE(presenter.requests[0].informativeText.contains("filters.json.unreadable"));
    EXPECT_TRUE(presenter.requests[0].informativeText.contains("the built-in filters"));
}

} // namespace quillmark
