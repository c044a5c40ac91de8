// Text as styled runs and the text modifiers, with the numbers SwiftUI gives on macOS.
#include "Sui/tests/SuiTestSupport.h"

#include "Sui/text/Markdown.h"
#include "Sui/text/StyledTextLayout.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace sui;
using suitest::Harness;

namespace {

const StyledTextLayout &layoutOf(Harness &h, int skip = 0) { return *placedTextLayout(*h.find("Text", skip)); }

QList<QTextLayout::FormatRange> formatsOf(Harness &h) { return drawnFormats(*layoutOf(h).layers.front().second); }

const char *const poem = "If I can stop one heart from breaking,\nI shall not live in vain;\nIf I can ease one life the "
                         "aching,\nOr cool one pain,\nOr help one fainting robin";

} // namespace

// A run's own style wins over the one the stack passes down; the other runs take the stack's.
TEST(TextRuns, OwnStyleWinsOverTheEnvironment)
{
    struct Case {
        const char *name;
        View view;
        int first, second; // QFont weights
        bool firstItalic, secondItalic;
    };
    const Case cases[] = {
        {"bold", VStack({Text("Hello").bold(false) + Text(" World")}).bold(true), QFont::Normal, QFont::Bold, false, false},
        {"italic", VStack({Text("Hello").italic(false) + Text(" World")}).italic(true), QFont::Normal, QFont::Normal, false, true},
        {"weight", VStack({Text("Porthos").fontWeight(Font::Weight::ultraLight) + Text("Aramis")}).fontWeight(Font::Weight::heavy),
         QFont::Thin, QFont::ExtraBold, false, false},
        {"text modifier on the sum", (Text("a").fontWeight(Font::Weight::light) + Text("b")).bold(), QFont::Light, QFont::Bold, false,
         false},
    };
    for (const Case &c : cases) {
        Harness h(c.view);
        const auto formats = formatsOf(h);
        ASSERT_EQ(formats.size(), 2) << c.name;
        EXPECT_EQ(formats.front().format.font().weight(), c.first) << c.name;
        EXPECT_EQ(formats.back().format.font().weight(), c.second) << c.name;
        EXPECT_EQ(formats.front().format.font().italic(), c.firstItalic) << c.name;
        EXPECT_EQ(formats.back().format.font().italic(), c.secondItalic) << c.name;
    }
}

// Kerning and tracking add to each character's advance; a run's own 0 keeps it as it was.
TEST(TextRuns, SpacingAndBaselineOffsetPerRun)
{
    Harness plain(Text("Athos") + Text(" Porthos ") + Text("Aramis"));
    Harness spread(VStack({Text("Athos") + Text(" Porthos ").kerning(0) + Text("Aramis")}).kerning(5));
    const double extra = layoutOf(spread).size.width() - layoutOf(plain).size.width();
    EXPECT_NEAR(extra, 5 * 11, 1.5); // "Athos" and "Aramis": eleven characters, five points each

    // Lowered runs draw 10 points below the baseline; the line grows to hold them.
    Harness lowered(VStack({Text("Athos") + Text(" Porthos ").baselineOffset(0) + Text("Aramis")}).baselineOffset(-10));
    const StyledTextLayout &l = layoutOf(lowered);
    ASSERT_EQ(l.layers.size(), 2u);
    EXPECT_EQ(l.layers[0].first, -10);
    EXPECT_EQ(l.layers[1].first, 0);
    EXPECT_EQ(l.size.height(), 16 + 10);
    EXPECT_EQ(l.firstBaseline, layoutOf(plain).firstBaseline);
}

TEST(TextRuns, LinesPatternsAndColours)
{
    Harness h(VStack({Text("Hello ").strikethrough(true, LinePattern::solid, Color::green) + Text("World")})
                  .strikethrough(true, LinePattern::dash, Color::red)
                  .font(Font::system(50)));
    const StyledTextLayout &l = layoutOf(h);
    ASSERT_EQ(l.decorations.size(), 2u);
    EXPECT_EQ(l.decorations[0].pen.style(), Qt::SolidLine);
    EXPECT_EQ(l.decorations[0].pen.color(), Color::green.resolve(ColorScheme::light));
    EXPECT_EQ(l.decorations[1].pen.style(), Qt::DashLine);
    EXPECT_EQ(l.decorations[1].pen.color(), Color::red.resolve(ColorScheme::light));
    // The two lines meet where the runs meet, through the middle of the letters.
    EXPECT_DOUBLE_EQ(l.decorations[0].line.x2(), l.decorations[1].line.x1());
    EXPECT_LT(l.decorations[0].line.y1(), l.firstBaseline);
    // An underline without a colour takes the text's.
    Harness u(Text("Default").underline(true).foregroundColor(Color::blue));
    EXPECT_EQ(layoutOf(u).decorations.at(0).pen.color(), Color::blue.resolve(ColorScheme::light));
    EXPECT_GT(layoutOf(u).decorations.at(0).line.y1(), layoutOf(u).firstBaseline);
}

TEST(TextRuns, MonospacedDigitsShareOneWidth)
{
    const auto width = [](const View &v) {
        Harness h(v);
        return layoutOf(h).size.width();
    };
    EXPECT_EQ(width(Text("111111111").monospacedDigit()), width(Text("888888888").monospacedDigit()));
    EXPECT_EQ(width(VStack({Text("165171351")}).monospacedDigit()), width(Text("000000000").monospacedDigit()));
}

TEST(Markdown, InlineStylesAndLinks)
{
    const TextRuns runs = parseMarkdown("To learn more about `AttributedString` visit [this page](https://example.com/a/)");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[1].text, "AttributedString");
    EXPECT_TRUE(runs[1].attributes.monospaced.value_or(false));
    EXPECT_EQ(runs[3].text, "this page");
    EXPECT_EQ(runs[3].attributes.link, QUrl("https://example.com/a/"));

    struct Case {
        const char *source;
        const char *shown;
    };
    const Case plain[] = {{"5 * 3 = 15", "5 * 3 = 15"}, {"snake_case_name", "snake_case_name"},
                          {"a **b** c", "a b c"},       {"\\*not\\*", "*not*"},
                          {"[no link]", "[no link]"},   {"", ""}};
    for (const Case &c : plain) {
        QString shown;
        for (const TextRun &run : parseMarkdown(c.source))
            shown += run.text;
        EXPECT_EQ(shown, c.shown) << c.source;
    }
    const TextRuns unmarked = parseMarkdown("Hello, world! (3 + 4 = 7)");
    ASSERT_EQ(unmarked.size(), 1u);
    EXPECT_EQ(unmarked[0].text, "Hello, world! (3 + 4 = 7)");
    EXPECT_TRUE(unmarked[0].attributes == TextAttributes{});
    EXPECT_TRUE(parseMarkdown("**b**").at(0).attributes.bold.value_or(false));
    EXPECT_TRUE(parseMarkdown("*i*").at(0).attributes.italic.value_or(false));
    EXPECT_TRUE(parseMarkdown("~~s~~").at(0).attributes.strikethrough.has_value());
}

// A click on a link opens it through the environment's open-URL action.
TEST(TextRuns, LinksOpenThroughOpenURL)
{
    QUrl opened;
    const OpenURLAction action([&opened](const QUrl &url) {
        opened = url;
        return true;
    });
    Harness h(Text("go [there](https://example.com/x)").environment(env::openURL, action), Size(300, 100));
    h.graph.render();
    ASSERT_EQ(h.graph.input().tapTargets().size(), 1u);
    h.graph.input().tapTargets().front().action();
    EXPECT_EQ(opened, QUrl("https://example.com/x"));
}

// Line limits, reserved space, line spacing, and the proposed height that keeps whole lines.
TEST(TextModifiers, LinesShown)
{
    struct Case {
        const char *name;
        View view;
        int lines;
        double height;
    };
    const Case cases[] = {
        {"no limit", Text(poem), 5, 80},
        {"limit 3", Text(poem).lineLimit(3), 3, 48},
        {"limit 0 is none", Text(poem).lineLimit(0), 5, 80},
        {"range 2...3", Text(poem).lineLimit({.min = 2, .max = 3}), 3, 48},
        {"range at least 7", Text(poem).lineLimit({.min = 7}), 5, 112},
        {"range up to 2", Text(poem).lineLimit({.max = 2}), 2, 32},
        {"reserves 7", Text(poem).lineLimit(7, true), 5, 112},
        {"does not reserve", Text(poem).lineLimit(7, false), 5, 80},
        {"spacing 10", Text(poem).lineSpacing(10), 5, 80 + 4 * 10},
        {"spacing with limit", Text(poem).lineLimit(2).lineSpacing(4), 2, 36},
    };
    for (const Case &c : cases) {
        Harness h(c.view, Size(600, 400));
        EXPECT_EQ(layoutOf(h).lineCount, c.lines) << c.name;
        EXPECT_EQ(layoutOf(h).size.height(), c.height) << c.name;
    }
}

// Offered less height than its reserved lines, the text still shows the lines its frame is sized for.
TEST(TextModifiers, ReservedLinesShowInAShortProposal)
{
    struct Case {
        const char *name;
        View view;
        double offered;
        int lines;
        double height;
    };
    const Case cases[] = {
        {"minimum above what fits", Text(poem).lineLimit({.min = 3, .max = 7}), 40, 3, 48},
        {"minimum below what fits", Text(poem).lineLimit({.min = 2, .max = 7}), 60, 3, 48},
        {"minimum above the maximum", Text(poem).lineLimit({.min = 4, .max = 3}), 20, 3, 48},
        {"reserved limit", Text(poem).lineLimit(4, true), 20, 4, 64},
        {"no reserve", Text(poem).lineLimit(4), 20, 1, 16},
        {"short text", Text("One line").lineLimit({.min = 3, .max = 7}), 20, 1, 48},
    };
    for (const Case &c : cases) {
        Harness h(c.view.frame({.height = c.offered}), Size(600, 400));
        const StyledTextLayout &text = layoutOf(h);
        EXPECT_EQ(text.lineCount, c.lines) << c.name;
        EXPECT_EQ(text.size.height(), c.height) << c.name;
    }
}

TEST(TextModifiers, TransformEnvironmentCapsTheValue)
{
    const auto cap = [](double &spacing) { spacing = std::min(spacing, 15.0); };
    Harness h(HStack({Text("a\nb\nc").transformEnvironment(env::lineSpacing, cap), Text("a\nb\nc")}).environment(env::lineSpacing, 25.0));
    EXPECT_EQ(layoutOf(h, 0).size.height(), 3 * 16 + 2 * 15);
    EXPECT_EQ(layoutOf(h, 1).size.height(), 3 * 16 + 2 * 25);
}

TEST(TextModifiers, TruncationModes)
{
    struct Case {
        TruncationMode mode;
        bool startsWithEllipsis, endsWithEllipsis;
    };
    const Case cases[] = {{TruncationMode::head, true, false}, {TruncationMode::tail, false, true}, {TruncationMode::middle, false, false}};
    for (const Case &c : cases) {
        Harness h(Text("This line is too long.").frame({.width = 100}).truncationMode(c.mode).lineLimit(1).font(Font::title));
        const StyledTextLayout &l = layoutOf(h);
        EXPECT_EQ(l.lineCount, 1);
        EXPECT_LE(l.size.width(), 100);
        EXPECT_TRUE(l.text.contains(QChar(0x2026))) << l.text.toStdString();
        EXPECT_EQ(l.text.startsWith(QChar(0x2026)), c.startsWithEllipsis) << l.text.toStdString();
        EXPECT_EQ(l.text.endsWith(QChar(0x2026)), c.endsWithEllipsis) << l.text.toStdString();
        // Given no width, a line keeps nothing but the ellipsis.
        Harness none(Text("This line is too long.").frame({.width = 0}).truncationMode(c.mode).lineLimit(1));
        EXPECT_EQ(layoutOf(none).text, QString(QChar(0x2026)));
    }
}

// Limited to one line, a text narrower than its own width is cut to fit it, down to the ellipsis alone; what
// cannot wrap stays whole: a single character, and blanks at the end, which hang past the line.
TEST(TextModifiers, OneLineCutsToFitItsWidth)
{
    const auto laidOutAt = [](const QString &text, double width) {
        Harness h(Text(text).lineLimit(1).frame({.width = width}));
        return layoutOf(h);
    };
    const QString hello = QStringLiteral("Hello, World");
    const double own = laidOutAt(hello, 1000).size.width();
    for (const double width : {0.0, 8.0, own / 2, own - 1}) {
        const StyledTextLayout cut = laidOutAt(hello, width);
        EXPECT_EQ(cut.lineCount, 1) << width;
        EXPECT_TRUE(cut.truncated) << width;
        EXPECT_TRUE(cut.text.endsWith(QChar(0x2026))) << width << " " << cut.text.toStdString();
        if (cut.text.size() > 1) {
            EXPECT_LE(cut.size.width(), width) << width;
        }
    }
    EXPECT_EQ(laidOutAt(QStringLiteral("W"), 4).text, QStringLiteral("W"));
    const QString hanging = QStringLiteral("Hi     ");
    const double hangingWidth = laidOutAt(hanging, 1000).size.width();
    EXPECT_EQ(laidOutAt(hanging, hangingWidth - 4).text, hanging);
    EXPECT_FALSE(laidOutAt(hanging, hangingWidth - 4).truncated);
    EXPECT_FALSE(laidOutAt(hello + QChar(0x2026), 1000).truncated); // an ellipsis of its own is no cut
}

// Too wide for its width, a text breaks its line at a blank, never inside a word that the next line holds whole,
// blanks before the first word included. Blanks at its end count in the text's width, up to the width it is given.
TEST(TextWrapping, LinesBreakAtBlanksAndEndingBlanksCount)
{
    const auto laidOutAt = [](const QString &text, std::optional<double> width) {
        Harness h(Text(text).font(Font::system(32)).frame({.width = width}), Size(2000, 400));
        return layoutOf(h);
    };
    const QString blanks(16, u' ');
    const double sunday = laidOutAt(QStringLiteral("Sunday"), std::nullopt).size.width();
    const double blanksWidth = laidOutAt(blanks, std::nullopt).size.width();
    ASSERT_GT(blanksWidth, sunday);
    const double width = blanksWidth + sunday / 2; // the blanks and half the word

    struct Case {
        QString text;
        std::vector<QString> lines;
        double size; // the text's width
    };
    const Case cases[] = {
        {blanks + QStringLiteral("Sunday"), {blanks, QStringLiteral("Sunday")}, sunday},
        {QStringLiteral("Friday") + blanks, {QStringLiteral("Friday") + blanks}, width},
        {QStringLiteral("Sunday Sunday"), {QStringLiteral("Sunday "), QStringLiteral("Sunday")}, sunday},
    };
    for (const Case &c : cases) {
        const StyledTextLayout l = laidOutAt(c.text, width);
        const QTextLayout &lines = *l.layers.front().second;
        ASSERT_EQ(lines.lineCount(), int(c.lines.size())) << c.text.toStdString();
        for (int i = 0; i < lines.lineCount(); ++i)
            EXPECT_EQ(lines.text().mid(lines.lineAt(i).textStart(), lines.lineAt(i).textLength()).remove(QChar(0x200B)).toStdString(),
                      c.lines[std::size_t(i)].toStdString())
                << c.text.toStdString() << " line " << i;
        EXPECT_NEAR(l.size.width(), c.size, 1) << c.text.toStdString();
    }
    // Blanks where a line wraps do not count; a word wider than the whole line still breaks where the line is full.
    EXPECT_GT(laidOutAt(QStringLiteral("Sunday"), sunday / 2).lineCount, 1);
}

// A text too wide shrinks down to its minimum scale factor, then truncates.
TEST(TextModifiers, MinimumScaleFactor)
{
    const auto laidOutAt = [](double factor, double width) {
        Harness h(Text("Hello").lineLimit(1).font(Font::largeTitle).minimumScaleFactor(factor).frame({.width = width}));
        return layoutOf(h);
    };
    const double ideal = laidOutAt(1, 1000).size.width();
    const StyledTextLayout half = laidOutAt(0.01, ideal / 2);
    EXPECT_NEAR(half.scale, 0.5, 0.03);
    EXPECT_EQ(half.text, "Hello");
    const StyledTextLayout limited = laidOutAt(0.6, ideal / 2);
    EXPECT_DOUBLE_EQ(limited.scale, 0.6);
    EXPECT_TRUE(limited.text.endsWith(QChar(0x2026)));
    const StyledTextLayout never = laidOutAt(1, ideal / 2);
    EXPECT_EQ(never.scale, 1);
    EXPECT_TRUE(never.text.endsWith(QChar(0x2026)));
    // Nothing to show in: no NaN, nothing drawn past the frame.
    const StyledTextLayout none = laidOutAt(0.01, 0);
    EXPECT_FALSE(std::isnan(none.size.width()));
}

TEST(TextModifiers, TighteningComesBeforeTruncation)
{
    const auto laidOut = [](bool tighten, double width) {
        Harness h(Text("Hello").lineLimit(1).frame({.width = width}).allowsTightening(tighten).font(Font::largeTitle));
        return layoutOf(h);
    };
    const double ideal = laidOut(false, 1000).size.width();
    EXPECT_EQ(laidOut(true, ideal - 3).text, "Hello");
    EXPECT_NE(laidOut(false, ideal - 3).text, "Hello");
}

TEST(TextModifiers, TextCaseChangesWhatIsDrawnOnly)
{
    Harness upper(Text("Type something").textCase(TextCase::uppercase));
    Harness lower(Text("Type Something").textCase(TextCase::lowercase));
    EXPECT_EQ(layoutOf(upper).text, "TYPE SOMETHING");
    EXPECT_EQ(layoutOf(lower).text, "type something");
}

// The bars of an HStack aligned by text baselines meet the first and last baselines of a three-line text.
TEST(TextBaselines, StackAlignsFirstAndLastBaselines)
{
    const auto barOffset = [](VerticalAlignment alignment) {
        Harness h(HStack({.alignment = alignment}, {Color::red.frame({.width = 50, .height = 2}),
                                                    Text("Align #1\nAlign #2\nAlign #3").fixedSize(false, true).font(Font::largeTitle)}));
        return h.frameInRoot("frame").y() - h.frameInRoot("Text").y();
    };
    Harness text(Text("Align #1\nAlign #2\nAlign #3").font(Font::largeTitle));
    const StyledTextLayout &l = layoutOf(text);
    EXPECT_EQ(l.size.height(), 96);
    EXPECT_EQ(l.lastBaseline - l.firstBaseline, 64);
    EXPECT_DOUBLE_EQ(barOffset(VerticalAlignment::firstTextBaseline), l.firstBaseline - 2);
    EXPECT_DOUBLE_EQ(barOffset(VerticalAlignment::lastTextBaseline), l.lastBaseline - 2);
}

// Texts of the same characters share their layout only where their styles and proposals are alike too.
TEST(TextRuns, LikeCharactersInOtherStylesAreLaidOutApart)
{
    Harness h(VStack({Text("Hello"), Text("Hello").font(Font::title), Text("Hello").bold(), Text("Hello"),
                      Text("Hello").frame({.width = 20}), Text("Hello").foregroundColor(Color::red)}));
    const double plain = layoutOf(h, 0).size.width();
    EXPECT_GT(layoutOf(h, 1).size.width(), plain);
    EXPECT_GT(layoutOf(h, 2).size.width(), plain);
    EXPECT_EQ(layoutOf(h, 3).size.width(), plain);
    EXPECT_GT(layoutOf(h, 4).lineCount, 1);
    EXPECT_EQ(drawnFormats(*layoutOf(h, 5).layers.front().second).front().format.foreground().color(),
              Color::red.resolve(ColorScheme::light));
    EXPECT_EQ(drawnFormats(*layoutOf(h, 0).layers.front().second).front().format.foreground().style(), Qt::NoBrush);
}

namespace {

bool isBlue(const QImage &image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.alpha() > 128 && c.blue() > 160 && c.red() < 120;
}

// The rectangle of the pixels a picture draws in strong blue.
QRect blueInk(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isBlue(image, x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

// A symbol among the characters has the shape the symbol's image draws at the same font, not a glyph of the
// icon font: the same ink, pixel for pixel but for the edges' antialiasing.
TEST(TextRuns, ASymbolInTheLineHasTheShapeOfItsImage)
{
    for (const char *name : {"paperplane.fill", "tray.fill", "info.circle.fill", "star"}) {
        const Font font = Font::system(40);
        const QImage inLine = renderView(Text(Image::systemName(name)).foregroundColor(Color::blue).font(font), Size(120, 120));
        const QImage alone = renderView(Image::systemName(name).foregroundColor(Color::blue).font(font), Size(120, 120));
        const QRect a = blueInk(inLine), b = blueInk(alone);
        ASSERT_FALSE(a.isEmpty()) << name;
        ASSERT_FALSE(b.isEmpty()) << name;
        EXPECT_NEAR(a.width(), b.width(), 1) << name;
        EXPECT_NEAR(a.height(), b.height(), 1) << name;
        int differing = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
                differing += isBlue(inLine, a.left() + x, a.top() + y) != isBlue(alone, b.left() + x, b.top() + y);
            }
        EXPECT_LT(differing, (a.width() + a.height()) * 2) << name;
        // Its place in the line is as wide as the image.
        suitest::Harness h(HStack({Text(Image::systemName(name)).font(font), Image::systemName(name).font(font)}));
        EXPECT_NEAR(h.frameInRoot("Text").width(), h.frameInRoot("Image").width(), 1) << name;
    }
}

// A symbol in running text stands where a Mac sets it: centred on the middle of the capitals around it, its
// foot a little below the baseline, at every size.
TEST(TextRuns, ASymbolInTheLineIsCentredOnTheCapitals)
{
    for (const double size : {13.0, 26.0, 40.0}) {
        const View line =
            HStack({(Text("HH ").foregroundColor(Color::black) + Text(Image::systemName("info.circle.fill")).foregroundColor(Color::blue))
                        .font(Font::system(size))});
        const QImage image = renderView(line.frame({.width = 300, .height = 120}), Size(300, 120));
        // The rows the capitals' ink covers (dark pixels) and the rows the symbol's covers (blue ones).
        int capsTop = image.height(), capsBottom = -1, symbolTop = image.height(), symbolBottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() < 200)
                    continue;
                if (c.blue() > 200 && c.red() < 80) {
                    symbolTop = std::min(symbolTop, y);
                    symbolBottom = std::max(symbolBottom, y);
                } else if (c.red() < 60 && c.green() < 60 && c.blue() < 60) {
                    capsTop = std::min(capsTop, y);
                    capsBottom = std::max(capsBottom, y);
                }
            }
        ASSERT_GE(capsBottom, 0) << size;
        ASSERT_GE(symbolBottom, 0) << size;
        const double capsMiddle = (capsTop + capsBottom) / 2.0, symbolMiddle = (symbolTop + symbolBottom) / 2.0;
        EXPECT_NEAR(symbolMiddle, capsMiddle, std::max(1.5, 0.06 * size)) << size;
        EXPECT_GT(symbolBottom, capsBottom) << size; // its foot below the baseline
        EXPECT_LT(symbolTop, capsTop) << size; // and its top above the capitals
    }
}
