#include "Trestle/AtomicFile.h"
#include "Trestle/StringUtilities.h"

#include "testsupport/FullFileSystem.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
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
        QString error;
        EXPECT_FALSE(trestle::writeFileAtomically(path, data, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(contentsOf(path), "old contents");

        ASSERT_TRUE(trestle::writeFileAtomically(source, data));
        error.clear();
        EXPECT_FALSE(trestle::copyFileReplacing(source, path, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(contentsOf(path), "old contents");
    }
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral(".filler"), QStringLiteral("settings.json")}));
}
