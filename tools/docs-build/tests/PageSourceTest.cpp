#include "tools/docs-build/PageSource.h"

#include <gtest/gtest.h>

TEST(PageSource, ReadsCardsDirectivesAndNotes)
{
    const PageSource page = parsePageSource(QStringLiteral("// a note\n"
                                                           "@encipher\n"
                                                           "== head\n"
                                                           "First line.\n"
                                                           "// left out\n"
                                                           "```swift\n"
                                                           "// kept: a comment in code\n"
                                                           "== entry not-a-card\n"
                                                           "```\n"
                                                           "== entry padding-_-_\n"
                                                           "Adds space.\n"
                                                           "== main\r\n"
                                                           "== tail\n"));
    EXPECT_TRUE(page.problems.isEmpty()) << page.problems.join(u'\n').toStdString();
    EXPECT_TRUE(page.encipher);
    ASSERT_EQ(page.cards.size(), 4u);
    EXPECT_EQ(page.cards[0].kind, CardSource::Kind::Head);
    EXPECT_EQ(page.cards[0].lines, (QStringList{"First line.", "```swift", "// kept: a comment in code", "== entry not-a-card", "```"}));
    EXPECT_EQ(page.cards[1].kind, CardSource::Kind::Entry);
    EXPECT_EQ(page.cards[1].documentName(), QStringLiteral("padding-_-_"));
    EXPECT_EQ(page.cards[1].firstLine, 10);
    EXPECT_EQ(page.cards[2].documentName(), QStringLiteral("__main"));
    EXPECT_EQ(page.cards[3].documentName(), QStringLiteral("__tail"));
}

TEST(PageSource, ReportsWhatItCannotRead)
{
    const struct {
        const char *text;
        const char *problem;
    } cases[] = {
        {"stray words\n== head\n", "line 1: text before the first card"},
        {"== head\n== head\n", "line 2: this card is already defined on line 1"},
        {"== entry a/b\n", "line 1: an entry needs an anchor"},
        {"== entry\n", "line 1: an entry needs an anchor"},
        {"== main extra\n", "line 1: only entry cards take an anchor"},
        {"== head\n```swift\nlet a = 1\n", "a code block is not closed"},
    };
    for (const auto &c : cases) {
        const PageSource page = parsePageSource(QString::fromUtf8(c.text));
        ASSERT_EQ(page.problems.size(), 1) << c.text;
        EXPECT_TRUE(page.problems.front().startsWith(QString::fromUtf8(c.problem))) << page.problems.front().toStdString();
    }
}

TEST(PageSource, SharedPageIsOneCard)
{
    const PageSource page = parsePageSource(QStringLiteral("// note\n== head\nText\n"), true);
    ASSERT_EQ(page.cards.size(), 1u);
    EXPECT_EQ(page.cards[0].kind, CardSource::Kind::Page);
    EXPECT_EQ(page.cards[0].lines, (QStringList{"== head", "Text", ""}));
}
