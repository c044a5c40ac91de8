// Text examples: the modifiers that fit text to its space, text case and monospaced characters, line limits
// and spacing, dates and timers, date pickers, the text editor playground and selectable text, read and
// driven as a person would.
#include "ExampleHarness.h"

#include "Sui/controls/ControlDrawing.h"
#include "Sui/presentation/Presenter.h"
#include "Sui/text/StyledTextLayout.h"

#include <QClipboard>
#include <QDateTimeEdit>
#include <QFontInfo>
#include <QApplication>
#include <QGuiApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

using namespace sui;

namespace vivantry {

namespace {

QString plain(QString text) { return text.replace(QChar(0x202F), u' ').replace(QChar(0x00A0), u' '); }

QStringList drawnPlainTexts(ExampleHarness &h)
{
    QStringList texts = h.texts();
    for (QString &text : texts)
        text = plain(text);
    return texts;
}

// Drags the n-th slider's knob from its value to the far end of its track (or the near one).
void dragSliderToEnd(ExampleHarness &h, std::size_t index, bool upper)
{
    const Rect slider = inRoot(h.all("Slider").at(index));
    const double y = slider.center().y();
    h.press(Point(slider.center().x(), y));
    h.move(Point(upper ? slider.right() + 200 : slider.left() - 200, y));
    h.release(Point(upper ? slider.right() + 200 : slider.left() - 200, y));
}

const StyledTextLayout *layoutOfText(ExampleHarness &h, const QString &startingWith)
{
    for (Node *n : h.all("Text"))
        if (const StyledTextLayout *laid = placedTextLayout(*n); laid && laid->text.startsWith(startingWith))
            return laid;
    return nullptr;
}

// How one word of an example's texts is drawn: the format of the layer that shows it (the layer of its
// baseline offset), the lines drawn under or through it, and whether it is a link.
struct DrawnWord {
    QFont font;
    QBrush foreground; // none: the text's foreground colour
    double baselineOffset = 0;
    std::vector<TextDecoration> lines;
    double baseline = 0;
    bool link = false;
};

std::optional<DrawnWord> drawnWord(ExampleHarness &h, const QString &word)
{
    h.graph.render();
    std::vector<const StyledTextLayout *> laidOut;
    for (Node *n : h.all("Text"))
        if (const StyledTextLayout *laid = placedTextLayout(*n))
            laidOut.push_back(laid);
    // A text that is the word itself before one that holds it ("bold" before "semibold").
    std::stable_sort(laidOut.begin(), laidOut.end(), [&word](auto *a, auto *b) { return a->text == word && b->text != word; });
    for (const StyledTextLayout *laid : laidOut) {
        const int at = int(laid->text.indexOf(word));
        if (at < 0)
            continue;
        for (const auto &[offset, layout] : laid->layers)
            for (const QTextLayout::FormatRange &range : drawnFormats(*layout)) {
                const QBrush brush = range.format.foreground();
                if (at < range.start || at >= range.start + range.length || (brush.style() != Qt::NoBrush && brush.color().alpha() == 0))
                    continue;
                DrawnWord drawn{range.format.font(), brush, offset, {}, laid->firstBaseline, false};
                const QTextLine line = layout->lineForTextPosition(at);
                const double middle = (line.cursorToX(at) + line.cursorToX(at + int(word.size()))) / 2;
                for (const TextDecoration &d : laid->decorations)
                    if (std::min(d.line.x1(), d.line.x2()) < middle && middle < std::max(d.line.x1(), d.line.x2()))
                        drawn.lines.push_back(d);
                for (const TextLinkArea &area : laid->links)
                    drawn.link = drawn.link || (area.rect.left() < middle && middle < area.rect.right());
                return drawn;
            }
    }
    return std::nullopt;
}

} // namespace

// Each adjusting example's label at first and at the slider's ends, and the lines its text shows.
TEST(TextExamples, AdjustingExamplesLabelTheirValues)
{
    struct Case {
        const char *id;
        QString first, atZero, atTop;
    } cases[] = {
        {"view-adjusting-text1", "Text Width = 150", "Text Width = 0", "Text Width = 200"},
        {"view-adjusting-text3", ".lineLimit(3)", ".lineLimit(0)", ".lineLimit(14)"},
        {"view-adjusting-text4", ".lineSpacing(3.000000)", ".lineSpacing(0.000000)", ".lineSpacing(10.000000)"},
        {"view-adjusting-text5", "width = 100.000000", "width = 0.000000", "width = 200.000000"},
    };
    for (const Case &c : cases) {
        ExampleHarness h(c.id, Size(600, 500));
        EXPECT_TRUE(drawnPlainTexts(h).contains(c.first)) << c.id;
        dragSliderToEnd(h, 0, false);
        EXPECT_TRUE(drawnPlainTexts(h).contains(c.atZero)) << c.id;
        dragSliderToEnd(h, 0, true);
        EXPECT_TRUE(drawnPlainTexts(h).contains(c.atTop)) << c.id;
    }
    ExampleHarness lines("view-adjusting-text3", Size(600, 500));
    ASSERT_TRUE(layoutOfText(lines, "   1:"));
    EXPECT_EQ(layoutOfText(lines, "   1:")->lineCount, 3);
    dragSliderToEnd(lines, 0, true);
    EXPECT_EQ(layoutOfText(lines, "   1:")->lineCount, 9);
}

// The typed text in lower and upper case; the monospaced rows print one width for every character.
TEST(TextExamples, CaseAndMonospacedCharacters)
{
    ExampleHarness typed("view-adjusting-text-textCase", Size(260, 200));
    EXPECT_TRUE(drawnPlainTexts(typed).contains("type something here"));
    EXPECT_TRUE(drawnPlainTexts(typed).contains("TYPE SOMETHING HERE"));

    ExampleHarness verse("EV_11_0_TextCase", Size(600, 260));
    EXPECT_TRUE(drawnPlainTexts(verse).contains("presentiment is that long shadow on the lawn"));
    EXPECT_TRUE(drawnPlainTexts(verse).contains("THE POET"));

    for (const auto &[id, count] :
         {std::pair{"EV_12_0_View_Adjusting_monospacedDigits", 12}, std::pair{"EV_13_0_View_Adjusting_monospaced", 9}}) {
        ExampleHarness h(id, Size(600, 220));
        h.graph.render();
        QStringList widths; // the labels hung below the cells, moved by their offsets
        for (Node *label : h.all("offset"))
            for (Node *n = label; n; n = n->children().empty() ? nullptr : n->children().front().get())
                if (const StyledTextLayout *laid = placedTextLayout(*n))
                    widths << laid->text;
        ASSERT_EQ(widths.size(), 2 * count) << id;
        const QStringList monospaced = widths.mid(count);
        EXPECT_EQ(QSet<QString>(monospaced.begin(), monospaced.end()).size(), 1) << id;
    }
}

// Placeholders at first and after the controls: the closed range never turns backwards, the border switch
// keeps the value, the slider ends give their values.
TEST(TextExamples, PlaygroundSnippetsFollowTheirControls)
{
    ExampleHarness range("EV_10_15_View_Adjusting_lineLimit1", Size(600, 300));
    EXPECT_TRUE(range.snippet().contains(".lineLimit(3...7)"));
    dragSliderToEnd(range, 0, true);
    EXPECT_TRUE(range.snippet().contains(".lineLimit(7...7)"));
    dragSliderToEnd(range, 1, false);
    EXPECT_TRUE(range.snippet().contains(".lineLimit(7...7)"));

    for (const auto &[id, key] : {std::pair{"Text-kerning", "kerning"}, std::pair{"Text-tracking", "tracking"}}) {
        ExampleHarness h(id, Size(600, 300));
        EXPECT_TRUE(h.snippet().contains(QString(".%1(0.00)").arg(key))) << id;
        h.click(inRoot(h.all("Toggle").front()).center());
        EXPECT_TRUE(h.snippet().contains(QString(".%1(0.00)").arg(key))) << id;
        dragSliderToEnd(h, 0, false);
        EXPECT_TRUE(h.snippet().contains(QString(".%1(-60.00)").arg(key))) << id;
    }
    ExampleHarness baseline("Text-baselineOffset", Size(600, 300));
    EXPECT_TRUE(baseline.snippet().contains("12.00"));
    dragSliderToEnd(baseline, 0, true);
    EXPECT_TRUE(baseline.snippet().contains("60.00"));

    ExampleHarness editor("TextEditor1", Size(900, 400));
    for (const char *value : {"Menlo", "10.0", "leading", "350.0", "200.0", "1.000"})
        EXPECT_TRUE(editor.snippet().contains(value)) << value;
    dragSliderToEnd(editor, 1, false);
    EXPECT_TRUE(editor.snippet().contains("width: 0.0"));
    EXPECT_TRUE(drawnPlainTexts(editor).contains("Width (0)"));

    // The snippet gives the colour the editor draws with in the appearance it is shown in.
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const std::unique_ptr<ExampleDriver> shown = ExampleDriver::open(QStringLiteral("TextEditor1"), QSize(900, 400));
        shown->exampleHost().appearance.setDark(scheme == ColorScheme::dark);
        shown->settle();
        const QColor purple = Color::purple.resolve(scheme);
        for (const double component : {purple.redF(), purple.greenF(), purple.blueF()})
            EXPECT_TRUE(shown->snippet().contains(QString::asprintf("%.3f", component))) << component;
    }
}

// The line spacing set for the stack reaches the right text whole and the left one capped at 15.
TEST(TextExamples, LineSpacingIsCappedForOneText)
{
    ExampleHarness h("view-env-set3", Size(600, 300));
    std::vector<double> heights;
    for (Node *n : h.all("Text"))
        heights.push_back(placedTextLayout(*n)->size.height());
    ASSERT_EQ(heights.size(), 2u);
    EXPECT_DOUBLE_EQ(heights[1] - heights[0], 2 * (25 - 15));
    dragSliderToEnd(h, 0, false);
    std::vector<double> after;
    for (Node *n : h.all("Text"))
        after.push_back(placedTextLayout(*n)->size.height());
    EXPECT_DOUBLE_EQ(after[0], after[1]);
}

// The harness starts the clock at 2026-01-05 09:41:00 UTC: the relative and timer lines count on, the
// count-down timers stop with a minute left, and Resume restarts the count-up only after its pause.
TEST(TextExamples, DateAndTimerTexts)
{
    ExampleHarness styles("EV_11_0_Text3", Size(600, 260));
    styles.at(5);
    const QStringList lines = drawnPlainTexts(styles);
    EXPECT_TRUE(lines.contains("Relative: 5 seconds"));
    EXPECT_TRUE(lines.contains("Offset: -5 seconds"));
    EXPECT_TRUE(lines.contains("Timer: 0:05"));

    ExampleHarness countDown("EV_13_0_Text11a", Size(600, 200));
    EXPECT_TRUE(drawnPlainTexts(countDown).contains("60:30"));
    EXPECT_TRUE(drawnPlainTexts(countDown).contains("1:00:30"));
    countDown.at(4000);
    EXPECT_TRUE(drawnPlainTexts(countDown).contains("1:00"));
    countDown.click(inRoot(countDown.all("Button").front()).center());
    EXPECT_TRUE(drawnPlainTexts(countDown).contains("1:00:30"));

    ExampleHarness countUp("EV_13_0_Text11b", Size(600, 200));
    const Point resume = inRoot(countUp.all("Button").front()).center();
    countUp.at(10);
    countUp.click(resume);
    countUp.at(20);
    EXPECT_TRUE(drawnPlainTexts(countUp).contains("0:15"));
    countUp.click(resume);
    EXPECT_TRUE(drawnPlainTexts(countUp).contains("0:20"));
}

// A date picker shows the date of its text; a change made in its field is written to the text at once.
TEST(TextExamples, DatePickersWriteTheirSelection)
{
    for (const char *id : {"DefaultDatePickerStyle", "FieldDatePickerStyle", "StepperFieldDatePickerStyle", "CompactDatePickerStyle",
                           "GraphicalDatePickerStyle"}) {
        ExampleHarness h(id, Size(600, 340));
        EXPECT_TRUE(drawnPlainTexts(h).contains("2026-01-05 09:41:00 +0000")) << id;
        QList<QDateTimeEdit *> edits = h.driver->host().findChildren<QDateTimeEdit *>();
        if (edits.isEmpty()) {
            // The compact style's fields are Sui's own: the day is clicked and stepped with the arrow key.
            h.activate();
            QRectF day;
            for (const DisplayItem &item : h.graph.render().items)
                if (item.kind == DisplayItem::Kind::text && item.textLayout->text() == QStringLiteral("5"))
                    day = item.rect;
            ASSERT_FALSE(day.isEmpty()) << id;
            h.click(day.center());
            h.key(QStringLiteral("Up"));
        } else {
            edits.front()->setDateTime(edits.front()->dateTime().addDays(1));
        }
        h.update();
        EXPECT_TRUE(drawnPlainTexts(h).contains("2026-01-06 09:41:00 +0000")) << id;
    }
}

// A drag over the selectable sentence and Control-C copy its first characters; the heading of the book
// numbers and the other sentence take no selection.
TEST(TextExamples, SelectableTextCopies)
{
    for (const auto &[id, selectable] :
         {std::pair{"EV_12_0_EnabledTextSelectability", true}, std::pair{"EV_12_0_DisabledTextSelectability", false},
          std::pair{"EV_12_0_ViewTextSelection", false}}) {
        QGuiApplication::clipboard()->setText("before");
        ExampleHarness h(id, Size(400, 200));
        h.graph.render();
        const Rect text = inRoot(h.all("Text").front());
        h.drag(Point(text.left() + 1, text.center().y()), Point(text.right() - 1, text.center().y()));
        h.graph.render();
        h.key("Ctrl+C");
        EXPECT_EQ(QGuiApplication::clipboard()->text() != "before", selectable) << id;
    }
    ExampleHarness books("EV_12_0_ViewTextSelection", Size(400, 200));
    books.graph.render();
    const Rect number = inRoot(books.all("Text").at(1));
    books.drag(Point(number.left() + 1, number.center().y()), Point(number.right() - 1, number.center().y()));
    books.graph.render();
    books.key("Ctrl+C");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "9788488333018");
}

// A click that puts the caret in a text field rings the field, as on a Mac; in a text editor (a Mac's text
// view in its scroll view) it rings nothing.
TEST(TextExamples, AClickRingsATextFieldButNotATextEditor)
{
    struct Case {
        const char *identifier;
        const char *field;
        bool ringed;
    };
    for (const Case c : {Case{"TextEditor1", "TextEditor", false}, Case{"EV_12_0_TextField14", "TextField", true}}) {
        ExampleHarness h(c.identifier, Size(815, 535));
        h.activate();
        h.driver->settle(); // the snippet beside the editor takes its place
        const Rect field = inRoot(h.all(c.field).front());
        const QImage before = h.picture(Size(815, 535));
        h.click(field.center());
        ASSERT_TRUE(QApplication::focusWidget() && h.driver->host().isAncestorOf(QApplication::focusWidget())) << c.identifier;
        const QImage after = h.picture(Size(815, 535));
        // The band a ring takes around the field.
        int changed = 0;
        for (int x = int(field.left()) - 3; x <= int(field.right()) + 2; ++x)
            for (const int y : {int(field.top()) - 2, int(field.bottom()) + 1})
                changed += before.pixel(x, y) != after.pixel(x, y);
        EXPECT_EQ(changed > 0, c.ringed) << c.identifier;
    }
}

// A text editor whose text runs past its bottom shows a scroller, as a Mac's: a knob with no arrow buttons.
TEST(TextExamples, ATextEditorsScrollerHasNoArrows)
{
    ExampleHarness h("TextEditor1", Size(815, 535));
    h.activate();
    h.driver->settle();
    h.click(inRoot(h.all("TextEditor").front()).center());
    h.type(QString("line\n").repeated(30));
    const QList<QScrollBar *> bars = h.driver->host().findChildren<QScrollBar *>();
    const auto shown = std::find_if(bars.begin(), bars.end(), [](QScrollBar *bar) {
        return bar->isVisible() && bar->orientation() == Qt::Vertical && bar->maximum() > 0;
    });
    ASSERT_NE(shown, bars.end());
    QScrollBar *bar = *shown;
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->minimum(); // scrolled to the top
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    for (const QStyle::SubControl arrow : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine})
        EXPECT_TRUE(bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar).isEmpty());
    const QRect knob = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    EXPECT_EQ(knob.top(), 2); // 2 points from the top of the bar, with no arrow above it
    EXPECT_GT(knob.height(), 20);
}

// A right click on selectable text offers the text's own menu, whose Copy copies the selection; a right click
// on a word outside the selection selects that word first, as a Mac's text view does. Text that cannot be
// selected offers none.
TEST(TextExamples, RightClickOnSelectableTextOffersCopy)
{
    const auto presenter = std::make_shared<RecordingPresenter>();
    QGuiApplication::clipboard()->setText("before");
    ExampleHarness books("EV_12_0_ViewTextSelection", Size(815, 100), presentingTo(presenter));
    books.graph.render();
    const Rect first = inRoot(books.all("Text").at(1));
    books.drag(Point(first.left() + 1, first.center().y()), Point(first.right() - 1, first.center().y()));
    books.driver->click(first.center(), {.button = Qt::RightButton});
    ASSERT_EQ(presenter->menus().size(), 1u);
    EXPECT_TRUE(presenter->chooseMenuItem("Copy"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "9788488333018");

    books.driver->click(inRoot(books.all("Text").at(2)).center(), {.button = Qt::RightButton});
    ASSERT_EQ(presenter->menus().size(), 2u);
    EXPECT_TRUE(presenter->chooseMenuItem("Copy"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "054792822X");

    books.driver->click(inRoot(books.all("Text").at(0)).center(), {.button = Qt::RightButton}); // the heading
    EXPECT_EQ(presenter->menus().size(), 2u);
}

// The stack's kerning or tracking goes to "Athos" and "Aramis" (eleven characters); " Porthos " keeps its 0.
TEST(TextExamples, KerningAndTrackingFromTheSliderSkipTheSegmentWithItsOwn)
{
    for (const char *id : {"EV_13_0_View_Text_kerning", "EV_13_0_View_Text_tracking"}) {
        ExampleHarness h(id, Size(600, 160));
        const auto width = [&h] { return h.all("Text").front()->frame().width(); };
        const double plain = width();
        const Rect track = ExampleHarness::presentedInRoot(h.all("Slider").front());
        h.drag(track.center(), Point(track.right() + 20, track.center().y())); // to 5
        EXPECT_NEAR(width() - plain, 55, 1) << id;
        h.drag(Point(track.right() - 8, track.center().y()), Point(track.left() - 20, track.center().y())); // to -5
        EXPECT_NEAR(plain - width(), 55, 1) << id;
    }
}

// With the toggle on the whole example runs right to left: the checkbox stands right of its label and the
// first "123" is drawn mirrored, the second as it is; off again, both read left to right.
TEST(TextExamples, FlippingTheLayoutDirectionMirrorsTheExample)
{
    ExampleHarness h("view-adjusting-text2", Size(600, 260));
    const auto checkboxPart = [&h] {
        for (const DisplayItem &item : h.graph.render().items)
            if (const auto *part = dynamic_cast<const ControlDrawing *>(item.drawing.get());
                part && part->part == ControlDrawing::Part::checkbox)
                return item.rect.adjusted(3, 3, -3, -3); // drawn with room for its focus ring
        return QRectF();
    };
    const auto label = [&h] { return inRoot(h.all("Text").at(2)); };
    const auto mirrored = [&h](std::size_t i) { return h.all("Text").at(i)->transformToRoot().m11() < 0; };
    EXPECT_LT(checkboxPart().right(), label().left());
    EXPECT_FALSE(mirrored(0));

    h.click(checkboxPart().center());
    EXPECT_GT(checkboxPart().left(), label().right());
    EXPECT_TRUE(mirrored(0));
    EXPECT_FALSE(mirrored(1));
    EXPECT_EQ(plain(h.texts().join('|')), "123|123|Flip Layout Direction");

    h.click(checkboxPart().center());
    EXPECT_LT(checkboxPart().right(), label().left());
    EXPECT_FALSE(mirrored(0));
}

// Each styled word as its example draws it: a segment's own style wins over the one its stack passes down,
// and the modifiers on the plain examples' words reach those words only.
TEST(TextExamples, StyledWordsShowTheirStyles)
{
    struct Line {
        bool under;
        Qt::PenStyle style;
        QColor color;
    };
    struct Case {
        const char *id;
        const char *word;
        std::optional<int> weight = {};
        std::optional<bool> italic = {};
        std::optional<double> baselineOffset = {};
        std::optional<QColor> color = {};
        std::optional<int> pixelSize = {};
        std::optional<Line> line = {};
        bool noLine = false;
        bool monospaced = false;
        bool link = false;
        const char *face = nullptr; // a word of the face's family name
    };
    const QColor primary = Color::primary.resolve(ColorScheme::light);
    const QColor red = Color::red.resolve(ColorScheme::light), green = Color::green.resolve(ColorScheme::light);
    const QColor blue = Color::blue.resolve(ColorScheme::light);
    const Case cases[] = {
        {.id = "EV_13_0_View_Text_bold", .word = "Hello", .weight = QFont::Normal},
        {.id = "EV_13_0_View_Text_bold", .word = "World", .weight = QFont::Bold},
        {.id = "EV_13_0_View_Text_italic", .word = "Hello", .italic = false},
        {.id = "EV_13_0_View_Text_italic", .word = "World", .italic = true},
        {.id = "EV_13_0_View_Text_baselineOffset", .word = "Athos", .baselineOffset = -10},
        {.id = "EV_13_0_View_Text_baselineOffset", .word = "Porthos", .baselineOffset = 0},
        {.id = "EV_13_0_View_Text_baselineOffset", .word = "Aramis", .baselineOffset = -10},
        {.id = "EV_13_0_View_Text_fontWeight", .word = "Athos", .weight = QFont::ExtraBold},
        {.id = "EV_13_0_View_Text_fontWeight", .word = "Porthos", .weight = QFont::Thin},
        {.id = "EV_13_0_View_Text_fontWeight", .word = "Aramis", .weight = QFont::ExtraBold},
        {.id = "EV_13_0_View_Text_strikethrough", .word = "Hello", .pixelSize = 50, .line = Line{false, Qt::SolidLine, green}},
        {.id = "EV_13_0_View_Text_strikethrough", .word = "World", .pixelSize = 50, .line = Line{false, Qt::DashLine, red}},
        {.id = "EV_13_0_View_Text_underline", .word = "Hello", .pixelSize = 50, .line = Line{true, Qt::SolidLine, green}},
        {.id = "EV_13_0_View_Text_underline", .word = "World", .pixelSize = 50, .line = Line{true, Qt::DashLine, red}},
        {.id = "Text-bold", .word = "Normal", .weight = QFont::Normal, .pixelSize = 26},
        {.id = "Text-bold", .word = "Bold", .weight = QFont::Bold, .pixelSize = 26},
        {.id = "Text-italic", .word = "Normal", .italic = false, .pixelSize = 22},
        {.id = "Text-italic", .word = "Italic", .italic = true, .pixelSize = 22},
        {.id = "Text-underline", .word = "Normal", .noLine = true},
        {.id = "Text-underline", .word = "Custom", .pixelSize = 22, .line = Line{true, Qt::SolidLine, blue}},
        {.id = "Text-underline", .word = "Default", .line = Line{true, Qt::SolidLine, primary}},
        {.id = "Text-strikethrough", .word = "Normal", .noLine = true},
        {.id = "Text-strikethrough", .word = "Custom", .pixelSize = 22, .line = Line{false, Qt::SolidLine, red}},
        {.id = "Text-strikethrough", .word = "Default", .line = Line{false, Qt::SolidLine, primary}},
        {.id = "Text-foregroundColor", .word = "Red", .color = red, .pixelSize = 26},
        {.id = "Text-foregroundColor", .word = "Green", .color = green},
        {.id = "Text-foregroundColor", .word = "Blue", .color = blue},
        {.id = "EV_13_0_Text_strikethrough2",
         .word = "Hello",
         .color = Color::gray.resolve(ColorScheme::light),
         .pixelSize = 26,
         .line = Line{false, Qt::DashLine, red}},
        {.id = "EV_13_0_Text_underline2", .word = "World!", .pixelSize = 26, .line = Line{true, Qt::DashLine, red}},
        {.id = "EV_13_0_Text_fontDesign", .word = "Monospaced", .pixelSize = 26, .monospaced = true},
        {.id = "EV_13_0_Text_fontDesign", .word = "Serif", .pixelSize = 26, .face = "Serif"},
        {.id = "EV_13_0_Text_fontDesign", .word = "Default", .pixelSize = 26, .face = "Inter"},
        {.id = "EV_13_0_Text_fontDesign", .word = "Rounded", .pixelSize = 26, .face = "Quicksand"},
        {.id = "EV_12_0_Text1", .word = "AttributedString", .monospaced = true},
        {.id = "EV_12_0_Text1", .word = "this page", .color = QColor(0, 122, 255), .link = true},
        {.id = "EV_12_0_Text1", .word = "visit", .pixelSize = 13},
        {.id = "EV_11_0_Text5", .word = "Click", .pixelSize = 26},
        {.id = "EV_11_0_Text5", .word = "button", .pixelSize = 26},
    };
    for (const Case &c : cases) {
        ExampleHarness h(c.id, Size(600, 260));
        const std::optional<DrawnWord> w = drawnWord(h, c.word);
        ASSERT_TRUE(w) << c.id << " " << c.word;
        const QString what = QString("%1 %2").arg(c.id, c.word);
        if (c.weight) {
            EXPECT_EQ(w->font.weight(), *c.weight) << what.toStdString();
        }
        if (c.italic) {
            EXPECT_EQ(w->font.italic(), *c.italic) << what.toStdString();
        }
        if (c.baselineOffset) {
            EXPECT_EQ(w->baselineOffset, *c.baselineOffset) << what.toStdString();
        }
        if (c.color) {
            EXPECT_EQ(w->foreground.color(), *c.color) << what.toStdString();
        }
        if (c.pixelSize) {
            EXPECT_EQ(w->font.pixelSize(), *c.pixelSize) << what.toStdString();
        }
        if (c.noLine) {
            EXPECT_TRUE(w->lines.empty()) << what.toStdString();
        }
        if (c.line) {
            ASSERT_EQ(w->lines.size(), 1u) << what.toStdString();
            EXPECT_EQ(w->lines[0].line.y1() > w->baseline, c.line->under) << what.toStdString();
            EXPECT_EQ(w->lines[0].pen.style(), c.line->style) << what.toStdString();
            EXPECT_EQ(w->lines[0].pen.color(), c.line->color) << what.toStdString();
        }
        if (c.monospaced) {
            EXPECT_TRUE(QFontInfo(w->font).fixedPitch()) << what.toStdString();
        }
        EXPECT_EQ(w->link, c.link) << what.toStdString();
        if (c.face) {
            EXPECT_TRUE(QFontInfo(w->font).family().contains(c.face))
                << what.toStdString() << " " << QFontInfo(w->font).family().toStdString();
        }
    }
}

// The weights run from the lightest to the heaviest in the list's order; the flag examples switch their
// style with each click; the three sentences of the attributed-string example read alike, 10 points apart;
// in the sentence with a symbol only the symbol takes the accent colour.
TEST(TextExamples, WeightsFlagsSentencesAndSymbols)
{
    ExampleHarness weights("Text-fontWeight", Size(600, 400));
    int previous = 0;
    for (const char *name : {"ultraLight", "thin", "light", "regular", "medium", "semibold", "bold", "heavy", "black"}) {
        const std::optional<DrawnWord> w = drawnWord(weights, name);
        ASSERT_TRUE(w) << name;
        EXPECT_GT(w->font.weight(), previous) << name;
        previous = w->font.weight();
    }

    for (const auto &example : {std::pair{"EV_13_0_Text_bold2", true}, std::pair{"EV_13_0_Text_italic2", false}}) {
        const char *id = example.first;
        const bool bold = example.second;
        ExampleHarness h(id, Size(600, 200));
        const auto styled = [&h, bold] {
            const QFont font = drawnWord(h, "Hello World")->font;
            return bold ? font.weight() == QFont::Bold : font.italic();
        };
        EXPECT_FALSE(styled()) << id;
        for (bool expected : {true, false, true}) {
            h.click(inRoot(h.all("Text").front()).center());
            EXPECT_EQ(styled(), expected) << id;
        }
    }

    ExampleHarness sentences("EV_12_0_Text1", Size(600, 240));
    EXPECT_EQ(plain(sentences.texts().join('|')), QString("To learn more about AttributedString visit this page|").repeated(3).chopped(1));
    const std::vector<Node *> lines = sentences.all("Text");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_DOUBLE_EQ(inRoot(lines[1]).top() - inRoot(lines[0]).bottom(), 10);
    EXPECT_DOUBLE_EQ(inRoot(lines[2]).top() - inRoot(lines[1]).bottom(), 10);

    ExampleHarness symbol("EV_11_0_Text5", Size(600, 200));
    const StyledTextLayout *laid = placedTextLayout(*symbol.all("Text").front());
    ASSERT_TRUE(laid);
    // The words and the symbol's place in one layer, the place not drawn; the symbol in its own shape in the
    // accent colour, its middle above the baseline.
    ASSERT_EQ(laid->layers.size(), 1u);
    const QList<QTextLayout::FormatRange> formats = drawnFormats(*laid->layers.front().second);
    ASSERT_EQ(formats.size(), 3);
    EXPECT_EQ(formats[0].format.foreground().style(), Qt::NoBrush);
    EXPECT_EQ(formats[1].format.foreground().color(), QColor(Qt::transparent));
    EXPECT_EQ(formats[2].format.foreground().style(), Qt::NoBrush);
    ASSERT_EQ(laid->symbols.size(), 1u);
    EXPECT_EQ(laid->symbols.front().brush.color(), Color::accentColor.resolve(ColorScheme::light));
    EXPECT_LT(laid->symbols.front().path.boundingRect().center().y(), laid->firstBaseline);
}

// The alignment buttons stand the poem's short fourth line against the left edge, in the middle or against
// the right edge of the widest line; the truncation buttons move the ellipsis from the start to the middle
// and the end of the sentence.
TEST(TextExamples, AlignmentAndTruncationButtons)
{
    ExampleHarness poem("view-adjusting-text6", Size(600, 300));
    const auto fourthLineShare = [&poem] {
        const QTextLayout &layout = *layoutOfText(poem, "If I can stop")->layers.front().second;
        double widest = 0;
        for (int i = 0; i < layout.lineCount(); ++i)
            widest = std::max(widest, layout.lineAt(i).naturalTextWidth());
        return layout.lineAt(3).position().x() / (widest - layout.lineAt(3).naturalTextWidth());
    };
    const std::vector<Node *> alignments = poem.all("Button");
    ASSERT_EQ(alignments.size(), 3u);
    EXPECT_NEAR(fourthLineShare(), 0, 0.01);
    for (const auto &[button, share] : {std::pair{0, 0.0}, std::pair{1, 0.5}, std::pair{2, 1.0}}) {
        poem.click(inRoot(poem.all("Button").at(std::size_t(button))).center());
        EXPECT_NEAR(fourthLineShare(), share, 0.02) << button;
    }

    ExampleHarness sentence("view-adjusting-text7", Size(600, 300));
    const auto shown = [&sentence] { return layoutOfText(sentence, "")->text; };
    EXPECT_TRUE(shown().startsWith(QChar(0x2026))) << shown().toStdString();
    sentence.click(inRoot(sentence.all("Button").at(1)).center());
    EXPECT_TRUE(shown().startsWith("Th") && shown().endsWith("g.") && shown().contains(QChar(0x2026))) << shown().toStdString();
    sentence.click(inRoot(sentence.all("Button").at(2)).center());
    EXPECT_TRUE(shown().startsWith("This") && shown().endsWith(QChar(0x2026))) << shown().toStdString();
}

// The widths form: each row labelled with its width's value, its "Hello World" narrower from row to row.
TEST(TextExamples, FontWidthsNarrowRowByRow)
{
    ExampleHarness h("EV_13_0_Text_fontWidth", Size(600, 400));
    const QStringList texts = drawnPlainTexts(h);
    for (const char *label :
         {"Expanded (0.20)", "Standard (0.00)", "Condensed (-0.20)", "Compressed (-0.30)", "Custom (-0.40)", "Custom (-0.50)"})
        EXPECT_TRUE(texts.contains(label)) << label;
    std::vector<double> widths;
    for (Node *n : h.all("Text"))
        if (const StyledTextLayout *laid = placedTextLayout(*n); laid && laid->text == "Hello World")
            widths.push_back(inRoot(n).width());
    ASSERT_EQ(widths.size(), 6u);
    for (std::size_t i = 1; i < widths.size(); ++i)
        EXPECT_LT(widths[i], widths[i - 1]) << i;
    EXPECT_EQ(inRoot(h.all("Form").front()).width(), 500);
}

} // namespace vivantry
