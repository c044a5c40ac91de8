// Input is answered from the laid-out tree: a host that was laid out and never painted takes clicks and the
// keyboard, and knows that it takes the keyboard; a graph never painted knows where its hosted widgets and
// named spaces are; a paint leaves what a click meets as the input pass would record it.
#include "Sui/tests/SuiTestSupport.h"

#include "Sui/hosting/HostingView.h"
#include "Sui/hosting/WidgetView.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <functional>

#include <gtest/gtest.h>

using namespace sui;

namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void click(HostingView &host, QPointF at)
{
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, at, host.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&host, &event);
    }
}

void press(HostingView &host, int key, const QString &text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&host, &event);
}

// A blue square that counts its taps, at the left of its row or, moved, 100 points to the right.
struct MovingTarget {
    std::shared_ptr<State<bool>> moved;
    std::shared_ptr<int> taps;
    View body() const
    {
        return HStack({.spacing = 0}, {Color::clear.frame({.width = moved->get() ? 100.0 : 0.0, .height = 40}),
                                       Color::blue.frame({.width = 40, .height = 40}).onTapGesture([taps = taps] { ++*taps; })})
            .frame({.width = 200, .height = 40, .alignment = Alignment::leading});
    }
};

} // namespace

TEST(HostInput, AHostLaidOutAndNeverPaintedTakesClicksAndTab)
{
    struct Case {
        const char *what;
        std::function<void(HostingView &)> act;
    };
    const Case cases[] = {
        {"a click on the toggle", [](HostingView &host) { click(host, QPointF(100, 50)); }},
        {"Tab to the toggle, then Space",
         [](HostingView &host) {
             press(host, Qt::Key_Tab);
             press(host, Qt::Key_Space, QStringLiteral(" "));
         }},
    };
    for (const Case &c : cases) {
        auto flag = std::make_shared<State<bool>>(false);
        HostingView host(Toggle("One", flag->binding()));
        PaintCounter counter;
        host.installEventFilter(&counter);
        host.resize(200, 100);
        host.advance();
        c.act(host);
        EXPECT_TRUE(flag->get()) << c.what;
        EXPECT_TRUE(host.takesKeyboardFocus()) << c.what;
        EXPECT_EQ(counter.paints, 0) << c.what;
    }
}

TEST(HostInput, AGraphNeverPaintedKnowsWhereItsWidgetsAndNamedSpacesAre)
{
    std::optional<GeometryProxy> proxy;
    suitest::Harness h(HStack({.spacing = 0},
                              {Color::red.frame({.width = 30, .height = 20}),
                               WidgetView({.make = [] { return new QLabel(QStringLiteral("hosted")); }}).frame({.width = 60, .height = 20}),
                               GeometryReader([&](const GeometryProxy &p) {
                                   proxy = p;
                                   return Color::blue;
                               }).frame({.width = 40, .height = 20})})
                           .padding(10)
                           .coordinateSpace("row"),
                       Size(200, 100));
    const Rect row = h.frameInRoot("padding");
    const std::vector<HostedWidget> widgets = h.graph.hostedWidgets();
    ASSERT_EQ(widgets.size(), 1u);
    EXPECT_EQ(widgets[0].frame, Rect(row.x() + 40, row.y() + 10, 60, 20));
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->frame(CoordinateSpace::named("row")), Rect(100, 10, 40, 20)); // from the padded row's corner
}

// What a click meets is what the input pass recorded over the laid-out tree: a paint in between, even one
// that draws something else, leaves it alone.
TEST(HostInput, PaintingLeavesWhatAClickMeetsAsTheInputPassRecordedIt)
{
    double drawnWidth = 50; // read by the canvas as it draws, unknown to the graph
    bool tapped = false;
    suitest::Harness h(
        Canvas([&](GraphicsContext &context, const Size &) { context.fill(Path(Rect(0, 0, drawnWidth, 40)), Shading::color(Color::red)); })
            .frame({.width = 200, .height = 40})
            .onTapGesture([&] { tapped = true; }),
        Size(200, 40));
    ASSERT_EQ(h.graph.input().tapTargets().size(), 1u); // recorded over the canvas drawing 50 points
    drawnWidth = 150;
    h.graph.render();
    h.graph.input().press(QPointF(100, 20));
    h.graph.input().release(QPointF(100, 20));
    EXPECT_FALSE(tapped);
    h.graph.input().press(QPointF(25, 20));
    h.graph.input().release(QPointF(25, 20));
    EXPECT_TRUE(tapped);
}

// One walk records the drawing and the input when both are due, whichever asks first: a change laid out
// after it, and not painted, is still what the next click meets and what the next paint draws.
TEST(HostInput, AChangeLaidOutAfterAWalkIsWhatTheNextClickMeetsAndPaintDraws)
{
    struct Case {
        const char *what;
        std::function<void(ViewGraph &)> walk;
    };
    const Case cases[] = {
        {"painted", [](ViewGraph &graph) { graph.render(); }},
        {"asked about input", [](ViewGraph &graph) { graph.input().tapTargets(); }},
        {"asked, then painted",
         [](ViewGraph &graph) {
             graph.input().tapTargets();
             graph.render();
         }},
        {"painted, then asked",
         [](ViewGraph &graph) {
             graph.render();
             graph.input().tapTargets();
         }},
    };
    for (const Case &c : cases) {
        auto moved = std::make_shared<State<bool>>(false);
        auto taps = std::make_shared<int>(0);
        suitest::Harness h(View(MovingTarget{moved, taps}), Size(200, 40));
        c.walk(h.graph);
        moved->set(true);
        h.graph.flush();
        auto tapsAt = [&](QPointF at) {
            const int before = *taps;
            h.graph.input().press(at);
            h.graph.input().release(at);
            return *taps - before;
        };
        EXPECT_EQ(tapsAt(QPointF(20, 20)), 0) << c.what;
        EXPECT_EQ(tapsAt(QPointF(120, 20)), 1) << c.what;
        QImage image(200, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            h.graph.drawing().paint(painter);
        }
        EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::white)) << c.what;
        EXPECT_NE(image.pixelColor(120, 20), QColor(Qt::white)) << c.what;
    }
}
