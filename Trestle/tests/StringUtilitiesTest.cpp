#include "Trestle/StringUtilities.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

#include <sys/stat.h>

using namespace trestle;

TEST(FloatValue, ReadsTheLongestNumericPrefix)
{
    const struct {
        const char *text;
        double expected;
    } cases[] = {
        {"12", 12},  {"  12.5px", 12.5}, {"\t-3", -3},  {"+4.25", 4.25},
        {".5", 0.5}, {"5.", 5},          {"1e3", 1000}, {"2E-1x", 0.2f},
        {"7e", 7},   {"7e+", 7},         {"abc", 0},    {"", 0},
        {"-", 0},    {".", 0},           {"--1", 0},    {"0x10", 0},
        {"1,5", 1},  {"400 tall", 400},  {"1e-60", 0},  {"0.1", double(0.1f)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(floatValue(QString::fromUtf8(c.text)), c.expected) << c.text;
    EXPECT_TRUE(std::isinf(floatValue(QStringLiteral("1e60"))));
    EXPECT_LT(floatValue(QStringLiteral("-1e60")), 0);
}

TEST(FloatValue, IgnoresTheProcessLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(floatValue(QStringLiteral("2.5")), 2.5);
    QLocale::setDefault(saved);
}

TEST(CharacterRangesOfString, FindsNonOverlappingCaseSensitiveOccurrences)
{
    const auto ranges = characterRangesOfString(QStringLiteral("aaaa"), QStringLiteral("aa"));
    ASSERT_EQ(ranges.size(), 2);
    EXPECT_EQ(ranges[0].offset, 0);
    EXPECT_EQ(ranges[1].offset, 2);
    EXPECT_EQ(ranges[1].length, 2);

    EXPECT_TRUE(characterRangesOfString(QStringLiteral("text"), QStringLiteral("Text")).isEmpty());
    EXPECT_TRUE(characterRangesOfString(QStringLiteral("text"), QString()).isEmpty());
    EXPECT_TRUE(characterRangesOfString(QString(), QStringLiteral("a")).isEmpty());
    EXPECT_EQ(characterRangesOfString(QStringLiteral("abab"), QStringLiteral("b")).size(), 2);
}

TEST(CharacterRangesOfString, CountsCharactersNotCodeUnits)
{
    // "é" precomposed in the text, decomposed in the substring; an emoji before it
    // takes two UTF-16 units but one character.
    const QString text = QString::fromUtf8("\xF0\x9F\x98\x80 caf\xC3\xA9!");
    const QString decomposed = QString::fromUtf8("e\xCC\x81");
    const auto ranges = characterRangesOfString(text, decomposed);
    ASSERT_EQ(ranges.size(), 1);
    EXPECT_EQ(ranges[0].offset, 5);
    EXPECT_EQ(ranges[0].length, 1);
    EXPECT_EQ(ranges[0].utf16, (TextRange{6, 1}));

    // A base letter alone does not match inside a letter with a combining mark.
    EXPECT_TRUE(characterRangesOfString(decomposed, QStringLiteral("e")).isEmpty());
}

TEST(RangesOfString, LiteralSearchFromAStart)
{
    const QString text = QStringLiteral("[DIVIDER] x [divider]");
    EXPECT_EQ(rangesOfString(text, QStringLiteral("[DIVIDER]"), Qt::CaseInsensitive, 0), (QList<TextRange>{{0, 9}, {12, 9}}));
    EXPECT_EQ(rangesOfString(text, QStringLiteral("[DIVIDER]"), Qt::CaseSensitive, 0).size(), 1);
    EXPECT_EQ(rangesOfString(text, QStringLiteral("[DIVIDER]"), Qt::CaseInsensitive, 1).size(), 1);
    EXPECT_EQ(rangesOfString(QStringLiteral("aaaa"), QStringLiteral("aa"), Qt::CaseSensitive, 0), (QList<TextRange>{{0, 2}, {2, 2}}));
}

TEST(CodeAndAnchor, SplitsAtSlashes)
{
    const struct {
        const char *text;
        const char *code;
        std::optional<QString> anchor;
    } cases[] = {
        {"Text", "Text", std::nullopt},        {"Text/", "Text", QString()},
        {"/name", "", QStringLiteral("name")}, {"Text/init-1", "Text", QStringLiteral("init-1")},
        {"a/b/c", "a", QStringLiteral("b")},   {"", "", std::nullopt},
    };
    for (const auto &c : cases) {
        const auto [code, anchor] = codeAndAnchor(QString::fromUtf8(c.text));
        EXPECT_EQ(code, QString::fromUtf8(c.code)) << c.text;
        EXPECT_EQ(anchor, c.anchor) << c.text;
    }
}

TEST(HasCasedLetters, TrueOnlyForLettersWithCase)
{
    EXPECT_TRUE(hasCasedLetters(QStringLiteral("a")));
    EXPECT_TRUE(hasCasedLetters(QStringLiteral("1 B")));
    EXPECT_TRUE(hasCasedLetters(QString::fromUtf8("\xC3\xA9")));
    EXPECT_FALSE(hasCasedLetters(QStringLiteral("1+[]")));
    EXPECT_FALSE(hasCasedLetters(QString()));
    EXPECT_FALSE(hasCasedLetters(QString::fromUtf8("\xE6\xBC\xA2"))); // a letter without case
}

TEST(UniqueName, JoinsPrefixUniquePartAndExtension)
{
    const QString name = uniqueName(QStringLiteral("tab"), QStringLiteral("json"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^tab-[0-9A-F-]{36}\\.json$")).match(name).hasMatch()) << name.toStdString();
    EXPECT_NE(name, uniqueName(QStringLiteral("tab"), QStringLiteral("json")));
    const QString bare = uniqueName();
    EXPECT_FALSE(bare.contains(QLatin1Char('.')));
    EXPECT_FALSE(bare.startsWith(QLatin1Char('-')));
}

TEST(CopyFileReplacing, ReplacesOrLeavesTheDestination)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source"));
    const QString destination = dir.filePath(QStringLiteral("destination"));
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    write(source, "new");
    write(destination, "old");

    EXPECT_TRUE(copyFileReplacing(source, destination));
    EXPECT_EQ(read(destination), "new");

    QString error;
    write(destination, "old");
    // A missing source, a named pipe (the copy would wait in open()) and a device (it would fill the disk).
    const QString pipe = dir.filePath(QStringLiteral("pipe")), zero = dir.filePath(QStringLiteral("zero"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    for (const QString &bad : {dir.filePath(QStringLiteral("missing")), pipe, zero}) {
        error.clear();
        EXPECT_FALSE(copyFileReplacing(bad, destination, &error)) << qPrintable(bad);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(read(destination), "old");
    }

    EXPECT_TRUE(copyFileReplacing(source, dir.filePath(QStringLiteral("fresh"))));
    EXPECT_EQ(read(dir.filePath(QStringLiteral("fresh"))), "new");
}

TEST(TextRange, EndAndRest)
{
    const TextRange range{3, 4};
    EXPECT_EQ(range.end(), 7);
    EXPECT_EQ(range.rangeAfter(10), (TextRange{7, 3}));
    EXPECT_EQ(TextRange::zero, (TextRange{0, 0}));
}
