#include "tools/docs-build/CardComposer.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

namespace {

ApiIndex sampleIndex()
{
    ApiIndex index;
    QString error;
    const bool ok =
        index.loadFromText(QStringLiteral("fullcode\tlocation\tkind\ttitle\tdeclarations\n"
                                          "Text\tviews\tv\tText\tstruct Text\n"
                                          "Text/bold\tviews\tm\tbold()\tfunc bold() -> Text\\n\\nfunc bold(_ isActive: Bool) -> Text\n"
                                          "view-padding\tprotocols/ViewProtocol\t-\tPadding\t\n"),
                           &error);
    EXPECT_TRUE(ok) << error.toStdString();
    return index;
}

QHash<QString, QColor> sampleTheme()
{
    QHash<QString, QColor> theme;
    const char *keys[] = {"plain", "keyword", "string", "number", "comment", "type", "attribute", "function", "property", "preprocessor"};
    int i = 0;
    for (const char *key : keys)
        theme.insert(QString::fromLatin1(key), QColor(10 * ++i, 0, 0));
    return theme;
}

CardSource card(CardSource::Kind kind, const QString &text)
{
    CardSource c;
    c.kind = kind;
    c.lines = text.split(u'\n');
    return c;
}

QStringList blocksOf(const QTextDocument &document)
{
    QStringList out;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

} // namespace

TEST(CardComposer, EntryCardHasTitleSummaryDeclarationAndRest)
{
    const ApiIndex index = sampleIndex();
    CardComposer composer(index, sampleTheme());
    QStringList problems;
    const auto document =
        composer.composeCard(card(CardSource::Kind::Entry, "Makes the text bold.\nSecond line of it.\n\nMore, see [[Text]]."),
                             index.find("Text/bold"), &problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    EXPECT_EQ(blocksOf(*document), (QStringList{"bold()", "Makes the text bold. Second line of it.", "[BEGIN DEF]", "func bold() -> Text",
                                                "", "func bold(_ isActive: Bool) -> Text", "[END DEF]", "More, see Text."}));
}

TEST(CardComposer, DeclarationGoesWhereThePlaceholderStands)
{
    const ApiIndex index = sampleIndex();
    CardComposer composer(index, sampleTheme());
    QStringList problems;
    const auto document =
        composer.composeCard(card(CardSource::Kind::Head, "One.\n\nTwo.\n{declaration}\nThree."), index.find("Text"), &problems);
    EXPECT_EQ(blocksOf(*document), (QStringList{"Text", "View", "One.", "Two.", "[BEGIN DEF]", "struct Text", "[END DEF]", "Three."}));
}

TEST(CardComposer, TagsStandAloneAndCodeIsColouredFromTheTheme)
{
    const ApiIndex index = sampleIndex();
    const QHash<QString, QColor> theme = sampleTheme();
    CardComposer composer(index, theme);
    QStringList problems;
    const auto document = composer.composeCard(
        card(CardSource::Kind::Main, "[CUSTOM:view-padding1::200]\n```playground\nText(\"a\")\n    .bold()\n```\n[DIVIDER]"), nullptr,
        &problems);
    EXPECT_TRUE(problems.isEmpty());
    EXPECT_EQ(blocksOf(*document), (QStringList{"[CUSTOM:view-padding1::200]", "[BEGIN PLAYGROUND]", "Text(\"a\")", "    .bold()",
                                                "[END PLAYGROUND]", "[DIVIDER]"}));
    // Each tag is one run of its own, and every run of code carries a theme colour.
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        int fragments = 0;
        for (auto it = b.begin(); !it.atEnd(); ++it, ++fragments) {
            const QTextFragment f = it.fragment();
            const bool code = f.charFormat().fontFamilies().toStringList() == QStringList{"Menlo"};
            if (b.text().startsWith(u'[')) {
                EXPECT_FALSE(code);
            } else if (code) {
                EXPECT_TRUE(theme.values().contains(f.charFormat().foreground().color())) << f.text().toStdString();
            }
        }
        if (b.text().startsWith(u'[')) {
            EXPECT_EQ(fragments, 1) << b.text().toStdString();
        }
    }
}

TEST(CardComposer, ExampleCodeIsMarkedAndMustStandRightBeforeItsExample)
{
    const ApiIndex index = sampleIndex();
    CardComposer composer(index, sampleTheme());
    QStringList problems;
    const auto document =
        composer.composeCard(card(CardSource::Kind::Main, "```swift example\nText(\"a\")\n```\n\n[CUSTOM:Text1::200]\n"
                                                          "```swift example\nText(\"b\")\n```\nA sentence.\n[CUSTOM:Text2::200]"),
                             nullptr, &problems);
    EXPECT_EQ(problems, QStringList{"code fenced as an example's stands right before its [CUSTOM:...] line"});
    EXPECT_EQ(blocksOf(*document).first(), "[DEVCOMMENT:code of the example below][BEGIN CODE]");
}

TEST(CardComposer, LinksAndInlineMarks)
{
    const ApiIndex index = sampleIndex();
    CardComposer composer(index, sampleTheme());
    QStringList problems;
    const auto document = composer.composeCard(
        card(CardSource::Kind::Tail, "See [[view-padding]], [[Text/bold|bold text]], [[Nowhere]], [site](https://example.org/a) "
                                     "and `code` in **bold** and *italic* with a \\* star."),
        nullptr, &problems);
    EXPECT_EQ(problems, QStringList{"link to unknown topic \"Nowhere\""});
    EXPECT_EQ(document->toPlainText(), QStringLiteral("See Padding, bold text, Nowhere, site and code in bold and italic with a * star."));
    QStringList links;
    for (auto it = document->begin().begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        if (f.isAnchor())
            links << it.fragment().text() + u'=' + f.anchorHref();
        if (it.fragment().text() == u"code") {
            EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{"Menlo"});
        }
        if (it.fragment().text() == u"bold") {
            EXPECT_EQ(f.fontWeight(), QFont::Bold);
        }
        if (it.fragment().text() == u"italic") {
            EXPECT_TRUE(f.fontItalic());
        }
    }
    EXPECT_EQ(links, (QStringList{"Padding=anchor://view-padding", "bold text=anchor://Text/bold", "Nowhere=anchor://Nowhere",
                                  "site=https://example.org/a"}));
}

TEST(CardComposer, MissingThemeColourIsReportedOnce)
{
    const ApiIndex index = sampleIndex();
    QHash<QString, QColor> theme = sampleTheme();
    theme.remove("keyword");
    CardComposer composer(index, theme);
    QStringList problems;
    composer.composeSnippet(QStringLiteral("let a = 1\nlet b = 2\n"), &problems);
    EXPECT_EQ(problems, QStringList{"the source-code theme has no colour \"keyword\""});
}

TEST(CardComposer, SnippetKeepsAllButTheFilesFinalLineFeed)
{
    const ApiIndex index = sampleIndex();
    CardComposer composer(index, sampleTheme());
    QStringList problems;
    EXPECT_EQ(blocksOf(*composer.composeSnippet(QStringLiteral("let a = 1\n"), &problems)), QStringList{"let a = 1"});
    EXPECT_EQ(blocksOf(*composer.composeSnippet(QStringLiteral("VStack {\n\n"), &problems)), (QStringList{"VStack {", ""}));
}
