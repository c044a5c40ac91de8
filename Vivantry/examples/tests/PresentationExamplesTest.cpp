// The alert, confirmation dialog, help, hidden-view and context menu examples against their descriptions:
// each dialog as shown after "Open" (title, message, buttons), answering and opening again, the help tags as
// the slider moves, the hidden text's place, and the context menu's entries and primary action.
#include "ExampleHarness.h"

#include "Sui/presentation/Presenter.h"
#include "Vivantry/examples/presentation/ContextMenuExamples.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace sui;

namespace vivantry {

namespace {

QStringList buttonTitles(const PresentedDialog &dialog)
{
    QStringList titles;
    for (const MenuItem &b : dialog.buttons)
        titles << b.title + (b.role == ButtonRole::cancel ? " (cancel)" : "");
    return titles;
}

struct DialogCase {
    const char *id;
    QString title;
    QString message;
    QStringList buttons;
};

void expectDialog(const DialogCase &c)
{
    const auto presenter = std::make_shared<RecordingPresenter>();
    ExampleHarness h(c.id, Size(200, 200), presentingTo(presenter));
    EXPECT_EQ(presenter->openDialog(), nullptr) << c.id;
    h.tap(0);
    const PresentedDialog *dialog = presenter->openDialog();
    ASSERT_TRUE(dialog) << c.id;
    EXPECT_EQ(dialog->title, c.title) << c.id;
    EXPECT_TRUE(dialog->showsTitle) << c.id;
    EXPECT_EQ(dialog->message, c.message) << c.id;
    EXPECT_EQ(buttonTitles(*dialog), c.buttons) << c.id;
    // Any button dismisses; "Open" presents the same dialog again.
    EXPECT_TRUE(presenter->choose(dialog->buttons.back().title)) << c.id;
    h.update();
    EXPECT_EQ(presenter->openDialog(), nullptr) << c.id;
    h.tap(0);
    ASSERT_TRUE(presenter->openDialog()) << c.id;
    EXPECT_EQ(buttonTitles(*presenter->openDialog()), c.buttons) << c.id;
}

} // namespace

TEST(PresentationExamples, ConfirmationDialogsShowTheirFormsTexts)
{
    const QString sure = "Are you sure?";
    const QString confirmation = "Operation Confirmation";
    const QString undone = "This action cannot be undone. Would you like to proceed?";
    const QString eight = "8 new messages will be sent. Would you like to proceed?";
    const QStringList yesNo{"Yes", "No (cancel)"};
    // The presenting members have no cancel button of their own: the dialog's standard Cancel follows.
    const QStringList send{"Send 8 messages", "Cancel (cancel)"};
    const DialogCase cases[] = {
        {"EV_12_0_ViewDialogNoMessage1", sure, "", yesNo},       {"EV_12_0_ViewDialogNoMessage2", confirmation, "", send},
        {"EV_12_0_ViewDialogNoMessage3", sure, "", yesNo},       {"EV_12_0_ViewDialogNoMessage4", confirmation, "", send},
        {"EV_12_0_ViewDialogNoMessage5", sure, "", yesNo},       {"EV_12_0_ViewDialogNoMessage6", confirmation, "", send},
        {"EV_12_0_ViewDialogWithMessage1", sure, undone, yesNo}, {"EV_12_0_ViewDialogWithMessage2", confirmation, eight, send},
        {"EV_12_0_ViewDialogWithMessage3", sure, undone, yesNo}, {"EV_12_0_ViewDialogWithMessage4", confirmation, eight, send},
        {"EV_12_0_ViewDialogWithMessage5", sure, undone, yesNo}, {"EV_12_0_ViewDialogWithMessage6", confirmation, eight, send},
    };
    for (const DialogCase &c : cases)
        expectDialog(c);
}

TEST(PresentationExamples, AlertsShowTheirFormsTexts)
{
    const QString options = "Document Options";
    const QString complete = "Operation Complete";
    const QStringList printShare{"Print", "Share..."};
    const QStringList printFile{"Print 'file.doc'", "Share..."};
    const QStringList continueOnly{"Continue (cancel)"};
    const QString finished = "The operation finished successfully";
    const QString sent = "3 messages sent!";
    const DialogCase cases[] = {
        {"EV_12_0_ViewAlertWithoutMessage1", options, "", printShare},
        {"EV_12_0_ViewAlertWithoutMessage2", options, "", printFile},
        {"EV_12_0_ViewAlertWithoutMessage3", options, "", printShare},
        {"EV_12_0_ViewAlertWithoutMessage4", options, "", printFile},
        {"EV_12_0_ViewAlertWithoutMessage5", options, "", printShare},
        {"EV_12_0_ViewAlertWithoutMessage6", options, "", printFile},
        {"EV_12_0_ViewAlertWithoutMessage8", "Permission Denied", "", {"Retry", "Discard"}},
        {"EV_12_0_ViewAlertWithMessage1", complete, finished, continueOnly},
        {"EV_12_0_ViewAlertWithMessage2", complete, sent, continueOnly},
        {"EV_12_0_ViewAlertWithMessage3", complete, finished, continueOnly},
        {"EV_12_0_ViewAlertWithMessage4", complete, sent, continueOnly},
        {"EV_12_0_ViewAlertWithMessage5", complete, finished, continueOnly},
        {"EV_12_0_ViewAlertWithMessage6", complete, sent, continueOnly},
        {"EV_12_0_ViewAlertWithMessage7", "Permission Denied", "File is write protected.", continueOnly},
    };
    for (const DialogCase &c : cases)
        expectDialog(c);
}

// The example is torn down (its card rebuilt) while its dialog is open: the dialog goes with it.
TEST(PresentationExamples, AnOpenAlertClosesWithItsExample)
{
    const auto presenter = std::make_shared<RecordingPresenter>();
    auto h = std::make_unique<ExampleHarness>("EV_12_0_ViewAlertWithMessage1", Size(200, 200), presentingTo(presenter));
    h->tap(0);
    ASSERT_TRUE(presenter->openDialog());
    h.reset();
    EXPECT_EQ(presenter->openDialog(), nullptr);
    EXPECT_FALSE(presenter->choose("Continue"));
}

TEST(PresentationExamples, HelpTagsFollowTheSlider)
{
    for (const char *id : {"view-help-text-help1", "view-help-text-help2", "view-help-text-help3"}) {
        ExampleHarness h(id, Size(600, 200));
        h.graph.render();
        const Rect slider = h.all("Slider").front()->frameInRoot();
        const Rect circle = h.all("help").at(1)->frameInRoot();
        const Rect button = h.all("Button").front()->frameInRoot();
        EXPECT_EQ(h.graph.input().helpAt(slider.center()), "Volume is at 43") << id;
        EXPECT_EQ(h.graph.input().helpAt(circle.center()), "This is a green circle of no particular interest") << id;
        EXPECT_EQ(h.graph.input().helpAt(button.center()), "Export contents to a PDF file") << id;
        // The far end of the track is 100; the other tags stay as they were.
        h.click(Point(slider.right() - 1, slider.center().y()));
        h.graph.render();
        EXPECT_EQ(h.graph.input().helpAt(slider.center()), "Volume is at 100") << id;
        EXPECT_EQ(h.graph.input().helpAt(button.center()), "Export contents to a PDF file") << id;
    }
}

// The hidden text keeps its place: the four lines stand as they would with it shown, three are drawn.
TEST(PresentationExamples, AHiddenTextKeepsItsPlace)
{
    ExampleHarness h("view-hiding1", Size(200, 200));
    const std::vector<Node *> texts = h.all("Text");
    ASSERT_EQ(texts.size(), 4u);
    // Title lines are 26 points high, 8 apart.
    for (std::size_t i = 1; i < texts.size(); ++i)
        EXPECT_DOUBLE_EQ(texts[i]->frameInRoot().top() - texts[i - 1]->frameInRoot().top(), 26 + 8);
    QStringList drawn;
    for (const DisplayItem &item : h.graph.render().items)
        if (item.kind == DisplayItem::Kind::text)
            drawn << item.textLayout->text();
    EXPECT_EQ(drawn, (QStringList{"Hello", "Are", "You?"}));
}

namespace {

// The context menu example at its marker's size: a list 200 points wide whose rows (inset style) are 24
// points high, 10 below its top.
struct WeekdayList {
    std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
    ExampleHarness h{"EV_13_0_View_contextMenu4", Size(600, 240), presentingTo(presenter)};

    Point row(int i) const
    {
        const Rect list = h.all("List").front()->frameInRoot();
        return Point(list.center().x(), list.top() + 10 + 24 * i + 12);
    }
    Point emptySpace() const { return row(7) + QPointF(0, 24); }
    // A right click, as the host gets it from the window system.
    QStringList rightClick(const Point &p)
    {
        h.graph.render();
        HostingView &host = h.driver->host();
        QContextMenuEvent event(QContextMenuEvent::Mouse, p.toPoint(), host.mapToGlobal(p.toPoint()));
        QCoreApplication::sendEvent(&host, &event);
        QStringList titles;
        if (!presenter->menus().empty())
            for (const MenuItem &item : presenter->menus().back().items)
                titles << item.title;
        return titles;
    }
    bool choose(const QString &title)
    {
        const bool chosen = presenter->chooseMenuItem(title);
        h.update();
        return chosen;
    }
    void click(const Point &p, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        h.graph.render();
        h.graph.input().setPointerModifiers(modifiers);
        h.graph.input().press(p);
        h.graph.input().release(p);
        h.graph.input().setPointerModifiers(Qt::NoModifier);
    }
    QStringList names() const { return h.texts(); }
};

const QStringList weekdays{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

} // namespace

// The menu offers what the number of items it is opened for allows, and its entries add, delete and rename.
TEST(PresentationExamples, ContextMenuActsOnNoItemOneItemOrSeveral)
{
    {
        WeekdayList w;
        EXPECT_EQ(w.names(), weekdays);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(w.rightClick(w.emptySpace() + QPointF(0, 24 * i)), QStringList{"Add Entry"});
            ASSERT_TRUE(w.choose("Add Entry"));
        }
        EXPECT_EQ(w.names(), weekdays + QStringList({"New Item", "New Item"}));
        const auto &data = w.h.example<EV_13_0_View_contextMenu4>().data();
        EXPECT_NE(data.at(7).id, data.at(8).id);
    }
    {
        WeekdayList w;
        EXPECT_EQ(w.rightClick(w.row(0)), (QStringList{"Rename", "Delete"}));
        ASSERT_TRUE(w.choose("Delete"));
        EXPECT_EQ(w.names(), weekdays.mid(1));
    }
    {
        // Three rows selected, the last first: one entry, and exactly those rows go.
        WeekdayList w;
        w.click(w.row(5));
        w.click(w.row(1), Qt::ControlModifier);
        w.click(w.row(3), Qt::ControlModifier);
        EXPECT_EQ(w.rightClick(w.row(3)), QStringList{"Delete 3 items"});
        ASSERT_TRUE(w.choose("Delete 3 items"));
        EXPECT_EQ(w.names(), (QStringList{"Monday", "Wednesday", "Friday", "Sunday"}));
    }
    {
        // Renaming: the row turns into a focused field, the others stay texts; Return turns it back.
        WeekdayList w;
        w.h.activate();
        EXPECT_EQ(w.rightClick(w.row(2)), (QStringList{"Rename", "Delete"}));
        ASSERT_TRUE(w.choose("Rename"));
        w.h.graph.render(); // the host places the new field where it was drawn
        w.h.wait(0);
        ASSERT_EQ(w.h.all("TextField").size(), 1u);
        EXPECT_TRUE(w.h.example<EV_13_0_View_contextMenu4>().renameFocus());
        QLineEdit *field = w.h.driver->host().findChild<QLineEdit *>();
        ASSERT_TRUE(field && field->hasFocus());
        EXPECT_EQ(w.names(), (QStringList{"Monday", "Tuesday", "Thursday", "Friday", "Saturday", "Sunday"}));
        w.h.key("Ctrl+A");
        w.h.type("Funday");
        EXPECT_EQ(w.h.example<EV_13_0_View_contextMenu4>().data().at(2).name, "Funday");
        w.h.key("Return");
        EXPECT_TRUE(w.h.all("TextField").empty());
        EXPECT_EQ(w.names().at(2), "Funday");
    }
}

// A double click on one of two selected items runs the primary action on both: it prints its line and
// presents its alert, which OK dismisses.
TEST(PresentationExamples, ContextMenuPrimaryActionOnTwoItems)
{
    WeekdayList w;
    w.click(w.row(0));
    w.click(w.row(4), Qt::ControlModifier);
    w.h.wait(1);
    w.click(w.row(4));
    w.click(w.row(4));
    EXPECT_EQ(w.h.exampleHost().printed, QStringList{"Primary action executed on 2 item(s)!"});
    const PresentedDialog *alert = w.presenter->openDialog();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "Primary Action Executed!");
    EXPECT_EQ(alert->message, "");
    EXPECT_EQ(buttonTitles(*alert), QStringList{"OK"});
    EXPECT_TRUE(w.presenter->choose("OK"));
    w.h.update();
    EXPECT_FALSE(w.h.example<EV_13_0_View_contextMenu4>().presentAlert());
}

} // namespace vivantry
