#include "tools/docs-build/DocsBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Runs the builder over a small source tree; documents are their plain text, and
// enciphering reverses the bytes, so the tests can read what was written.
class DocsBuilderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        src = dir.filePath("src");
        out = dir.filePath("out");
        write(src + "/api-index.tsv", "fullcode\tlocation\tkind\ttitle\tdeclarations\n"
                                      "Text\tviews\tv\tText\tstruct Text\n"
                                      "Text/bold\tviews\tm\tbold()\tfunc bold() -> Text\n"
                                      "Text/italic\tviews\tm\titalic()\tfunc italic() -> Text\n");
        write(dir.filePath("dark.plist"), "<plist><dict><key>plain</key><string>1 1 1</string><key>keyword</key><string>1 0 0</string>"
                                          "<key>type</key><string>0 1 0</string><key>function</key><string>0 0 1</string></dict></plist>");
        write(src + "/views/Text.page", "== head\nShows text.\n== entry bold\nMakes it bold.\n");
        write(src + "/PAGES/shared.page", "Shared words.\n");
        write(src + "/SNIPPETS/sample.swift", "let a = Text()\n");
    }

    DocsBuildResult run(QByteArray stamp = "1")
    {
        DocsBuilder builder(
            {src, out, dir.filePath("dark.plist"), stamp}, [](const QTextDocument &d) { return d.toPlainText().toUtf8(); },
            [](const QByteArray &b) {
                QByteArray r = b;
                std::reverse(r.begin(), r.end());
                return r;
            });
        return builder.run();
    }

    QTemporaryDir dir;
    QString src, out;
};

} // namespace

TEST_F(DocsBuilderTest, WritesEveryKindOfDocumentAndSkipsWhatDidNotChange)
{
    DocsBuildResult first = run();
    EXPECT_TRUE(first.problems.isEmpty()) << first.problems.join(u'\n').toStdString();
    EXPECT_EQ(first.sources, 3);
    EXPECT_EQ(first.documentsWritten, 4);
    EXPECT_EQ(read(out + "/TOPICS/views/Text/__head.rtfd/TXT.rtf"), "Text\nView\nShows text.\n[BEGIN DEF]\nstruct Text\n[END DEF]");
    EXPECT_EQ(read(out + "/TOPICS/views/Text/bold.rtfd/TXT.rtf"), "bold()\nMakes it bold.\n[BEGIN DEF]\nfunc bold() -> Text\n[END DEF]");
    EXPECT_EQ(read(out + "/PAGES/shared.rtfd/TXT.rtf"), "Shared words.");
    EXPECT_EQ(read(out + "/SNIPPETS/sample.rtfd/TXT.rtf"), "let a = Text()");

    DocsBuildResult second = run();
    EXPECT_EQ(second.sourcesBuilt, 0);
    EXPECT_EQ(second.documentsWritten, 0);

    // A changed tool rebuilds everything but rewrites nothing whose bytes are the same.
    DocsBuildResult third = run("2");
    EXPECT_EQ(third.sourcesBuilt, 3);
    EXPECT_EQ(third.documentsWritten, 0);

    // A deleted document comes back.
    QFile::remove(out + "/PAGES/shared.rtfd/TXT.rtf");
    EXPECT_EQ(run("2").sourcesBuilt, 1);
    EXPECT_EQ(read(out + "/PAGES/shared.rtfd/TXT.rtf"), "Shared words.");
}

TEST_F(DocsBuilderTest, RemovedCardsAndEncipheredPages)
{
    run();
    write(src + "/views/Text.page", "@encipher\n== head\nShows text.\n== entry italic\nSlants it.\n");
    DocsBuildResult result = run();
    EXPECT_TRUE(result.problems.isEmpty());
    EXPECT_EQ(result.sourcesBuilt, 1);
    EXPECT_FALSE(QFile::exists(out + "/TOPICS/views/Text/bold.rtfd/TXT.rtf"));
    EXPECT_FALSE(QDir(out + "/TOPICS/views/Text/bold.rtfd").exists());
    EXPECT_FALSE(QFile::exists(out + "/TOPICS/views/Text/__head.rtfd/TXT.rtf"));
    QByteArray head = read(out + "/TOPICS/views/Text/__head.rtfd/TXT.rtx");
    std::reverse(head.begin(), head.end());
    EXPECT_EQ(head, "Text\nView\nShows text.\n[BEGIN DEF]\nstruct Text\n[END DEF]");
    EXPECT_TRUE(QFile::exists(out + "/TOPICS/views/Text/italic.rtfd/TXT.rtx"));
}

TEST_F(DocsBuilderTest, ProblemsNameTheSourceAndAreReportedAgain)
{
    write(src + "/views/Text.page", "== head\nSee [[Gone]].\n== entry missing\nWords.\n");
    write(src + "/structs/Text.page", "== head\nWrong folder.\n");
    const QStringList expected{
        "structs/Text.page: the topic Text lives in \"views\", not in \"structs\"",
        "views/Text.page: line 1: link to unknown topic \"Gone\"",
        "views/Text.page: line 3: Text has no entry with the anchor \"missing\"",
    };
    EXPECT_EQ(run().problems, expected);
    EXPECT_EQ(run().problems, expected);
}
