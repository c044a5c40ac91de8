// State, bindings, models and environment values in the examples, driven as a person would.
#include "ExampleHarness.h"

#include "Vivantry/runtime/ClickableHostingController.h"
#include "Vivantry/examples/dataflow/EV_11_0_UndoManager.h"

#include "Sui/environment/UndoManager.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace sui;

namespace vivantry {

namespace {

QLineEdit *field(ExampleHarness &h)
{
    h.graph.render();
    return h.driver->host().findChild<QLineEdit *>();
}

void typeIntoField(ExampleHarness &h, const QString &text)
{
    h.click(QRectF(field(h)->geometry()).center());
    h.key("Ctrl+A");
    if (text.isEmpty())
        h.key("Backspace");
    else
        h.type(text);
}

Rect textFrame(ExampleHarness &h, int n) { return ExampleHarness::presentedInRoot(h.all("Text").at(std::size_t(n))); }

} // namespace

// Bodies of several views stand one below the other in their host, each with its own state.
TEST(DataFlowExamples, ListBodiesStandInAColumn)
{
    struct Case {
        const char *id;
        QStringList texts;
    };
    for (const Case &c : std::vector<Case>{{"State1", {"Name is Plum", "Name ignored"}},
                                           {"Environment1", {"Current Timezone"}},
                                           {"StateProjectedValue2", {"Percent = 0.57"}},
                                           {"ObservedObject2", {"Is Enabled = YES", "Toggle"}}}) {
        ExampleHarness h(c.id, Size(400, 300));
        const QStringList texts = h.texts();
        for (const QString &t : c.texts)
            EXPECT_TRUE(texts.contains(t)) << c.id << " " << t.toStdString() << " in " << texts.join('|').toStdString();
        const auto all = h.all("Text");
        ASSERT_GE(all.size(), 1u) << c.id;
        if (QString(c.id) == "State1") {
            EXPECT_EQ(textFrame(h, 1).top() - textFrame(h, 0).bottom(), 8); // the host's column spacing
            EXPECT_DOUBLE_EQ(textFrame(h, 0).center().x(), 200);
        }
    }
}

TEST(DataFlowExamples, StateFollowsTheControlsThatWriteIt)
{
    {
        ExampleHarness h("StateProjectedValue2", Size(400, 200));
        const auto bars = h.all("frame");
        ASSERT_GE(bars.size(), 2u);
        EXPECT_DOUBLE_EQ(bars[0]->frame().width(), 114);
        EXPECT_DOUBLE_EQ(bars[1]->frame().width(), 86);
        const Rect bar = ExampleHarness::presentedInRoot(h.all("HStack").front());
        struct Press {
            double x;
            QString text;
        };
        for (const Press &p : std::vector<Press>{{0, "Percent = 0.00"}, {100, "Percent = 0.50"}, {260, "Percent = 1.00"}}) {
            h.drag(Point(bar.left() + 50, bar.center().y()), Point(bar.left() + p.x, bar.center().y()));
            EXPECT_TRUE(h.texts().contains(p.text)) << p.x << " " << h.texts().join('|').toStdString();
        }
    }
    {
        ExampleHarness h("ObservedObject2", Size(400, 200));
        h.tap(0);
        EXPECT_TRUE(h.texts().contains("Is Enabled = NO"));
    }
    for (const char *id : {"StateObject1", "StateWrappedValue", "StateProjectedValue1"}) {
        ExampleHarness h(id, Size(500, 200));
        typeIntoField(h, "Ada");
        const QStringList texts = h.texts();
        EXPECT_TRUE(texts.contains("Ada") || texts.contains("Name typed so far: Ada") || texts.contains("User typed: Ada"))
            << id << " " << texts.join('|').toStdString();
    }
    {
        ExampleHarness h("State3", Size(300, 200));
        for (int i = 0; i < 40; ++i) {
            h.tap(0);
            const QString value = h.texts().filter("Value = ").value(0).mid(8);
            EXPECT_GE(value.toInt(), 1);
            EXPECT_LE(value.toInt(), 6);
        }
    }
}

// Writes through an animated binding animate; the same state written through a plain one jumps.
TEST(DataFlowExamples, BindingsCarryTheirTransactions)
{
    for (const char *id : {"BindingAnimation", "BindingTransaction"}) {
        ExampleHarness h(id, Size(300, 260));
        Node *shape = h.all("frame").back()->child(0);
        h.tap(0); // "With Animation"
        h.wait(0.25);
        const double halfway = shape->presentedAnimatableData().front();
        EXPECT_GT(halfway, 5) << id;
        EXPECT_LT(halfway, 45) << id;
        h.wait(0.5);
        EXPECT_DOUBLE_EQ(shape->presentedAnimatableData().front(), 50) << id;
        h.tap(1); // "Without Animation"
        EXPECT_DOUBLE_EQ(shape->presentedAnimatableData().front(), 0) << id;
    }
}

// The system's increased contrast turns the title bold while the example is shown.
TEST(DataFlowExamples, EnvironmentValuesReachTheBody)
{
    ExampleHarness h("EnvironmentWrappedValue", Size(500, 200));
    const double regular = h.all("Text").front()->frame().width();
    EnvironmentValues increased = exampleEnvironment(h.exampleHost());
    increased.set(env::colorSchemeContrast, ColorSchemeContrast::increased);
    h.driver->host().setEnvironment(increased);
    h.update();
    h.graph.layout(Size(500, 200));
    EXPECT_EQ(h.texts().value(0), "Hello World");
    EXPECT_GT(h.all("Text").front()->frame().width(), regular);
}

// One model per example reaches readers two levels down; a picker writes it through the projected value.
TEST(DataFlowExamples, EnvironmentObjectsReachTheirReaders)
{
    {
        ExampleHarness h("EnvironmentObject1", Size(500, 260));
        const QStringList names{"Alder", "Juniper", "Willow"};
        EXPECT_EQ(h.texts(), names + names);
        const std::vector<Node *> texts = h.all("Text");
        ASSERT_EQ(texts.size(), 6u);
        for (std::size_t i = 1; i < texts.size(); ++i) // one row, left to right
            EXPECT_GT(ExampleHarness::presentedInRoot(texts[i]).left(), ExampleHarness::presentedInRoot(texts[i - 1]).right());
    }
    ExampleHarness chosen("EnvironmentObjectProjectedValue", Size(500, 260));
    ExampleHarness other("EnvironmentObjectProjectedValue", Size(500, 260));
    const auto circleColor = [](ExampleHarness &h) {
        const QPointF centre = ExampleHarness::presentedInRoot(h.all("Circle").front()).center();
        return QColor(h.picture(Size(500, 260)).pixel(centre.toPoint()));
    };
    EXPECT_EQ(circleColor(chosen), QColor(0, 122, 255)); // blue
    ASSERT_TRUE(chosen.chooseInPicker(0)); // "Red"
    EXPECT_EQ(circleColor(chosen), QColor(255, 59, 48));
    EXPECT_EQ(circleColor(other), QColor(0, 122, 255)); // each copy owns its model
}

// The highlight takes the frame of the padded word with its identifier in the chosen row, without animation.
TEST(DataFlowExamples, NamespacePlacesTheHighlightOnTheChosenDay)
{
    ExampleHarness h("Namespace1", Size(815, 300));
    const auto effects = [&h] { return h.all("matchedGeometryEffect"); }; // seven English, seven Spanish, the highlight
    ASSERT_EQ(effects().size(), 15u);
    const auto highlight = [&] { return ExampleHarness::presentedInRoot(effects()[14]->child(0)); };
    const auto word = [&](std::size_t i) { return ExampleHarness::presentedInRoot(effects()[i]); };
    EXPECT_EQ(highlight(), word(0)); // "Mondays"
    ASSERT_TRUE(h.chooseInPicker(6)); // "Sunday"
    EXPECT_EQ(highlight(), word(6));
    const Point toggle = ExampleHarness::presentedInRoot(h.all("Toggle").front()).center();
    h.click(toggle);
    EXPECT_EQ(highlight(), word(13)); // "Domingo"
    h.click(toggle);
    EXPECT_EQ(highlight(), word(6));
}

TEST(DataFlowExamples, PropertyWrappersOfOnesOwn)
{
    ExampleHarness h("EV_11_0_DynamicProperty", Size(400, 200));
    EXPECT_TRUE(h.texts().contains("NOT SET YET"));
    h.tap(0); // "Set value to 'hEllO'"
    EXPECT_TRUE(h.texts().contains("HELLO"));
    h.tap(1); // "Set value to 'GooD byE'"
    EXPECT_TRUE(h.texts().contains("GOOD BYE"));
    typeIntoField(h, "abc");
    EXPECT_TRUE(h.texts().contains("ABC"));
    EXPECT_EQ(field(h)->text(), "ABC");
}

// Each row of each list owns its count: a tap clears that row only.
TEST(DataFlowExamples, EveryRowOwnsItsState)
{
    ExampleHarness h("State2", Size(600, 320));
    EXPECT_EQ(h.texts().count("Inbox (12)"), 2);
    EXPECT_EQ(h.texts().count("Spam"), 2); // no count shown for 0
    h.click(ExampleHarness::presentedInRoot(h.all("Text").front()).center());
    EXPECT_EQ(h.texts().count("Inbox (12)"), 1);
    EXPECT_EQ(h.texts().count("Inbox"), 1);
    EXPECT_EQ(h.texts().count("Trash (93)"), 2);
}

// update() runs before each body: the relative text counts from the last evaluation.
TEST(DataFlowExamples, ADynamicPropertyRecordsTheLastUpdate)
{
    ExampleHarness h("EV_11_0_DynamicPropertyUpdate", Size(400, 240));
    const auto line = [&h] { return h.texts().filter("View last updated").value(0); };
    h.wait(65);
    EXPECT_EQ(line(), "View last updated 1 minute, 5 seconds ago");
    h.tap(0); // "Green"
    EXPECT_EQ(line(), "View last updated 0 seconds ago");
    EXPECT_EQ(h.all("frame").front()->child(0)->view().name(), QStringLiteral("Color"));
    h.wait(3);
    EXPECT_EQ(line(), "View last updated 3 seconds ago");
    h.tap(0); // "Green" again: nothing changes, nothing is evaluated
    EXPECT_EQ(line(), "View last updated 3 seconds ago");
}

// Undo and redo through the window's undo manager; the steps go with the example.
TEST(DataFlowExamples, UndoAndRedoThroughTheWindowsUndoManager)
{
    ExampleHarness h("EV_11_0_UndoManager", Size(300, 220));
    auto &data = *h.example<EV_11_0_UndoManager>().data;
    const auto shown = [&data] {
        const std::vector<QString> entries = data.shownEntries();
        return QStringList(entries.begin(), entries.end());
    };
    const auto undoButton = [&h] { return h.all("Button").at(0); };
    typeIntoField(h, "Anna");
    h.key("Return");
    typeIntoField(h, "Bob");
    h.key("Return");
    EXPECT_EQ(shown(), (QStringList{"Anna", "Bob"}));
    EXPECT_TRUE(h.texts().contains("Bob"));
    UndoManager *undo = UndoManager::of(&h.driver->host()); // the one the host puts in the environment
    ASSERT_TRUE(undo);
    EXPECT_FALSE(undo->canRedo());
    h.click(ExampleHarness::presentedInRoot(undoButton()).center());
    EXPECT_EQ(shown(), QStringList{"Anna"});
    EXPECT_FALSE(h.texts().contains("Bob"));
    EXPECT_TRUE(undo->canRedo());
    for (int i = 0; i < 5; ++i) {
        undo->redo();
        undo->undo();
    }
    EXPECT_EQ(data.history.size(), 2u); // redo shows the hidden entry again, it does not copy it
    undo->redo();
    EXPECT_EQ(shown(), (QStringList{"Anna", "Bob"}));
    undo->undo();
    typeIntoField(h, "Cid");
    h.key("Return");
    EXPECT_EQ(shown(), (QStringList{"Anna", "Cid"}));
    EXPECT_FALSE(undo->canRedo());
    undo->undo();
    undo->undo();
    EXPECT_TRUE(shown().isEmpty());
    undo->redo();
    EXPECT_EQ(shown(), QStringList{"Anna"});
    // An empty name adds nothing and registers nothing.
    typeIntoField(h, "");
    h.key("Return");
    EXPECT_EQ(shown(), QStringList{"Anna"});

    h.graph.setRootView(Text("another example"));
    h.update();
    EXPECT_FALSE(undo->canUndo());
    EXPECT_FALSE(undo->canRedo());
}

// "Rotate Now" turns each bar with its own binding's transaction; the blue one borrows green's or red's.
TEST(DataFlowExamples, ABindingBorrowsTheTransactionOfAnother)
{
    ExampleHarness h("BindingTransactionProp", Size(400, 240));
    EXPECT_TRUE(h.texts().contains("Blue uses same animation as green"));
    const auto angle = [&h](int bar) { return h.all("rotationEffect").at(std::size_t(bar))->presentedAnimatableData().front(); };
    const double turn = 2 * M_PI;
    h.tap(1); // "Rotate Now"
    h.wait(0.5);
    EXPECT_NEAR(angle(0), turn / 2, 1e-6); // red: linear over one second
    EXPECT_GT(std::abs(angle(1) - turn / 2), 0.1); // green: the spring
    EXPECT_DOUBLE_EQ(angle(2), angle(1));
    h.wait(3);
    h.tap(0); // "Switch Transaction"
    EXPECT_TRUE(h.texts().contains("Blue uses same animation as red"));
    h.tap(1);
    h.wait(0.25);
    EXPECT_NEAR(angle(0), turn * 0.75, 1e-6);
    EXPECT_DOUBLE_EQ(angle(2), angle(0));
    EXPECT_GT(std::abs(angle(1) - angle(0)), 0.1);
}

// The task loads on appearance and again on "Reload"; the answer comes three seconds later on the clock.
TEST(DataFlowExamples, ATaskWithAnIdLoadsAgainWhenTheIdChanges)
{
    // Tall enough for the list to build all fifteen rows.
    ExampleHarness h("EV_12_0_ViewEventsTask2", Size(500, 1400));
    const QStringList names{"Il Barbiere di Siviglia",
                            "Le Nozze di Figaro",
                            "Lucia di Lammermoor",
                            "Tristan und Isolde",
                            "Die Zauberflöte",
                            "Guillaume Tell",
                            "La Traviata",
                            "La Bohème",
                            "Madama Butterfly",
                            "Rigoletto",
                            "Falstaff",
                            "Pagliacci",
                            "Tosca",
                            "Turandot",
                            "Fidelio"};
    const auto order = [&h, &names] {
        QStringList found;
        for (const QString &t : h.texts())
            for (const QString &name : names)
                if (t.startsWith(name + " ("))
                    found << name;
        return found;
    };
    const auto reload = [&h] { return h.all("Button").back(); };
    EXPECT_TRUE(order().isEmpty());
    EXPECT_EQ(h.all("ProgressView").size(), 1u);
    h.click(ExampleHarness::presentedInRoot(reload()).center()); // disabled while fetching
    h.at(2.9);
    EXPECT_TRUE(order().isEmpty());
    h.at(3);
    QStringList first = order();
    EXPECT_EQ(first.size(), 15);
    EXPECT_EQ(QSet<QString>(first.begin(), first.end()).size(), 15);
    EXPECT_TRUE(h.all("ProgressView").empty());
    EXPECT_TRUE(h.texts().contains("Tosca (1900)"));

    h.click(ExampleHarness::presentedInRoot(reload()).center());
    EXPECT_EQ(h.all("ProgressView").size(), 1u);
    EXPECT_EQ(order(), first); // the old rows stay under the indicator
    h.wait(3);
    EXPECT_EQ(order().size(), 15);
    EXPECT_TRUE(h.all("ProgressView").empty());
}

} // namespace vivantry
