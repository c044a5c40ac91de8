#include "CanvasTestSupport.h"

#include "MAIN/canvas/CanvasColors.h"
#include "MAIN/canvas/CardDocument.h"
#include "MAIN/canvas/PageTextBuilder.h"

#include "Trestle/FontSubstitution.h"
#include "Trestle/Markup.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace quillmark {

namespace {

QTextCharFormat formatAt(const QTextDocument &text, qsizetype position)
{
    QTextCursor cursor(const_cast<QTextDocument *>(&text));
    cursor.setPosition(int(position) + 1);
    return cursor.charFormat();
}

std::unique_ptr<QTextDocument> plainDocument(const QString &text)
{
    auto document = std::make_unique<QTextDocument>();
    document->setPlainText(text);
    return document;
}

bool isHidden(const QTextCharFormat &format) { return format.fontPointSize() < 0.1 && format.foreground().color().alpha() == 0; }

class PageTextBuilderTest : public CanvasTest {};

TEST_F(PageTextBuilderTest, BuildsTheFixtureMainCard)
{
    const TopicPtr stack = makeTopic(QStringLiteral("Stack"), QStringLiteral("Stack"));
    std::unique_ptr<QTextDocument> text = loadCardDocument(*stack, CardType::main, false);
    ASSERT_NE(text, nullptr);
    buildPageContent(std::nullopt, stack, std::nullopt, false, *text);
    const QString plain = text->toPlainText();

    // Comments of the card go, those of an included page stay; the page replaces its tag.
    EXPECT_TRUE(plain.startsWith(QStringLiteral("Arranges views in a line.\n")));
    EXPECT_TRUE(plain.contains(QStringLiteral("Shared note[DEVCOMMENT:kept] for all stacks.")));
    EXPECT_FALSE(plain.contains(QStringLiteral("[ATT:")));
    EXPECT_TRUE(plain.endsWith(QLatin1Char(' ')));

    // Every code line gets three blanks; the tags stay, hidden.
    const QString code = QStringLiteral("[BEGIN CODE]\n   let a = 1\n   let b = 2\n[END CODE]");
    const qsizetype codeAt = plain.indexOf(code);
    ASSERT_GE(codeAt, 0) << qPrintable(plain);
    EXPECT_TRUE(isHidden(formatAt(*text, codeAt)));
    EXPECT_TRUE(isHidden(formatAt(*text, codeAt + code.size() - 1)));
    const QTextCharFormat line = formatAt(*text, codeAt + 13);
    EXPECT_EQ(line.fontFamilies().toStringList().value(0), trestle::substitutedFont(QStringLiteral("Menlo"), 10).family());
    EXPECT_EQ(line.fontPointSize(), 10);
    // The line's paragraph is painted; its characters keep the colour only among their attributes.
    EXPECT_EQ(text->findBlock(int(codeAt) + 13).blockFormat().background().color(), QColor(0xee, 0xee, 0xee));
    EXPECT_FALSE(line.hasProperty(QTextFormat::BackgroundBrush));
    EXPECT_EQ(line.property(trestle::DynamicBackgroundProperty).value<trestle::DynamicColor>(), codeBackgroundColor());
    // Theme colours in code follow the appearance; other document colours stay.
    EXPECT_EQ(formatAt(*text, codeAt + 16).foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(formatAt(*text, codeAt + 29).foreground().color(), QColor(Qt::black));
    EXPECT_FALSE(formatAt(*text, 0).hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_TRUE(plain.contains(QStringLiteral("[BEGIN PLAYGROUND]\n   struct ExampleView: View {}\n[END PLAYGROUND]")));

    // The anchor is hidden, the divider a grey line, the example marker left as it is.
    const qsizetype anchorAt = plain.indexOf(QStringLiteral("[ANCHOR:details]"));
    EXPECT_TRUE(isHidden(formatAt(*text, anchorAt)));
    EXPECT_FALSE(plain.contains(QStringLiteral("[DIVIDER]")));
    const QTextBlock divider = text->findBlock(int(codeAt + code.size() + 1));
    EXPECT_EQ(divider.length(), 1);
    EXPECT_EQ(divider.blockFormat().background().color(), QColor::fromRgbF(0.5, 0.5, 0.5));
    const qsizetype markerAt = plain.indexOf(QStringLiteral("[CUSTOM:StackExample:300:120]"));
    ASSERT_GE(markerAt, 0);
    EXPECT_FALSE(isHidden(formatAt(*text, markerAt)));
}

TEST_F(PageTextBuilderTest, BlockTagsAreRecognisedOnlyAsWrittenAndAlone)
{
    struct Case {
        const char *raw;
        const char *built;
        bool styled; // the line between the tags is code
    };
    const Case table[] = {
        {"[BEGIN CODE]\nx\n[END CODE]", "[BEGIN CODE]\n   x\n[END CODE] ", true},
        // An end tag alone makes a block from the start of the text.
        {"[begin code]\nx\n[END CODE]", "[   begin code]\n   x\n[END CODE] ", true},
        {"[begin code]\nx\n[end code]", "[begin code]\nx\n[end code] ", false},
        {"[BEGIN DEF]\nx\ny\n[END DEF]", "[BEGIN DEF]\n   x\n   y\n[END DEF] ", true},
        {"[BEGIN CODE]\nx", "[BEGIN CODE]\nx ", false},
        {"[BEGIN CODE]\n[END CODE]", "[BEGIN CODE]\n   [END CODE] ", false},
    };
    for (const Case &c : table) {
        std::unique_ptr<QTextDocument> text = plainDocument(QString::fromUtf8(c.raw));
        buildPageContent(std::nullopt, nullptr, std::nullopt, false, *text);
        EXPECT_EQ(text->toPlainText(), QString::fromUtf8(c.built)) << c.raw;
        const qsizetype x = text->toPlainText().indexOf(QLatin1Char('x'));
        if (x >= 0) {
            EXPECT_EQ(formatAt(*text, x).fontPointSize() == 10, c.styled) << c.raw;
        }
    }
}

TEST_F(PageTextBuilderTest, ExpandsInclusionsOnceAndRemovesBadOnes)
{
    const TopicPtr topic = makeTopic(QStringLiteral("Stack"), QStringLiteral("Stack"), std::nullopt,
                                     {makeTopic(QStringLiteral("a()"), QStringLiteral("Stack"), QStringLiteral("a"))});
    struct Case {
        const char *raw;
        const char *built;
    };
    const Case table[] = {
        {"<[ATT:shared-note]>", "<Shared note[DEVCOMMENT:kept] for all stacks.> "},
        {"<[att:shared-note]>", "<Shared note[DEVCOMMENT:kept] for all stacks.> "},
        {"<[ATT:a:b]>", "<> "},
        {"<[ATT:]>", "<> "},
        {"<[ATT:no-such-page]>", "<> "},
        {"<[ATT:../../DOCS/PAGES/shared-note]>", "<> "},
        {"<[ATT:autogenerated_subtopics]>", "<> "},
        {"<[ATT:AUTOGENERATED_SUBTOPICS]>", "<\u2022\ta()\n> "},
    };
    for (const Case &c : table) {
        std::unique_ptr<QTextDocument> text = plainDocument(QString::fromUtf8(c.raw));
        buildPageContent(std::nullopt, topic, std::nullopt, false, *text);
        EXPECT_EQ(text->toPlainText(), QString::fromUtf8(c.built)) << c.raw;
    }
}

TEST_F(PageTextBuilderTest, SubtopicListsNameTheFilterAndChooseByStyleBody)
{
    const TopicPtr withBody =
        makeTopic(QStringLiteral("CustomStyle"), QStringLiteral("Styles"), QStringLiteral("custom"),
                  {makeTopic(QStringLiteral("makeBody(configuration:)"), QStringLiteral("Styles"), QStringLiteral("body"))});
    const TopicPtr plainStyle = makeTopic(QStringLiteral("PlainStyle"), QStringLiteral("Plain"));
    const TopicPtr styles = makeTopic(QStringLiteral("Styles"), QStringLiteral("Styles"), std::nullopt, {withBody, plainStyle});
    const TopicPtr empty = makeTopic(QStringLiteral("Empty"), QStringLiteral("Empty"));

    struct Case {
        TopicPtr topic;
        std::optional<QString> filter;
        const char *name;
        const char *text;
    };
    const QString restricted = QStringLiteral("List restricted to your current filter selection: ");
    const Case table[] = {
        {styles, std::nullopt, "AUTOGENERATED_SUBTOPICS", "\u2022\tCustomStyle\n\u2022\tPlainStyle\n"},
        {styles, QStringLiteral("macOS 13"), "AUTOGENERATED_SUBTOPICS",
         "List restricted to your current filter selection: macOS 13\n\n\u2022\tCustomStyle\n\u2022\tPlainStyle\n"},
        {styles, QString(), "AUTOGENERATED_SUBTOPICS", "\u2022\tCustomStyle\n\u2022\tPlainStyle\n"},
        {styles, std::nullopt, "AUTOGENERATED_SUBTOPICS_CUSTOM_STYLES", "\u2022\tCustomStyle\n"},
        {styles, std::nullopt, "AUTOGENERATED_SUBTOPICS_NOCUSTOM_STYLES", "\u2022\tPlainStyle\n"},
        {empty, std::nullopt, "AUTOGENERATED_SUBTOPICS", "No items match your current filter selection: -\n"},
        {empty, QStringLiteral("iOS 16"), "AUTOGENERATED_SUBTOPICS", "No items match your current filter selection: iOS 16\n"},
        {empty, QString(), "AUTOGENERATED_SUBTOPICS", "No items match your current filter selection: \n"},
        {nullptr, std::nullopt, "AUTOGENERATED_SUBTOPICS", ""},
    };
    for (const Case &c : table) {
        const std::unique_ptr<QTextDocument> list = buildSubtopicList(c.topic, c.filter, QString::fromUtf8(c.name), false);
        EXPECT_EQ(list->toPlainText(), QString::fromUtf8(c.text)) << c.name;
    }

    // Entries link to their full code, kept character for character.
    const std::unique_ptr<QTextDocument> list = buildSubtopicList(styles, std::nullopt, QStringLiteral("AUTOGENERATED_SUBTOPICS"), false);
    EXPECT_EQ(formatAt(*list, 2).anchorHref(), QStringLiteral("anchor://Styles/custom"));
    EXPECT_EQ(formatAt(*list, 16).anchorHref(), QStringLiteral("anchor://Plain"));
}

// Black text and middle grey text (the documents' secondary text) take the appearance's
// colours outside blocks; inside a block every colour stays as written.
TEST_F(PageTextBuilderTest, BlackAndGreyTextFollowTheAppearanceOutsideBlocksOnly)
{
    for (const QColor &written : {QColor(Qt::black), QColor(128, 128, 128)}) {
        std::unique_ptr<QTextDocument> text = plainDocument(QStringLiteral("a\n[BEGIN CODE]\nb\n[END CODE]\nc"));
        QTextCursor all(text.get());
        all.select(QTextCursor::Document);
        QTextCharFormat coloured;
        coloured.setForeground(written);
        coloured.setBackground(QColor(Qt::white));
        all.mergeCharFormat(coloured);
        buildPageContent(QStringLiteral("Bookmarks"), nullptr, std::nullopt, false, *text);

        const QString plain = text->toPlainText();
        ASSERT_TRUE(plain.startsWith(QStringLiteral("Bookmarks\na\n")));
        const QTextCharFormat outside = formatAt(*text, plain.indexOf(QLatin1Char('c')));
        if (written == Qt::black) {
            EXPECT_FALSE(outside.hasProperty(QTextFormat::ForegroundBrush));
        } else {
            EXPECT_EQ(outside.property(trestle::DynamicForegroundProperty).value<trestle::DynamicColor>(), secondaryLabelColor());
        }
        EXPECT_FALSE(outside.hasProperty(QTextFormat::BackgroundBrush));
        const QTextCharFormat inside = formatAt(*text, plain.indexOf(QLatin1Char('b')));
        EXPECT_EQ(inside.foreground().color(), written);
        EXPECT_EQ(text->findBlock(int(plain.indexOf(QLatin1Char('b')))).blockFormat().background().color(), codeBackgroundColor().light);
        // The caption line is in the caption style.
        EXPECT_EQ(formatAt(*text, 0).fontPointSize(), 10);
    }
}

} // namespace

} // namespace quillmark
