#include "CanvasTestSupport.h"

#include "MAIN/canvas/PlaygroundExport.h"

#include "MAIN/services/tests/RecordingAlertPresenter.h"
#include "testsupport/FullFileSystem.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace quillmark {

namespace {

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class PlaygroundExportTest : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        previousTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", temp.path().toLocal8Bit());
    }
    void TearDown() override
    {
        qputenv("TMPDIR", previousTemp);
        CanvasTest::TearDown();
    }

    QTemporaryDir temp;
    QByteArray previousTemp;
};

TEST_F(PlaygroundExportTest, WritesTheTwoFilesOfAPlayground)
{
    const QString code = QStringLiteral("\n   struct ExampleView: View {}\n");
    const std::optional<QString> first = writePlayground(code, temp.path());
    const std::optional<QString> second = writePlayground(code, temp.path());
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.playground$"))
                    .match(*first)
                    .hasMatch())
        << qPrintable(*first);

    const QString xml = readAll(*first + QStringLiteral("/contents.xcplayground"));
    EXPECT_EQ(xml.size(), 165);
    EXPECT_EQ(xml, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                  "<playground version='5.0' target-platform='ios'>\n"
                                  "    <timeline fileName='timeline.xctimeline'/>\n"
                                  "</playground>"));
    EXPECT_EQ(readAll(*first + QStringLiteral("/Contents.swift")),
              QStringLiteral("import SwiftUI\nimport PlaygroundSupport\n\n\n   struct ExampleView: View {}\n"
                             "\n\nPlaygroundPage.current.setLiveView(ExampleView())"));
}

TEST_F(PlaygroundExportTest, WarnsFirstUnlessTheWarningIsSwitchedOff)
{
    RecordingAlertPresenter &alerts = stores.alerts();
    alerts.response = AlertResponse::secondButton; // Cancel
    exportPlayground(services, QStringLiteral("x"), false);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText, QStringLiteral("Playground Support"));
    EXPECT_EQ(alerts.requests.first().buttonTitles, QStringList({QStringLiteral("OK"), QStringLiteral("Cancel")}));
    EXPECT_TRUE(services.revealedFolders.isEmpty());

    alerts.response = AlertResponse::firstButton;
    exportPlayground(services, QStringLiteral("x"), false);
    ASSERT_EQ(services.revealedFolders.size(), 1);
    EXPECT_TRUE(QFile::exists(services.revealedFolders.first() + QStringLiteral("/Contents.swift")));
    EXPECT_TRUE(services.revealedFolders.first().startsWith(QDir::tempPath()));

    // Cancel with the box ticked: nothing now, no warning from then on.
    alerts.response = AlertResponse::secondButton;
    alerts.suppressionChecked = true;
    exportPlayground(services, QStringLiteral("x"), false);
    EXPECT_EQ(services.revealedFolders.size(), 1);
    EXPECT_TRUE(settings().defaults().boolForKey(QStringLiteral("PlaygroundWarningIgnore")));
    exportPlayground(services, QStringLiteral("x"), false);
    EXPECT_EQ(alerts.requests.size(), 3);
    EXPECT_EQ(services.revealedFolders.size(), 2);
}

// TMPDIR is the folder, also when it does not exist yet; the playground is revealed by its absolute path.
TEST_F(PlaygroundExportTest, WritesIntoTheTemporaryFolderAsNamed)
{
    const QString root = QDir(temp.path()).canonicalPath();
    for (const QString &tmpdir : {temp.filePath(QStringLiteral("absolute")), temp.filePath(QStringLiteral("missing/deeper"))}) {
        SCOPED_TRACE(qPrintable(tmpdir));
        QDir().mkpath(temp.filePath(QStringLiteral("absolute")));
        services.revealedFolders.clear();
        qputenv("TMPDIR", tmpdir.toLocal8Bit());
        exportPlayground(services, QStringLiteral("x"), true);
        ASSERT_EQ(services.revealedFolders.size(), 1);
        const QString revealed = services.revealedFolders.first();
        EXPECT_EQ(QFileInfo(revealed).path(), QFileInfo(tmpdir).absoluteFilePath()) << qPrintable(revealed);
        EXPECT_TRUE(QFileInfo(revealed).isAbsolute());
        EXPECT_TRUE(QFile::exists(revealed + QStringLiteral("/Contents.swift")));
        EXPECT_TRUE(QDir(revealed).canonicalPath().startsWith(root));
    }
    EXPECT_TRUE(services.consoleLines.isEmpty());
}

// Everything below a folder, by path.
QStringList everythingIn(const QString &folder)
{
    QStringList paths;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    paths.sort();
    return paths;
}

// A temporary folder that cannot take the playground: the export opens nothing, nowhere else, removes
// what it made, prints its line and tells the user in the window.
TEST_F(PlaygroundExportTest, AFailedExportOpensNothingLeavesNothingAndSaysSo)
{
    QFile file(temp.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    FullFileSystem readOnly;
    readOnly.makeReadOnly();
    FullFileSystem full;
    full.fillToTheBrim();
    struct Case {
        const char *fault;
        QString root; // the folder that must be as it was
        QString tmpdir;
        bool needsRoot;
    };
    const Case cases[] = {
        {"a file in place of the folder", temp.path(), temp.filePath(QStringLiteral("file")), false},
        {"a file on the way to the folder", temp.path(), temp.filePath(QStringLiteral("file/sub")), false},
        {"a read-only folder", readOnly.path(), readOnly.path(), true},
        {"a full disk under folders still to make", full.path(), full.filePath(QStringLiteral("new/deeper")), true},
        // It would lie under whatever folder the program was started in.
        {"a relative folder", temp.path(), QStringLiteral("rel/tmp"), false},
    };
    const QString workingFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(temp.path()));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fault);
        if (c.needsRoot && !full.isMounted()) {
            std::printf("not checked, %s: %s\n", c.fault, qPrintable(full.problem()));
            continue;
        }
        services.revealedFolders.clear();
        services.consoleLines.clear();
        stores.alerts().requests.clear();
        const QStringList before = everythingIn(c.root);
        qputenv("TMPDIR", c.tmpdir.toLocal8Bit());
        exportPlayground(services, QStringLiteral("x"), true);
        EXPECT_TRUE(services.revealedFolders.isEmpty()) << qPrintable(services.revealedFolders.join(u' '));
        EXPECT_EQ(services.consoleLines, QStringList{QStringLiteral("unable to save playground")});
        EXPECT_EQ(everythingIn(c.root), before);
        ASSERT_EQ(stores.alerts().requests.size(), 1);
        EXPECT_EQ(stores.alerts().requests.first().messageText, QStringLiteral("Playground Not Saved"));
        EXPECT_TRUE(stores.alerts().requests.first().informativeText.contains(c.tmpdir))
            << qPrintable(stores.alerts().requests.first().informativeText);
    }
    QDir::setCurrent(workingFolder);
}

} // namespace

} // namespace quillmark
