#include "MAIN/model/ApplicationSupport.h"
#include "MAIN/services/tests/RecordingAlertPresenter.h"
#include "testsupport/FullFileSystem.h"
#include "testsupport/QtPrinters.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace quillmark {

TEST(ApplicationSupport, CreatesTheFolderAndSubfolderOnFirstUse)
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString folder = dataHome + "/org.quillmark.Quillmark";
    QDir(folder).removeRecursively();

    EXPECT_EQ(applicationSupportDirectory(QString("tabs")), folder + "/tabs");
    EXPECT_TRUE(QDir(folder + "/tabs").exists());
    EXPECT_EQ(applicationSupportDirectory(), folder);
    EXPECT_EQ(applicationSupportDirectory(QString("tabs")), folder + "/tabs"); // a second call changes nothing
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"tabs"}));
    EXPECT_EQ(applicationSupportDirectory(QString("a//b")), folder + "/a/b");
}

TEST(ApplicationSupport, RefusesWhatItCannotCreateOrLeadsOutside)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/org.quillmark.Quillmark";
    EXPECT_FALSE(applicationSupportDirectory(QString("../elsewhere")));
    ASSERT_TRUE(applicationSupportDirectory());
    QFile blocker(folder + "/blocked");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(applicationSupportDirectory(QString("blocked/inner")));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Failed to create Application Support directory: "), std::string::npos);
    QFile::remove(folder + "/blocked");
}

// A folder for the user's files that cannot be made (a file in its place, a read-only file system) is
// told in the window once, naming what is not kept and why.
TEST(ApplicationSupport, AFolderThatCannotBeMadeIsToldOnce)
{
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    QTemporaryDir blocked;
    QFile file(blocked.filePath("org.quillmark.Quillmark"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    FullFileSystem readOnly;
    struct Case {
        const char *fault;
        QString dataHome;
        const char *reason;
    };
    const Case cases[] = {
        {"a file in the folder's place", blocked.path(), "could not be created"},
        {"a read-only file system", readOnly.path(), "Read-only file system"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fault);
        if (c.dataHome == readOnly.path() && !readOnly.makeReadOnly()) {
            std::printf("not checked, %s: %s\n", c.fault, qPrintable(readOnly.problem()));
            continue;
        }
        qputenv("XDG_DATA_HOME", c.dataHome.toLocal8Bit());
        RecordingAlertPresenter alerts;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(applicationSupportDirectoryTellingUser(alerts));
        EXPECT_FALSE(applicationSupportDirectoryTellingUser(alerts));
        testing::internal::GetCapturedStdout();
        QCoreApplication::processEvents();
        ASSERT_EQ(alerts.requests.size(), 1);
        const QString text = alerts.requests.first().informativeText;
        EXPECT_TRUE(text.contains("your open tabs, bookmarks and filters")) << qPrintable(text);
        EXPECT_TRUE(text.contains(c.dataHome + "/org.quillmark.Quillmark")) << qPrintable(text);
        EXPECT_TRUE(text.contains(c.reason)) << qPrintable(text);
    }
    qputenv("XDG_DATA_HOME", dataHome);
    RecordingAlertPresenter alerts;
    EXPECT_TRUE(applicationSupportDirectoryTellingUser(alerts));
    QCoreApplication::processEvents();
    EXPECT_TRUE(alerts.requests.isEmpty());
}

} // namespace quillmark
