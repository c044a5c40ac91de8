// Driving a hosted example from outside, as render-example --script and the example tests do.
#include "Vivantry/runtime/tests/ExampleDriver.h"
#include "Vivantry/runtime/ExampleRegistration.h"

#include "Sui/hosting/HostingView.h"
#include "Sui/Sui.h"
#include "Sui/graph/Node.h"
#include "Sui/gestures/PointerModifiers.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/gestures/InputTargets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTextEdit>

namespace vivantry {

namespace {

// A button above a text field that the host places as a Qt widget.
struct DriverProbe {
    sui::State<int> taps{0};
    sui::View body() const
    {
        return sui::VStack({
            sui::Button(QStringLiteral("Tap"), [this] { taps = taps() + 1; }),
            sui::Text(QString::number(taps())),
            sui::WidgetView({.make = [] { return static_cast<QWidget *>(new QLineEdit); }}).frame({.width = 200, .height = 24}),
        });
    }
};

// A text whose context menu raises an alert, and which counts clicks with Shift held.
struct MenuProbe {
    sui::State<bool> alerting{false};
    sui::State<int> shiftClicks{0};
    sui::View body() const
    {
        return sui::Text(QStringLiteral("Menu here"))
            .frame({.width = 200, .height = 40})
            .onTapGesture([this] {
                if (sui::pointerModifiers() & Qt::ShiftModifier)
                    shiftClicks = shiftClicks() + 1;
            })
            .contextMenu({sui::Button(QStringLiteral("Warn"), [this] { alerting = true; })})
            .alert(QStringLiteral("Warned"), alerting.binding(), {});
    }
};

// A menu holding a submenu.
struct SubmenuProbe {
    sui::View body() const
    {
        return sui::Menu(QStringLiteral("Top"), {sui::Button(QStringLiteral("First"), [] {}),
                                                 sui::Menu(QStringLiteral("More"), {sui::Button(QStringLiteral("Deep"), [] {})})})
            .frame({.width = 120});
    }
};

// Counts the dates of a timeline one second apart as they come.
struct TimelineProbe {
    struct Counter {
        sui::State<int> dates{0};
        QDateTime date;
        sui::View body() const
        {
            return sui::Text(QString::number(dates())).onChange<QDateTime>(date, [this](const QDateTime &) { dates = dates() + 1; });
        }
        bool operator==(const Counter &) const = default;
    };
    sui::View body() const
    {
        const QDateTime now = sui::dateNow();
        return sui::TimelineView(sui::ExplicitTimelineSchedule({now.addSecs(1), now.addSecs(2), now.addSecs(3)}),
                                 [](const sui::TimelineContext &context) { return sui::View(Counter{.date = context.date}); });
    }
};

// A square that follows a drag and springs back home when let go.
struct SpringBackProbe {
    sui::State<sui::Size> offset{sui::Size(0, 0)};
    sui::View body() const
    {
        return sui::Rectangle()
            .fill(sui::Color::blue)
            .frame({.width = 40, .height = 40})
            .offset(offset().width(), offset().height())
            .gesture(sui::DragGesture({.minimumDistance = 0, .coordinateSpace = sui::CoordinateSpace::local})
                         .onChanged([this](const sui::DragGestureValue &value) { offset = value.translation; })
                         .onEnded([this](const sui::DragGestureValue &) { offset = sui::Size(0, 0); }),
                     sui::GestureMask::all)
            .animation(sui::Animation::spring(0.55, 0.825, 0));
    }
};

// A handle under a text view the host places as a Qt widget; the handle follows a drag.
struct HandleUnderTextProbe {
    sui::State<sui::Size> dragged{sui::Size(0, 0)};
    sui::View body() const
    {
        return sui::VStack({
            sui::WidgetView({.make = [] { return static_cast<QWidget *>(new QTextEdit(QStringLiteral("code"))); }})
                .frame({.width = 200, .height = 40}),
            sui::Rectangle()
                .frame({.width = 40, .height = 40})
                .gesture(sui::DragGesture({.minimumDistance = 0}).onChanged([this](const sui::DragGestureValue &value) {
                    dragged = value.translation;
                }),
                         sui::GestureMask::all),
        });
    }
};

} // namespace

using SV_Gesture_updating = SpringBackProbe;
VIVANTRY_EXAMPLE(SV_Gesture_updating);

using SV_Path_addArc2 = HandleUnderTextProbe;
VIVANTRY_EXAMPLE(SV_Path_addArc2);

using EV_11_0_Menu3 = SubmenuProbe;
VIVANTRY_EXAMPLE(EV_11_0_Menu3);

using EV_12_0_TimelineView1b = TimelineProbe;
VIVANTRY_EXAMPLE(EV_12_0_TimelineView1b);

using EV_11_0_Menu1 = MenuProbe;
VIVANTRY_EXAMPLE(EV_11_0_Menu1);

using EV_10_15_DefaultTextFieldStyle = DriverProbe;
VIVANTRY_EXAMPLE(EV_10_15_DefaultTextFieldStyle);

TEST(ExampleDriver, ScriptsClickTypeAndPressKeysThroughTheHost)
{
    const std::unique_ptr<ExampleDriver> driver = ExampleDriver::open(QStringLiteral("EV_10_15_DefaultTextFieldStyle"), QSize(300, 200));
    ASSERT_TRUE(driver);
    auto *field = driver->host().findChild<QLineEdit *>();
    ASSERT_TRUE(field);
    driver->host().graph().render();
    driver->host().advance(); // the field goes where the drawing put it
    const QPointF button = driver->host().graph().input().tapTargets().at(0).area.boundingRect().center();
    const QPointF inField = QRectF(field->geometry()).center();

    QString error;
    ASSERT_TRUE(driver->runScript(QStringLiteral("click %1,%2; click %1,%2; click %3,%4; type ab c; key Left; "
                                                 "type X; key Return; wait 0.5")
                                      .arg(button.x())
                                      .arg(button.y())
                                      .arg(inField.x())
                                      .arg(inField.y()),
                                  &error))
        << error.toStdString();
    EXPECT_EQ(field->text(), QStringLiteral("ab Xc"));
    EXPECT_TRUE(driver->layoutDump().contains(QStringLiteral("Text")));
    EXPECT_EQ(driver->now(), 0.5);

    // A malformed statement stops the script there and says which it was.
    const struct {
        const char *script;
        const char *names;
    } errors[] = {{"click 1", "click 1"},       {"wobble 1,2", "wobble"}, {"wait -1", "wait -1"},        {"key NoSuchKey", "NoSuchKey"},
                  {"scroll a,b", "scroll a,b"}, {"hold 1,2", "hold 1,2"}, {"hold 1,2 -1", "hold 1,2 -1"}};
    for (const auto &e : errors) {
        EXPECT_FALSE(driver->runScript(QString::fromUtf8(e.script) + QStringLiteral("; type never"), &error)) << e.script;
        EXPECT_TRUE(error.contains(QString::fromUtf8(e.names))) << error.toStdString();
    }
    EXPECT_FALSE(field->text().contains(QStringLiteral("never")));
    EXPECT_FALSE(ExampleDriver::open(QStringLiteral("no-such-example"), QSize(100, 100)));
    EXPECT_EQ(driver->snippet(), QString()); // no snippet view

    // A model-backed example's snippet as its view shows it, placeholders filled (registered by the
    // hosting tests).
    const std::unique_ptr<ExampleDriver> playground = ExampleDriver::open(QStringLiteral("view-size1"), QSize(600, 400));
    ASSERT_TRUE(playground);
    EXPECT_EQ(playground->snippet().trimmed(), QStringLiteral("frame(width: 120.00)"));
}

TEST(ExampleDriver, ClicksReachTheExamplesButtons)
{
    const std::unique_ptr<ExampleDriver> driver = ExampleDriver::open(QStringLiteral("EV_10_15_DefaultTextFieldStyle"), QSize(300, 200));
    driver->host().graph().render();
    driver->host().advance(); // the field goes where the drawing put it
    const QPointF button = driver->host().graph().input().tapTargets().at(0).area.boundingRect().center();
    driver->click(button);
    driver->click(button);
    EXPECT_TRUE(driver->layoutDump().contains(QStringLiteral("Text")));
    auto &probe = *static_cast<DriverProbe *>(driver->host().graph().root()->instance());
    EXPECT_EQ(probe.taps(), 2);
    driver->press(button);
    driver->move(button + QPointF(200, 0)); // dragged off before release: no tap
    driver->release(button + QPointF(200, 0));
    EXPECT_EQ(probe.taps(), 2);
}

TEST(ExampleDriver, PicturesShowTheRunningViewBelowTheSnippet)
{
    // The running view is a 120 x 40 blue rectangle below the snippet on the code background (registered by
    // the hosting tests). The first picture taken shows it, and nothing of the white it is drawn on.
    const std::unique_ptr<ExampleDriver> playground = ExampleDriver::open(QStringLiteral("view-size1"), QSize(600, 400));
    ASSERT_TRUE(playground);
    const QString dump = playground->layoutDump();
    const QRegularExpressionMatch rectangle =
        QRegularExpression(QStringLiteral("Rectangle .* root \\(([-\\d.]+), ([-\\d.]+), 120 x 40\\)")).match(dump);
    ASSERT_TRUE(rectangle.hasMatch()) << dump.toStdString();
    const QPointF centre(rectangle.captured(1).toDouble() + 60, rectangle.captured(2).toDouble() + 20);
    const QImage picture = playground->picture(2);
    ASSERT_EQ(picture.size(), QSize(1200, 800));
    EXPECT_EQ(picture.pixelColor((centre * 2).toPoint()), sui::Color::blue.resolve(sui::ColorScheme::light))
        << centre.x() << "," << centre.y();
    int white = 0;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            white += picture.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_EQ(white, 0);
}

TEST(ExampleDriver, ScriptsReachTheMenusAndAlertsTheExampleOpensAndThePictureShowsThem)
{
    const std::unique_ptr<ExampleDriver> driver = ExampleDriver::open(QStringLiteral("EV_11_0_Menu1"), QSize(300, 40));
    ASSERT_TRUE(driver);
    auto &probe = *static_cast<MenuProbe *>(driver->host().graph().root()->instance());
    QString error;
    ASSERT_TRUE(driver->runScript(QStringLiteral("activate; click 150,20 shift; click 150,20; click 150, 30 right"), &error))
        << error.toStdString();
    EXPECT_TRUE(driver->host().isActiveWindow());
    EXPECT_EQ(probe.shiftClicks(), 1);
    // The menu stands below and right of the pointer, past the host's bottom: the picture grows to hold it.
    QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    const QSize withMenu = driver->picture(1).size();
    EXPECT_GT(withMenu.height(), 40);
    // A key goes to the menu, and its choice raises an alert that the picture shows.
    ASSERT_TRUE(driver->runScript(QStringLiteral("key Down; key Return"), &error)) << error.toStdString();
    EXPECT_FALSE(QApplication::activePopupWidget());
    EXPECT_TRUE(probe.alerting());
    EXPECT_NE(driver->picture(1).size(), QSize(300, 40));
    ASSERT_TRUE(driver->runScript(QStringLiteral("key Return"), &error));
    EXPECT_FALSE(probe.alerting());
    EXPECT_EQ(driver->picture(1).size(), QSize(300, 40));

    // Keys after the point are read for the actions that click, and only known ones.
    for (const char *bad : {"click 1,2 hyper", "hover 1,2 shift", "press 1,2 shift+", "click 1,2,3"}) {
        EXPECT_FALSE(driver->runScript(QString::fromUtf8(bad), &error)) << bad;
        EXPECT_TRUE(error.contains(QString::fromUtf8(bad))) << error.toStdString();
    }
}

TEST(ExampleDriver, MovesTheClockThroughEveryDateOfATimelineOnTheWay)
{
    const std::unique_ptr<ExampleDriver> driver = ExampleDriver::open(QStringLiteral("EV_12_0_TimelineView1b"), QSize(200, 100));
    ASSERT_TRUE(driver);
    driver->at(5);
    const QImage counted = driver->picture(1);
    // Three dates passed, each seen by the view as a window's alarm shows it: the same as stopping at each.
    const std::unique_ptr<ExampleDriver> stepped = ExampleDriver::open(QStringLiteral("EV_12_0_TimelineView1b"), QSize(200, 100));
    for (double t : {1.0, 2.0, 3.0, 5.0})
        stepped->at(t);
    EXPECT_EQ(counted, stepped->picture(1));
}

// The dates of a driver's example follow its own host's clock, so a driver opened and closed beside it (as
// measuring an example's fit does) leaves them where they were.
TEST(ExampleDriver, DatesStayOnTheDriversClockWhileAnotherOpensAndCloses)
{
    const std::unique_ptr<ExampleDriver> driver = ExampleDriver::open(QStringLiteral("EV_12_0_TimelineView1b"), QSize(200, 100));
    ASSERT_TRUE(driver);
    ExampleDriver::open(QStringLiteral("EV_12_0_TimelineView1b"), QSize(200, 100))->at(1);
    for (double t : {1.0, 2.0, 3.0, 5.0})
        driver->at(t);
    const QImage counted = driver->picture(1);
    const std::unique_ptr<ExampleDriver> alone = ExampleDriver::open(QStringLiteral("EV_12_0_TimelineView1b"), QSize(200, 100));
    for (double t : {1.0, 2.0, 3.0, 5.0})
        alone->at(t);
    EXPECT_EQ(counted, alone->picture(1));
}

TEST(ExampleDriver, AScriptedDragTakesAHandsTimeAndTheReleaseSpringsBack)
{
    // Dragged 100 points right in two moves and let go: the square followed the hand, and after the release
    // it springs back frame by frame, as in a window, where a drag at the same instant left it at home.
    const auto squareLeft = [](double wait) {
        const std::unique_ptr<ExampleDriver> driver = ExampleDriver::open(QStringLiteral("gesture-updating"), QSize(300, 60));
        QString error;
        EXPECT_TRUE(driver->runScript(QStringLiteral("press 150,30; move 200,30; move 250,30; release 250,30; wait %1").arg(wait), &error))
            << error.toStdString();
        EXPECT_NEAR(driver->now(), 100 / ExampleDriver::handPace + wait, 1e-9);
        return driver->drawnBounds().left() - 130;
    };
    const double released = squareLeft(0), soon = squareLeft(0.1), later = squareLeft(0.2), settled = squareLeft(3);
    EXPECT_GT(released, 25);
    EXPECT_LT(soon, released - 5);
    EXPECT_LT(later, soon - 5);
    EXPECT_NEAR(settled, 0, 1);

    // A click takes no time; a hold takes the time it is held for.
    const std::unique_ptr<ExampleDriver> driver = ExampleDriver::open(QStringLiteral("gesture-updating"), QSize(300, 60));
    driver->click(QPointF(150, 30));
    EXPECT_EQ(driver->now(), 0);
    QString error;
    EXPECT_TRUE(driver->runScript(QStringLiteral("hold 150,30 1.5"), &error)) << error.toStdString();
    EXPECT_EQ(driver->now(), 1.5);
}

// The pointer goes down on the handle and moves on over the text view: the handle keeps the moves and the
// release, as a window keeps them for the widget pressed, and the text view gets none.
TEST(ExampleDriver, APressedPointerStaysWithWhatItWentDownOn)
{
    const std::unique_ptr<ExampleDriver> driver = ExampleDriver::open(QStringLiteral("Path-addArc2"), QSize(300, 100));
    ASSERT_TRUE(driver);
    auto *probe = static_cast<HandleUnderTextProbe *>(driver->host().graph().root()->instance());
    const auto *text = driver->host().findChild<QTextEdit *>();
    ASSERT_TRUE(text);
    QString error;
    ASSERT_TRUE(driver->runScript(QStringLiteral("press 150,73; move 150,20; release 150,20"), &error)) << error.toStdString();
    EXPECT_EQ(probe->dragged(), sui::Size(0, -53));
    EXPECT_FALSE(text->textCursor().hasSelection());
}

TEST(ExampleDriver, HoveringAMenuItemOpensItsSubmenu)
{
    const std::unique_ptr<ExampleDriver> driver = ExampleDriver::open(QStringLiteral("EV_11_0_Menu3"), QSize(200, 40));
    ASSERT_TRUE(driver);
    QString error;
    ASSERT_TRUE(driver->runScript(QStringLiteral("click 100,20"), &error)) << error.toStdString();
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    QAction *more = nullptr;
    for (QAction *action : menu->actions())
        if (action->menu())
            more = action;
    ASSERT_TRUE(more);
    const QPointF item = driver->host().mapFromGlobal(menu->mapToGlobal(menu->actionGeometry(more).center()));
    ASSERT_TRUE(driver->runScript(QStringLiteral("hover %1,%2").arg(item.x()).arg(item.y()), &error)) << error.toStdString();
    EXPECT_TRUE(more->menu()->isVisible());
    EXPECT_GT(driver->picture(1).width(), menu->geometry().right() - driver->host().mapToGlobal(QPoint()).x());
    QApplication::activePopupWidget()->close();
    menu->close();
}

TEST(ExampleDriver, AMenuOpenedAfterAnotherClosedStaysInThePicture)
{
    // The first menu closed by a choice or by Escape, the same menu opened again: after the events the
    // window system sends meanwhile, the second is still open and in the picture, as on screen.
    for (const char *how : {"choose", "key Escape"}) {
        const std::unique_ptr<ExampleDriver> driver = ExampleDriver::open(QStringLiteral("EV_11_0_Menu3"), QSize(200, 40));
        ASSERT_TRUE(driver);
        driver->settle();
        QString error;
        ASSERT_TRUE(driver->runScript(QStringLiteral("click 100,20"), &error)) << error.toStdString();
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        const QPointF first = driver->host().mapFromGlobal(menu->mapToGlobal(menu->actionGeometry(menu->actions().first()).center()));
        const QString close =
            QString::fromUtf8(how) == u"choose" ? QStringLiteral("click %1,%2").arg(first.x()).arg(first.y()) : QString::fromUtf8(how);
        ASSERT_TRUE(driver->runScript(close + QStringLiteral("; click 100,20"), &error)) << error.toStdString();
        driver->settle();
        EXPECT_TRUE(QApplication::activePopupWidget()) << how;
        EXPECT_GT(driver->picture(1).height(), 40) << how;
        if (QWidget *open = QApplication::activePopupWidget())
            open->close();
    }
}

} // namespace vivantry
