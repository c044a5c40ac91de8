#include "Trestle/AtomicFile.h"
#include "Trestle/StringUtilities.h"

#include "testsupport/FullFileSystem.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// Small writes sit in a buffer until the commit; large ones reach the disk at once. Either
// way a full disk must fail the write and leave the old file whole, with nothing left over.
TEST(AtomicFile, FullDiskFailsTheWriteAndKeepsTheOldFile)
{
    FullFileSystem disk;
    if (!disk.isMounted())
        GTEST_SKIP() << qPrintable(disk.problem());
    const QString path = disk.filePath(QStringLiteral("settings.json"));
    const QString source = QDir::temp().filePath(QStringLiteral("atomic-source"));
    ASSERT_TRUE(trestle::writeFileAtomically(path, "old contents"));
    disk.fillToTheBrim();

    for (const qsizetype size : {qsizetype(10), qsizetype(200 * 1024)}) {
        SCOPED_TRACE(size);
        const QByteArray data(size, 'x');
        for (const trestle::DiskFlush flush : {trestle::DiskFlush::beforeReplacing, trestle::DiskFlush::afterReplacing}) {
            QString error;
            EXPECT_FALSE(trestle::writeFileAtomically(path, data, &error, flush));
            EXPECT_FALSE(error.isEmpty());
            EXPECT_EQ(contentsOf(path), "old contents");
        }
        QString error;

        ASSERT_TRUE(trestle::writeFileAtomically(source, data));
        error.clear();
        EXPECT_FALSE(trestle::copyFileReplacing(source, path, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(contentsOf(path), "old contents");
    }
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral(".filler"), QStringLiteral("settings.json")}));
}

// Whether or not it waits for the disk, a write puts the new bytes in place at once, gives a
// new file the permissions any new file gets, keeps a replaced file's permissions and leaves no
// temporary file beside it.
TEST(AtomicFile, ReplacementKeepsPermissionsAndLeavesNothingBeside)
{
    for (const trestle::DiskFlush flush : {trestle::DiskFlush::beforeReplacing, trestle::DiskFlush::afterReplacing}) {
        SCOPED_TRACE(int(flush));
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QFile plain(folder.filePath(QStringLiteral("plain")));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString path = folder.filePath(QStringLiteral("settings.json"));
        ASSERT_TRUE(trestle::writeFileAtomically(path, "first", nullptr, flush));
        EXPECT_EQ(contentsOf(path), "first");
        EXPECT_EQ(QFile::permissions(path), plain.permissions());
        ASSERT_TRUE(plain.remove());
        const QFileDevice::Permissions chosen = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        ASSERT_TRUE(QFile::setPermissions(path, chosen));

        ASSERT_TRUE(trestle::writeFileAtomically(path, "second", nullptr, flush));
        EXPECT_EQ(contentsOf(path), "second");
        // The "user" bits repeat whichever class the test's user falls in.
        const QFileDevice::Permissions userBits = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
        EXPECT_EQ(QFile::permissions(path) & ~userBits, chosen);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("settings.json")});
        // The flush runs on the pool and must not outlive the folder.
        QThreadPool::globalInstance()->waitForDone();
    }
}
