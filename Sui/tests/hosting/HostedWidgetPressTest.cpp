// Presses on a hosted widget: a view drawn over it takes them where it has a target, the widget keeps them
// everywhere else, and a target of a view around the widget stays beneath it.
#include "Sui/tests/SuiTestSupport.h"

#include "Sui/hosting/HostingView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace sui;

namespace {

// A read-only text, a handle drawn over its middle that a drag moves, and a tap on the stack around both.
struct Page {
    QPointer<QTextEdit> *code;
    std::shared_ptr<Size> dragged;
    std::shared_ptr<int> taps;
    View body() const
    {
        QPointer<QTextEdit> *out = code;
        const auto moved = dragged;
        const auto tapped = taps;
        return ZStack({.alignment = Alignment::topLeading},
                      {
                          WidgetView({.make = [out]() -> QWidget * {
                              auto *edit = new QTextEdit;
                              edit->setPlainText(QStringLiteral("let curve = Path { path in path.addCurve(to: end) }\n").repeated(6));
                              edit->setReadOnly(true);
                              *out = edit;
                              return edit;
                          }}).frame({.width = 300, .height = 120}),
                          Circle()
                              .fill(Color::purple)
                              .frame({.width = 10, .height = 10})
                              .offset(145, 55)
                              .gesture(DragGesture({.minimumDistance = 0}).onChanged([moved](const DragGestureValue &value) {
                                  *moved = value.translation;
                              })),
                      })
            .onTapGesture([tapped] { ++*tapped; });
    }
};

// A press, a move and a release on one widget, as Qt sends them to the widget under the press.
void dragOn(QWidget *widget, QPointF from, QPointF to)
{
    const auto send = [widget](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

} // namespace

TEST(HostedWidgetPress, AViewDrawnOverTheWidgetTakesItsPressesAndTheWidgetKeepsTheRest)
{
    struct Case {
        const char *what;
        QPointF from, to; // in the host's points
        Size dragged;
        bool selects;
    };
    const Case cases[] = {
        {"on the handle", {150, 60}, {170, 40}, Size(20, -20), false},
        {"on the code beside it", {20, 20}, {120, 20}, Size(0, 0), true},
    };
    for (const Case &c : cases) {
        QPointer<QTextEdit> code;
        auto dragged = std::make_shared<Size>(0, 0);
        auto taps = std::make_shared<int>(0);
        HostingView host(View(Page{&code, dragged, taps}));
        host.resize(300, 120);
        host.show();
        host.advance();
        host.graph().render();
        host.advance();
        ASSERT_TRUE(code) << c.what;
        QWidget *viewport = code->viewport();
        dragOn(viewport, viewport->mapFrom(&host, c.from), viewport->mapFrom(&host, c.to));
        host.advance();
        EXPECT_EQ(*dragged, c.dragged) << c.what;
        EXPECT_EQ(code->textCursor().hasSelection(), c.selects) << c.what;
        EXPECT_EQ(*taps, 0) << c.what;
    }
}
