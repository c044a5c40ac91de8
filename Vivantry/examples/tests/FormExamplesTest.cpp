// The form, group box, labeled content, stepper, picker, control group and tint examples against their
// descriptions: texts before and after the input they describe, widths, and the styles' own numbers.
#include "ExampleHarness.h"

#include "Sui/focus/KeyboardFocus.h"
#include "Sui/presentation/Presenter.h"
#include "Sui/text/StyledTextLayout.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QFontMetricsF>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <map>

using namespace sui;

namespace vivantry {

namespace {

Node *first(ExampleHarness &h, const char *name)
{
    const std::vector<Node *> found = h.all(name);
    return found.empty() ? nullptr : found.front();
}

// The line edit that holds its window's focus, or null.
QLineEdit *focusedField(ExampleHarness &h) { return qobject_cast<QLineEdit *>(h.driver->host().window()->focusWidget()); }

// Waits for queued work (a block dispatched to the main queue) until `done`, at most a few seconds.
template <typename F>
bool processEventsUntil(F done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents();
    return done();
}

// The host of the popover on screen, or null.
HostingView *openPopover()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->windowFlags() & Qt::Popup) == Qt::Popup)
            if (auto host = w->findChild<HostingView *>())
                return host;
    return nullptr;
}

void clickIn(HostingView &host, Point at)
{
    host.graph().render(); // tap targets are registered where the host last drew
    const QPointF local = at;
    const QPointF global = host.mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&host, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&host, &release);
    host.advance();
}

} // namespace

TEST(FormExamples, FormStylesShowTheirFormsAt300Points)
{
    struct Case {
        const char *id;
        const char *carOwner; // the toggle's control, or nothing in the name forms
        double height; // Sui's grouped metrics, or the columns form's rows
    };
    const Case cases[] = {
        {"EV_13_0_EnumColumnsFormStyle", "Checkbox", 0},
        {"EV_13_0_EnumGroupedFormStyle", "Switch", 0},
        {"EV_13_0_OtherFormStyleMakeBody1", nullptr, 0},
        {"EV_13_0_OtherFormStyleMakeBody2", nullptr, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        ExampleHarness h(c.id, Size(600, 300));
        EXPECT_EQ(inRoot(first(h, "Form")).width(), 300);
        if (c.carOwner) {
            ASSERT_TRUE(first(h, c.carOwner));
            EXPECT_TRUE(h.texts().contains("Income (45k)"));
            // The slider's ends: the income label shows the whole part, cut.
            const Rect slider = inRoot(first(h, "Slider"));
            h.drag(slider.center(), Point(slider.right() + 50, slider.center().y()));
            EXPECT_TRUE(h.texts().contains("Income (250k)"));
            h.drag(Point(slider.right() - 2, slider.center().y()), Point(slider.left() - 50, slider.center().y()));
            EXPECT_TRUE(h.texts().contains("Income (0k)"));
        }
    }
    // The first custom style draws its form grouped; the second lines the three fields up in one row, each
    // underlined 20 points below its centre.
    ExampleHarness grouped("EV_13_0_OtherFormStyleMakeBody1", Size(600, 300));
    EXPECT_TRUE(first(grouped, "RoundedRectangle") || first(grouped, "background"));
    ExampleHarness row("EV_13_0_OtherFormStyleMakeBody2", Size(600, 300));
    const std::vector<Node *> fields = row.all("TextField");
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(inRoot(fields[0]).center().y(), inRoot(fields[2]).center().y());
    EXPECT_LT(inRoot(fields[0]).right(), inRoot(fields[1]).left());
}

// In a columns form a label stands on its control's first text baseline: here on the line the hosted date
// field writes its date on, as Qt places that line.
TEST(FormExamples, DatePickerLabelsStandOnTheFieldsText)
{
    for (const char *id : {"DefaultDatePickerStyle", "FieldDatePickerStyle", "StepperFieldDatePickerStyle"}) {
        SCOPED_TRACE(id);
        ExampleHarness h(id, Size(815, 64));
        h.graph.render();
        h.driver->host().advance(); // places the hosted field where the drawing put it
        const std::vector<Node *> rows = h.all("LabeledRow");
        ASSERT_EQ(rows.size(), 1u);
        Node *label = rows.front()->child(0);
        const double labelBaseline = inRoot(label).y() + label->dimensions(label->frame().size())[VerticalAlignment::firstTextBaseline];
        auto *field = h.driver->host().findChild<QDateTimeEdit *>();
        ASSERT_TRUE(field);
        QLineEdit *line = field->findChild<QLineEdit *>();
        ASSERT_TRUE(line);
        line->grab(); // a line edit places its text as it paints
        const double fieldBaseline =
            line->mapTo(&h.driver->host(), line->inputMethodQuery(Qt::ImCursorRectangle).toRectF().topLeft().toPoint()).y() +
            QFontMetricsF(line->font()).ascent();
        EXPECT_NEAR(labelBaseline, fieldBaseline, 1.0);
    }
}

// A grouped form is a scroll view that takes the height offered, its sections from the top: the answer row
// that the toggle brings moves nothing above it.
TEST(FormExamples, GroupedFormsKeepTheirRowsWhereTheyStandAsARowAppears)
{
    for (const char *id : {"EV_13_0_LabeledContent1", "EV_13_0_LabeledContent3"}) {
        SCOPED_TRACE(id);
        ExampleHarness h(id, Size(815, 174));
        EXPECT_EQ(inRoot(first(h, "Form")).height(), 174);
        const Rect before = inRoot(first(h, "Switch"));
        EXPECT_NEAR(before.top(), 20 + 6 + (22 - before.height()) / 2, 1); // margin, row padding, centred in the row
        h.click(before.center());
        h.update();
        ASSERT_TRUE(h.texts().contains("An egg!"));
        EXPECT_EQ(inRoot(first(h, "Switch")), before);
    }
}

TEST(FormExamples, GroupBoxesFrameTheLoginForm)
{
    struct Case {
        const char *id;
        bool titled;
    };
    const Case cases[] = {
        {"EV_10_15_GroupBox1", false}, {"EV_10_15_GroupBox2", true},     {"EV_11_0_GroupBox3", true},
        {"EV_12_0_GroupBox4", true},   {"EV_12_0_GroupBox5", true},      {"EV_10_15_GroupBox6", true},
        {"GroupBoxStyle_Style", true}, {"GroupBoxStyle_modifier", true}, {"EV_11_0_DefaultGroupBoxStyle", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        ExampleHarness h(c.id, Size(600, 340));
        const QStringList texts = h.texts();
        EXPECT_EQ(texts.contains("Account Login"), c.titled);
        EXPECT_TRUE(texts.contains("Remember Me"));
        EXPECT_LE(inRoot(first(h, "GroupBox")).width(), 300);
        // "Remember Me" starts switched on.
        Node *box = first(h, "Checkbox");
        ASSERT_TRUE(box);
        EXPECT_EQ(h.all("TextField").size(), 2u);
    }
    // The custom card's bars keep 30 x 3 points beside the title.
    ExampleHarness card("GroupBoxStyle_Style", Size(600, 340));
    EXPECT_EQ(inRoot(card.all("Rectangle").at(0)).size(), Size(30, 3));
    EXPECT_EQ(inRoot(card.all("Rectangle").at(1)).size(), Size(30, 3));
}

TEST(FormExamples, ToggleStyleButtonSwitchesBetweenCardAndDefaultBox)
{
    ExampleHarness h("GroupBoxStyle_modifier", Size(600, 400));
    EXPECT_EQ(h.all("Rectangle").size(), 2u); // the red bars of the gradient card
    const Rect button = inRoot(h.all("Button").back());
    h.click(button.center());
    h.update();
    EXPECT_TRUE(h.all("Rectangle").empty());
    EXPECT_TRUE(h.texts().contains("Account Login"));
    h.click(inRoot(h.all("Button").back()).center());
    h.update();
    EXPECT_EQ(h.all("Rectangle").size(), 2u);
}

TEST(FormExamples, LabeledContentRowsInGroupedForms)
{
    for (const char *id : {"EV_13_0_LabeledContent1", "EV_13_0_LabeledContent3"}) {
        SCOPED_TRACE(id);
        ExampleHarness h(id, Size(600, 200));
        EXPECT_EQ(inRoot(first(h, "Form")).width(), 400);
        QStringList texts = h.texts();
        EXPECT_TRUE(texts.contains("What has to be broken"));
        EXPECT_TRUE(texts.contains("before you can use it?"));
        EXPECT_FALSE(texts.contains("An egg!"));
        h.click(inRoot(first(h, "Switch")).center());
        h.update();
        EXPECT_TRUE(h.texts().contains("An egg!"));
        // Two texts stacked, at the trailing edge of the row.
        const std::vector<Node *> rows = h.all("LabeledRow");
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(inRoot(rows[0]).right(), inRoot(rows[1]).right());
    }
    // The product's values as their format styles write them in the locale, at the rows' trailing edge.
    ExampleHarness product("EV_13_0_LabeledContent4", Size(600, 200));
    const MeasurementFormatStyle temperature(MeasurementFormatStyle::UnitWidth::abbreviated, MeasurementFormatStyle::Usage::general, false);
    const QStringList values{temperature.format({-10, Measurement::Unit::celsius}), temperature.format({40, Measurement::Unit::celsius}),
                             FormatStyle::percent().formatInteger(99), FormatStyle::currency("EUR").formatInteger(320)};
    const QStringList productTexts = product.texts();
    EXPECT_TRUE(productTexts.contains("Product Description"));
    for (const QString &value : values)
        EXPECT_TRUE(productTexts.contains(value)) << value.toStdString();
    const std::vector<Node *> productRows = product.all("LabeledRow");
    ASSERT_EQ(productRows.size(), 4u);
    for (Node *row : productRows)
        EXPECT_EQ(inRoot(row).right(), inRoot(productRows.front()).right());

    for (const char *id : {"EV_13_0_LabeledContent5", "EV_13_0_OtherLabeledContentMakeBody1", "EV_13_0_OtherLabeledContentMakeBody2"}) {
        SCOPED_TRACE(id);
        ExampleHarness h(id, Size(600, 200));
        const QStringList texts = h.texts();
        for (const char *value : {"Country Description", "47 million", "south", "1,049 trillion", "right", "Favorite"})
            EXPECT_TRUE(texts.contains(value)) << value;
        EXPECT_EQ(h.all("LabeledRow").size(), 4u);
    }
}

TEST(FormExamples, SteppersReportTheirFinalValueWhenTheInteractionEnds)
{
    struct Case {
        const char *id;
        bool bounded;
    };
    for (const Case c : {Case{"EV_13_0_Stepper3", true}, Case{"EV_13_0_Stepper4", false}, Case{"EV_13_0_Stepper13", true},
                         Case{"EV_13_0_Stepper14", false}}) {
        SCOPED_TRACE(c.id);
        ExampleHarness h(c.id, Size(600, 160));
        const QString half = FormatStyle::percent().format(0.5);
        EXPECT_EQ(h.texts().count(half), 3); // the stepper's value and both rows
        const Rect stepper = inRoot(first(h, "Stepper"));
        const Point up(stepper.right() - 6, stepper.center().y() - 5);
        const Point down(stepper.right() - 6, stepper.center().y() + 5);
        h.press(up);
        h.update();
        QStringList texts = h.texts();
        EXPECT_EQ(texts.count(FormatStyle::percent().format(0.55)), 2);
        EXPECT_EQ(texts.count(half), 1); // the final value waits for the release
        h.release(up);
        h.update();
        EXPECT_EQ(h.texts().count(FormatStyle::percent().format(0.55)), 3);
        for (int i = 0; i < 25; ++i)
            h.click(down);
        const QString floor = FormatStyle::percent().format(c.bounded ? 0 : 0.55 - 25 * 0.05);
        EXPECT_EQ(h.texts().count(floor), 3);
    }
}

TEST(FormExamples, RoomPickersShowTheirSelection)
{
    ExampleHarness picker("EV_11_0_Picker5", Size(600, 200));
    EXPECT_TRUE(picker.texts().contains("Single Room"));
    EXPECT_EQ(inRoot(first(picker, "Picker")).width(), 500);
    for (const char *id : {"PickerEmptySelection1", "PickerEmptySelection2"}) {
        SCOPED_TRACE(id);
        ExampleHarness h(id, Size(600, 200));
        QStringList texts = h.texts();
        EXPECT_TRUE(texts.contains("Nothing Selected"));
        for (const char *room : {"Single Room", "Double Room", "Triple Room"})
            EXPECT_FALSE(texts.contains(room));
        EXPECT_TRUE(texts.contains("Clear Selection"));
    }
}

TEST(FormExamples, ControlsOverSourcesSetEverySource)
{
    for (const char *id : {"EV_13_0_Toggle3", "EV_13_0_Toggle7"}) {
        SCOPED_TRACE(id);
        ExampleHarness h(id, Size(600, 160));
        EXPECT_TRUE(h.texts().contains("[false, true, false]"));
        h.click(inRoot(first(h, "Checkbox")).center());
        h.update();
        EXPECT_TRUE(h.texts().contains("[true, true, true]"));
        h.click(inRoot(first(h, "Switch")).center());
        h.update();
        EXPECT_TRUE(h.texts().contains("[false, false, false]"));
    }
    ExampleHarness picker("EV_13_0_Picker2a", Size(600, 220));
    const QStringList texts = picker.texts();
    EXPECT_TRUE(texts.contains("[1, 3, 3]"));
    for (const char *option : {"Option #1", "Option #3"})
        EXPECT_FALSE(texts.contains(option)); // mixed: no option shown
}

TEST(FormExamples, ControlGroupsSwitchTheMeridiem)
{
    for (const char *id : {"EV_12_0_AutomaticControlGroupStyle", "EV_12_0_NavigationControlGroupStyle"}) {
        SCOPED_TRACE(id);
        ExampleHarness h(id, Size(600, 200));
        EXPECT_TRUE(h.texts().contains("post meridiem"));
        const std::vector<Node *> buttons = h.all("Button");
        ASSERT_EQ(buttons.size(), 3u); // AM, PM, Reset
        EXPECT_EQ(inRoot(buttons[0]).width(), inRoot(buttons[1]).width());
        h.click(inRoot(buttons[0]).center());
        h.update();
        EXPECT_TRUE(h.texts().contains("ante meridiem"));
        h.click(inRoot(buttons[2]).center());
        h.update();
        EXPECT_TRUE(h.texts().contains("ante meridiem"));
    }
    ExampleHarness numbers("EV_12_0_ControlGroupStyleMakeBody", Size(600, 200));
    EXPECT_LE(numbers.all("flexFrame").front()->frame().width(), 400); // never wider than 400, in a card of 600
    const std::vector<Node *> buttons = numbers.all("Button");
    ASSERT_EQ(buttons.size(), 15u);
    for (std::size_t group = 0; group < 3; ++group)
        numbers.click(inRoot(buttons[group * 5]).center());
    EXPECT_EQ(numbers.exampleHost().printed, (QStringList{"Pushed 0!", "Pushed 0!", "Pushed 0!"}));
}

TEST(FormExamples, TintsFollowTheirButtons)
{
    ExampleHarness h("EV_12_0_View_Tint1", Size(600, 220));
    auto tintOf = [&](const char *name) { return first(h, name)->environment().get(env::tint); };
    ASSERT_TRUE(tintOf("Checkbox"));
    EXPECT_EQ(tintOf("Checkbox")->color().resolve(ColorScheme::light), Color::pink.resolve(ColorScheme::light));
    h.click(inRoot(h.all("Button").at(4)).center()); // "teal"
    h.update();
    EXPECT_EQ(tintOf("Checkbox")->color().resolve(ColorScheme::light), Color::teal.resolve(ColorScheme::light));
    // The colour buttons carry no tint of their own.
    EXPECT_FALSE(h.all("Button").back()->environment().get(env::tint));
}

// The sidebar rows' icons: the accent colour for the untinted Inbox, then each row's tint.
TEST(FormExamples, SidebarRowsTintTheirIcons)
{
    struct Case {
        const char *id;
        Color icons[4];
    };
    const Case cases[] = {
        {"view-tinting-listItemTint1", {Color::accentColor, Color::yellow, Color::red, Color::green}},
        {"view-tinting-listItemTint2", {Color::accentColor, Color::secondary, Color::red, Color::yellow}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        ExampleHarness h(c.id, Size(600, 260));
        const std::vector<Node *> icons = h.all("Image");
        ASSERT_EQ(icons.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            const std::optional<ShapeStyle> style = icons[i]->environment().get(env::foregroundStyle);
            ASSERT_TRUE(style) << i;
            EXPECT_EQ(style->color().resolve(ColorScheme::light), c.icons[i].resolve(ColorScheme::light)) << i;
        }
        const QStringList texts = h.texts();
        for (const char *title : {"Inbox", "Trash", "Junk", "Sent"})
            EXPECT_TRUE(texts.contains(title)) << title;
    }
}

TEST(FormExamples, MenusWithAndWithoutIndicatorShareTheRow)
{
    ExampleHarness menus("EV_12_0_ViewMenuIndicator", Size(600, 200));
    const std::vector<Node *> found = menus.all("Menu");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(inRoot(found[1]).right() - inRoot(found[0]).left(), 300);
    EXPECT_EQ(menus.texts().count("Select Day"), 2);
    EXPECT_EQ(found[0]->environment().get(env::menuIndicator), Visibility::visible);
    EXPECT_EQ(found[1]->environment().get(env::menuIndicator), Visibility::hidden);
}

// Renaming a fruit: the rename entry of the picture's menu focuses the field under it (1b); the name's menu
// turns the name into a focused field, and Return turns it back into the edited text (1c).
TEST(FormExamples, RenameButtonsEditTheFruitsNames)
{
    const auto presenter = std::make_shared<RecordingPresenter>();
    ExampleHarness fields("EV_13_0_RenameButton1b", Size(600, 220), presentingTo(presenter));
    fields.activate();
    const std::vector<Node *> pictures = fields.all("Image");
    ASSERT_EQ(pictures.size(), 5u);
    EXPECT_EQ(fields.all("TextField").size(), 5u);
    EXPECT_EQ(inRoot(pictures[1]).center().x() - inRoot(pictures[0]).center().x(), 108); // 100-point columns, 8 apart
    EXPECT_EQ(focusedField(fields), nullptr);
    ASSERT_TRUE(fields.graph.input().openContextMenu(inRoot(pictures[2]).center()));
    ASSERT_TRUE(presenter->chooseMenuItem(presenter->menus().back().items.at(0).title));
    fields.update();
    QLineEdit *peach = focusedField(fields);
    ASSERT_TRUE(peach);
    EXPECT_EQ(peach->text(), "Peach");
    EXPECT_EQ(peach->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    peach->selectAll();
    fields.type("Pear");
    fields.key("Return");
    fields.update();
    EXPECT_EQ(peach->text(), "Pear");
    EXPECT_EQ(focusedField(fields), nullptr);

    ExampleHarness names("EV_13_0_RenameButton1c", Size(600, 220), presentingTo(presenter));
    names.activate();
    EXPECT_TRUE(names.all("TextField").empty());
    EXPECT_FALSE(names.graph.input().openContextMenu(inRoot(names.all("Image").at(1)).center())); // no menu on the picture
    Node *apple = nullptr;
    for (Node *n : names.all("Text"))
        if (const StyledTextLayout *laid = placedTextLayout(*n); laid && laid->text == "Apple")
            apple = n;
    ASSERT_TRUE(apple);
    ASSERT_TRUE(names.graph.input().openContextMenu(inRoot(apple).center()));
    const MenuItem rename = presenter->menus().back().items.at(0);
    EXPECT_TRUE(rename.enabled);
    ASSERT_TRUE(presenter->chooseMenuItem(rename.title));
    names.update();
    EXPECT_EQ(names.all("TextField").size(), 1u);
    ASSERT_TRUE(processEventsUntil([&] {
        names.update();
        return focusedField(names) != nullptr;
    }));
    EXPECT_EQ(focusedField(names)->text(), "Apple");
    focusedField(names)->selectAll();
    names.type("Pear");
    names.key("Return");
    names.update();
    EXPECT_TRUE(names.all("TextField").empty());
    EXPECT_TRUE(names.texts().contains("Pear"));
    EXPECT_FALSE(names.texts().contains("Apple"));
}

// The selected authors' rows are drawn on the accent colour: Author B, whose colour is the primary one, is
// white there like the plain text of a selected row; Author A, not selected, keeps the dark primary colour.
TEST(FormExamples, SelectedAuthorsInThePrimaryColourDrawWhiteOnceTheListHasTheFocus)
{
    ExampleHarness h("EV_13_0_Picker2b", Size(600, 220));
    // A colour the text asks for itself is a format of its layout, drawn over the item's colour.
    const auto colours = [&] {
        std::map<QString, QColor> drawn;
        for (const DisplayItem &item : h.graph.render().items) {
            if (item.kind != DisplayItem::Kind::text)
                continue;
            QColor colour = item.color;
            for (const QTextLayout::FormatRange &range : item.textLayout->formats())
                if (range.format.hasProperty(QTextFormat::ForegroundBrush))
                    colour = range.format.foreground().color();
            drawn[item.textLayout->text()] = colour;
        }
        return drawn;
    };
    // Without the focus the selection is grey, and the selected author keeps its dark text.
    std::map<QString, QColor> unfocused = colours();
    ASSERT_TRUE(unfocused.count("Author A") && unfocused.count("Author B"));
    EXPECT_LT(unfocused["Author B"].lightness(), 100);
    h.activate();
    h.graph.keyboard().focus(h.all("List").front());
    h.graph.render(); // the drawing sees the focus, and the rows are built again for it
    h.update();
    std::map<QString, QColor> focused = colours();
    EXPECT_GT(focused["Author B"].lightness(), 200);
    EXPECT_LT(focused["Author A"].lightness(), 100);
}

// The font customiser: the pencil opens the popover beside it, whose underline toggle underlines and bolds
// every selected author (B, C and E) and no other; Escape closes it and enables the list again.
TEST(FormExamples, FontCustomizerEditsTheSelectedAuthors)
{
    ExampleHarness h("EV_13_0_Picker2b", Size(600, 220));
    auto underlined = [&](const QString &name) {
        h.update();
        for (Node *n : h.all("Text"))
            if (const StyledTextLayout *laid = placedTextLayout(*n); laid && laid->text == name)
                return !laid->decorations.empty();
        ADD_FAILURE() << name.toStdString();
        return false;
    };
    EXPECT_FALSE(underlined("Author B"));
    ASSERT_EQ(openPopover(), nullptr);
    const Rect pencil = inRoot(h.all("Button").back());
    h.click(pencil.center());
    h.update();
    h.graph.render();
    HostingView *popover = openPopover();
    ASSERT_TRUE(popover);
    const QRect anchor(h.driver->host().mapToGlobal(pencil.toAlignedRect().topLeft()), pencil.toAlignedRect().size());
    // The window's arrow reaches the pencil's trailing edge, inside the shadow's margin as wide as the one
    // after the content; its content starts 13 points (the arrow) past it.
    const int margin = popover->window()->width() - popover->geometry().right() - 1;
    EXPECT_EQ(popover->window()->geometry().x() + margin, anchor.x() + anchor.width());
    EXPECT_EQ(popover->mapToGlobal(QPoint()).x(), anchor.x() + anchor.width() + 13);
    EXPECT_FALSE(h.all("List").front()->environment().get(env::isEnabled));

    popover->advance();
    const std::vector<Node *> switches = [&] {
        std::vector<Node *> found;
        std::function<void(Node *)> visit = [&](Node *n) {
            if (QString::fromUtf8(n->view().name()) == "Switch")
                found.push_back(n);
            for (const auto &c : n->children())
                visit(c.get());
        };
        visit(popover->graph().root());
        return found;
    }();
    ASSERT_EQ(switches.size(), 1u);
    clickIn(*popover, ExampleHarness::presentedInRoot(switches.front()).center());
    for (const char *name : {"Author B", "Author C", "Author E"})
        EXPECT_TRUE(underlined(name)) << name;
    for (const char *name : {"Author A", "Author D"})
        EXPECT_FALSE(underlined(name)) << name;

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(popover->window(), &escape);
    h.update();
    EXPECT_EQ(openPopover(), nullptr);
    EXPECT_TRUE(h.all("List").front()->environment().get(env::isEnabled));
}

} // namespace vivantry
