#include "TestResources.h"

#include "Trestle/AssetCatalog.h"
#include "Trestle/Snippets.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace trestle;

namespace {

QTextCharFormat formatOfText(QTextDocument &document, const QString &text)
{
    QTextCursor cursor(&document);
    cursor.setPosition(int(document.toPlainText().indexOf(text)) + 1);
    return cursor.charFormat();
}

} // namespace

TEST(Snippets, LoadAndStyleInTheThemeColours)
{
    TestResources resources;
    auto snippet = loadSnippet(QStringLiteral("Sample"));
    ASSERT_EQ(snippet->toPlainText(), QStringLiteral("struct Sample: View {\n    var body\n}"));
    const QFont structFont = formatOfText(*snippet, QStringLiteral("struct")).font();

    styleSnippet(*snippet);
    const QColor codeBackground = AssetCatalog::color(QStringLiteral("code-background"))->light;
    for (const char *text : {"struct", "Sample", ":", "View", "var", "body", "}"})
        EXPECT_EQ(formatOfText(*snippet, QString::fromUtf8(text)).background().color(), codeBackground) << text;

    // Exact and near theme colours take the light value; farther ones keep theirs.
    EXPECT_EQ(formatOfText(*snippet, QStringLiteral("struct")).foreground().color(), QColor::fromRgbF(0, 0, 1));
    EXPECT_EQ(formatOfText(*snippet, QStringLiteral("Sample")).foreground().color(), QColor::fromRgbF(0, 0, 1));
    EXPECT_EQ(formatOfText(*snippet, QStringLiteral(":")).foreground().color(), QColor(240, 0, 0));
    EXPECT_EQ(formatOfText(*snippet, QStringLiteral("View")).foreground().color(), QColor(10, 10, 10));
    EXPECT_EQ(formatOfText(*snippet, QStringLiteral("struct")).font(), structFont);
    EXPECT_NE(formatOfText(*snippet, QStringLiteral("Sample")).fontWeight(), formatOfText(*snippet, QStringLiteral("struct")).fontWeight());

    resolveDynamicColors(*snippet, true);
    EXPECT_EQ(formatOfText(*snippet, QStringLiteral("struct")).foreground().color(), QColor::fromRgbF(1, 0, 0));
    EXPECT_EQ(formatOfText(*snippet, QStringLiteral("var")).background().color(),
              AssetCatalog::color(QStringLiteral("code-background"))->dark);
}

TEST(Snippets, StyleOnlyTheGivenRange)
{
    TestResources resources;
    auto snippet = loadSnippet(QStringLiteral("Sample"));
    styleSnippet(*snippet, TextRange{0, 6});
    EXPECT_EQ(formatOfText(*snippet, QStringLiteral("struct")).foreground().color(), QColor::fromRgbF(0, 0, 1));
    EXPECT_EQ(formatOfText(*snippet, QStringLiteral("Sample")).foreground().color(), QColor(250, 8, 6));
    EXPECT_EQ(formatOfText(*snippet, QStringLiteral("body")).background().style(), Qt::NoBrush);
}

TEST(Snippets, MissingSnippetIsEmpty)
{
    TestResources resources;
    for (const char *name : {"Nothing", "../Sample", ""}) {
        auto snippet = loadSnippet(QString::fromUtf8(name));
        EXPECT_TRUE(snippet->isEmpty()) << name;
        EXPECT_EQ(&styleSnippet(*snippet), snippet.get());
        EXPECT_TRUE(snippet->isEmpty());
    }
}

TEST(Snippets, LinksAndAnchorPaths)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("see [ANCHOR:one] "));
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("anchor://Text/init-1"));
    cursor.insertText(QStringLiteral("here"), link);
    link.setFontItalic(true);
    cursor.insertText(QStringLiteral("!"), link);
    QTextCharFormat words;
    words.setAnchor(true);
    words.setAnchorHref(QStringLiteral("not a url"));
    cursor.insertText(QStringLiteral(" and [anchor:two] "), QTextCharFormat());
    cursor.insertText(QStringLiteral("there"), words);

    const auto found = links(document);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].first, (TextRange{17, 5}));
    EXPECT_EQ(found[0].second, QUrl(QStringLiteral("anchor://Text/init-1")));
    EXPECT_EQ(anchorPaths(document), (QStringList{QStringLiteral("/one"), QStringLiteral("/two")}));
}
