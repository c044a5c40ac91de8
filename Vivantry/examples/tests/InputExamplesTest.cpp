// Text entry and data flow examples, typed into and clicked as a person would.
#include "ExampleHarness.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace sui;

namespace vivantry {

namespace {

QList<QLineEdit *> fields(ExampleHarness &h)
{
    h.graph.render();
    QList<QLineEdit *> found = h.driver->host().findChildren<QLineEdit *>();
    std::sort(found.begin(), found.end(), [](QLineEdit *a, QLineEdit *b) { return a->y() < b->y(); });
    return found;
}

// Clicks into the n-th line edit from the top, selects what it holds and types `text` over it.
void typeInto(ExampleHarness &h, int n, const QString &text)
{
    QLineEdit *field = fields(h).at(n);
    h.click(QRectF(field->geometry()).center());
    h.key("Ctrl+A");
    if (text.isEmpty())
        h.key("Backspace");
    else
        h.type(text);
}

} // namespace

TEST(InputExamples, TextFieldStylesShowTheTypedTextUnderTheField)
{
    const char *ids[] = {"EV_10_15_DefaultTextFieldStyle",           "EV_10_15_PlainTextFieldStyle",
                         "EV_10_15_RoundedBorderTextFieldStyle",     "EV_10_15_SquareBorderTextFieldStyle",
                         "EV_10_15_EnumAutomaticTextFieldStyle",     "EV_10_15_EnumPlainTextFieldStyle",
                         "EV_10_15_EnumRoundedBorderTextFieldStyle", "EV_10_15_EnumSquareBorderTextFieldStyle"};
    for (const char *id : ids) {
        ExampleHarness h(id, Size(600, 160));
        EXPECT_TRUE(h.texts().isEmpty()) << id;
        EXPECT_EQ(fields(h).at(0)->placeholderText(), "Type your name here");
        typeInto(h, 0, " ");
        EXPECT_EQ(h.texts(), QStringList{"value:  "}) << id; // a blank is not empty
        typeInto(h, 0, "Ada");
        EXPECT_EQ(h.texts(), QStringList{"value: Ada"}) << id;
        typeInto(h, 0, "");
        EXPECT_TRUE(h.texts().isEmpty()) << id;
    }
    // Each static member stands for its style type: the same layout.
    const std::pair<const char *, const char *> twins[] = {
        {"EV_10_15_DefaultTextFieldStyle", "EV_10_15_EnumAutomaticTextFieldStyle"},
        {"EV_10_15_PlainTextFieldStyle", "EV_10_15_EnumPlainTextFieldStyle"},
        {"EV_10_15_RoundedBorderTextFieldStyle", "EV_10_15_EnumRoundedBorderTextFieldStyle"},
        {"EV_10_15_SquareBorderTextFieldStyle", "EV_10_15_EnumSquareBorderTextFieldStyle"}};
    // The same layout under the root (whose line names the example's type).
    auto below = [](const char *id) { return ExampleHarness(id, Size(600, 160)).graph.layoutDump().section(u'\n', 1); };
    for (const auto &[named, member] : twins)
        EXPECT_EQ(below(named), below(member)) << member;
}

TEST(InputExamples, TextBindingFieldsCommitAndPrompt)
{
    {
        // The commit upper-cases the committed field only.
        ExampleHarness h("EV_12_0_TextField3", Size(600, 200));
        typeInto(h, 0, QStringLiteral("straße"));
        h.key("Return");
        typeInto(h, 1, QStringLiteral("lower"));
        EXPECT_EQ(fields(h).at(0)->text(), "STRASSE");
        EXPECT_EQ(fields(h).at(1)->text(), "lower");
        typeInto(h, 1, "");
        h.key("Return");
        EXPECT_EQ(fields(h).at(1)->text(), "");
    }
    {
        ExampleHarness h("EV_12_0_TextField1", Size(600, 200));
        typeInto(h, 0, QStringLiteral("straße"));
        h.key("Return");
        EXPECT_EQ(fields(h).at(0)->text(), QStringLiteral("straße"));
    }
    const struct {
        const char *id;
        const char *first, *second;
    } prompts[] = {{"EV_12_0_TextField6", "e.g., Ada", "e.g., Lovelace"},
                   {"EV_12_0_TextField20", "e.g., Ada", "e.g., Lovelace"},
                   {"EV_12_0_TextField29", "e.g., Ada", "e.g., Lovelace"},
                   {"EV_12_0_TextField1", "", ""}};
    for (const auto &p : prompts) {
        ExampleHarness h(p.id, Size(600, 200));
        EXPECT_EQ(fields(h).at(0)->placeholderText(), p.first) << p.id;
        EXPECT_EQ(fields(h).at(1)->placeholderText(), p.second) << p.id;
        // Labels in the form's column: "Firstname" and "Lastname" end before both fields.
        EXPECT_EQ(h.texts(), (QStringList{"Firstname", "Lastname"})) << p.id;
    }
    // The vertical field wraps the quotation over several lines in the 300-point form; the horizontal one
    // stays one line.
    ExampleHarness wrap("EV_13_0_TextField2", Size(600, 240));
    const std::vector<Node *> both = wrap.all("TextField");
    ASSERT_EQ(both.size(), 2u);
    EXPECT_GT(both[0]->frame().height(), 2 * 16);
    EXPECT_EQ(both[1]->frame().height(), 22);
    EXPECT_EQ(fields(wrap).size(), 1); // the horizontal one is a line edit
}

// At its marker's height a vertical field typed past the lines the form has room for scrolls inside them: no field
// leaves the card, the field under it stays where it was, the caret's line is the one shown last, and once left the
// field shows its first lines again.
TEST(InputExamples, AVerticalFieldScrollsInTheHeightItsMarkerLeaves)
{
    const std::pair<const char *, double> markers[] = {{"EV_13_0_TextField2", 80}, {"EV_13_0_TextField7", 64}, {"EV_13_0_TextField30", 64}};
    for (const auto &[id, height] : markers) {
        ExampleHarness h(id, Size(815, height));
        h.activate();
        const Rect below = ExampleHarness::presentedInRoot(h.all("TextField").at(1));
        auto *edit = h.driver->host().findChild<QTextEdit *>();
        ASSERT_TRUE(edit) << id;
        h.click(QRectF(edit->geometry()).center());
        h.key("Ctrl+End");
        h.type(QStringLiteral(" One more line of words, and another, and yet another to make it four lines or more than four."));
        h.graph.render();
        const std::vector<Node *> both = h.all("TextField");
        for (const Node *field : both) {
            const Rect frame = ExampleHarness::presentedInRoot(field);
            EXPECT_GE(frame.top(), 0) << id;
            EXPECT_LE(frame.bottom(), height) << id;
        }
        EXPECT_EQ(ExampleHarness::presentedInRoot(both.at(1)), below) << id;
        EXPECT_GE(edit->geometry().top(), 0) << id;
        EXPECT_LE(edit->geometry().bottom(), height) << id;
        EXPECT_GT(edit->verticalScrollBar()->value(), 0) << id;
        EXPECT_TRUE(edit->viewport()->rect().contains(edit->cursorRect())) << id;
        // Left with Tab, it shows its first lines again.
        h.key("Tab");
        EXPECT_EQ(edit->verticalScrollBar()->value(), 0) << id;
    }
}

TEST(InputExamples, ValueFieldsEchoWhatTheyParsed)
{
    const QString euro0 = FormatStyle::currency("EUR").format(0);
    const struct {
        const char *id;
        const char *start;
        const char *after;
        QString shown;
    } cases[] = {
        {"EV_12_0_TextField8", "Entered price: 0.000000", "Entered price: 12.500000", FormatStyle::currency("EUR").format(12.5)},
        {"EV_12_0_TextField22", "Entered price: 0.000000", "Entered price: 12.500000", FormatStyle::currency("EUR").format(12.5)},
        {"EV_12_0_TextField31", "Entered price: 0.000000", "Entered price: 12.500000", FormatStyle::currency("EUR").format(12.5)},
        {"EV_12_0_TextField9", "Entered price: nil", "Entered price: 12.5", FormatStyle::currency("EUR").format(12.5)},
        {"EV_12_0_TextField23", "Entered price: nil", "Entered price: 12.5", FormatStyle::currency("EUR").format(12.5)},
        {"EV_12_0_TextField32", "Entered price: nil", "Entered price: 12.5", FormatStyle::currency("EUR").format(12.5)},
        {"EV_12_0_TextField14", "Value: 0.0", "Value: 1234.5", NumberFormatter(NumberFormatter::Style::decimal).string(1234.5)},
        {"EV_12_0_TextField28", "Value: 0.0", "Value: 1234.5", NumberFormatter(NumberFormatter::Style::decimal).string(1234.5)},
        {"EV_12_0_TextField33", "Value: 0.0", "Value: 1234.5", NumberFormatter(NumberFormatter::Style::decimal).string(1234.5)},
    };
    for (const auto &c : cases) {
        ExampleHarness h(c.id, Size(600, 220));
        EXPECT_TRUE(h.texts().contains(c.start)) << c.id;
        const bool value = QString(c.id).endsWith("14") || QString(c.id).endsWith("28") || QString(c.id).endsWith("33");
        const bool optional = QString(c.after) == "Entered price: 12.5";
        EXPECT_EQ(fields(h).at(0)->text(), optional ? QString() : (value ? QString("0") : euro0)) << c.id;
        typeInto(h, 0, value ? "1234.5" : "12.5");
        EXPECT_TRUE(h.texts().contains(c.start)) << c.id; // nothing is written before the commit
        h.key("Return");
        EXPECT_TRUE(h.texts().contains(c.after)) << c.id;
        EXPECT_EQ(fields(h).at(0)->text(), c.shown) << c.id;
        // Text that is no number leaves the value as it was.
        typeInto(h, 0, "nan");
        h.key("Return");
        EXPECT_TRUE(h.texts().contains(c.after)) << c.id;
    }
}

TEST(InputExamples, RomanNumeralsAndByteCountsFollowTheField)
{
    const struct {
        const char *input;
        const char *roman;
        const char *bytes;
    } cases[] = {
        {"1972", "MCMLXXII", "2 KB"},
        {"3999", "MMMCMXCIX", "4 KB"},
        {"3888", "MMMDCCCLXXXVIII", "4 KB"},
        {"49", "XLIX", "49 bytes"},
        {"4000", "4000 too big", "4 KB"},
        {"0", "use positive numbers", "Zero KB"},
        {"-5", "use positive numbers", "-5 bytes"},
        {"+12", "XII", "12 bytes"},
        {"007", "VII", "7 bytes"},
        {"", "", "Zero KB"},
        {"12a", "12a is invalid", "Zero KB"},
        {" 12", " 12 is invalid", "Zero KB"},
        {"2.5", "2.5 is invalid", "2 bytes"},
        {"99999999999999999999", "99999999999999999999 is invalid", "100 EB"},
        {"inf", "inf is invalid", "Zero KB"},
        {"nan", "nan is invalid", "Zero KB"},
    };
    ExampleHarness h("EV_11_0_Text10", Size(600, 200));
    EXPECT_EQ(fields(h).at(0)->text(), "1972");
    for (const auto &c : cases) {
        typeInto(h, 0, c.input);
        const QStringList texts = h.texts();
        ASSERT_EQ(texts.size(), 2) << c.input;
        EXPECT_EQ(texts[0], QStringLiteral("Input as Roman Number = ") + c.roman) << c.input;
        EXPECT_EQ(texts[1], QStringLiteral("Input as Byte Count = ") + c.bytes) << c.input;
    }
    ExampleHarness euros("EV_12_0_Text6", Size(600, 100));
    EXPECT_EQ(euros.texts(), QStringList{FormatStyle::currency("EUR").format(100)});
}

TEST(DataFlowExamples, BindingsReachTheirStorage)
{
    ExampleHarness optional("Binding2", Size(600, 240));
    EXPECT_EQ(optional.texts(), (QStringList{"flag = nil", "Add On Toggle", "Add Off Toggle"}));
    optional.tap(1);
    EXPECT_EQ(optional.texts(), (QStringList{"flag = false", "My Toggle Switch"}));
    optional.tap(0);
    EXPECT_EQ(optional.texts().value(0), "flag = true");

    ExampleHarness checkbox("EV_10_15_Binding5", Size(600, 200));
    EXPECT_EQ(checkbox.texts().value(0), "flag = no");
    checkbox.tap(0);
    EXPECT_EQ(checkbox.texts().value(0), "flag = yes");

    // A row's toggle writes its light in the list; the other column's bulb follows.
    ExampleHarness lights("EV_10_15_BindingCollection", Size(600, 260));
    // The opacity a bulb is drawn with: the opacities in force around it, multiplied.
    auto bulbOpacity = [&](int light) {
        std::vector<double> inForce{1};
        for (const DisplayItem &item : lights.graph.render().items) {
            if (item.kind == DisplayItem::Kind::save)
                inForce.push_back(inForce.back());
            else if (item.kind == DisplayItem::Kind::restore && inForce.size() > 1)
                inForce.pop_back();
            else if (item.kind == DisplayItem::Kind::opacity)
                inForce.back() *= item.opacity;
            else if (item.kind == DisplayItem::Kind::text && item.textLayout->text() == QStringLiteral("💡") && light-- == 0)
                return inForce.back();
        }
        return -1.0;
    };
    EXPECT_EQ(bulbOpacity(0), 1.0);
    EXPECT_NEAR(bulbOpacity(1), 0.3, 1e-9);
    lights.tap(0); // Kitchen off
    lights.tap(1); // Bedroom on
    EXPECT_NEAR(bulbOpacity(0), 0.3, 1e-9);
    EXPECT_EQ(bulbOpacity(1), 1.0);
}

TEST(DataFlowExamples, PasswordRulesInOrder)
{
    const struct {
        QString typed;
        const char *message;
    } cases[] = {
        {"", "A passoword is required"},
        {"abc", "The password must be at least 6 characters long"},
        {"abcdef", "The password must contain at least one uppercase letter"},
        {"ABCDEF", "The password must contain at least one lowercase letter"},
        {"Abcdef", "The password must contain at least one digit"},
        {"Abcde1", "Password is secure"},
        {QStringLiteral("😀😀😀😀😀😀"), "The password must contain at least one uppercase letter"},
        {QStringLiteral("👍🏽👍🏽👍🏽Ab1"), "Password is secure"}, // a thumb with its skin tone is one character
        {QStringLiteral("👍🏽👍🏽Ab1"), "The password must be at least 6 characters long"},
    };
    ExampleHarness h("BindingProjectedValue", Size(600, 240));
    for (const auto &c : cases) {
        typeInto(h, 0, c.typed);
        EXPECT_EQ(h.texts().value(0), c.message) << c.typed.toStdString();
    }
}

TEST(DataFlowExamples, SettingsBackedStateReadsDefaultsAndFollowsWrites)
{
    for (const char *key : {"message", "volume", "fullname", "roomtype"})
        standardSettingsStore().removeValue(key);
    ExampleHarness shared("AppStorage1", Size(600, 260));
    EXPECT_EQ(shared.texts().value(3), "key not set");
    const struct {
        std::size_t button;
        const char *shown;
    } presses[] = {{0, "hello"}, {1, "world"}, {2, "key not set"}};
    for (const auto &p : presses) {
        shared.tap(p.button);
        EXPECT_EQ(shared.texts().value(3), p.shown) << p.button;
    }
    EXPECT_FALSE(standardSettingsStore().value("message").isValid());

    ExampleHarness volume("AppStorageProjectedValue", Size(600, 200));
    EXPECT_EQ(volume.texts().value(0), "Volume = 0.70");
    standardSettingsStore().setValue("volume", QStringLiteral("loud")); // a value of another kind
    volume.update();
    EXPECT_EQ(volume.texts().value(0), "Volume = 0.70");
    standardSettingsStore().setValue("volume", 1.0);
    volume.update();
    EXPECT_EQ(volume.texts().value(0), "Volume = 1.00");

    ExampleHarness name("AppStorageWrappedValue", Size(600, 220));
    EXPECT_EQ(name.texts().value(0), "Fullname: Guest");
    typeInto(name, 0, "");
    EXPECT_EQ(name.texts().value(0), "Fullname: ");
    EXPECT_EQ(standardSettingsStore().value("fullname"), QVariant(QString()));

    ExampleHarness room("AppStorage2", Size(600, 200));
    EXPECT_TRUE(room.texts().contains("Twin"));
    EXPECT_FALSE(standardSettingsStore().value("roomtype").isValid()); // nothing written by reading
}

TEST(DataFlowExamples, OnChangeReportsThePreviousAndTheNewValue)
{
    ExampleHarness h("view-events-onChange", Size(600, 200));
    EXPECT_EQ(h.texts().value(0), "Use the checkbox");
    for (const char *message : {"Checkbox was true, now is false", "Checkbox was false, now is true"}) {
        h.tap(0);
        EXPECT_EQ(h.texts().value(0), message);
    }
}

} // namespace vivantry
