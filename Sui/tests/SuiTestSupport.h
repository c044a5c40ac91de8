#pragma once

#include "Sui/Sui.h"
#include "Sui/environment/PlatformServices.h"
#include "Sui/focus/KeyboardFocus.h"
#include "Sui/graph/Node.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/gestures/InputTargets.h"
#include "Sui/render/DisplayList.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>

#include <array>
#include <cmath>
#include <functional>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace suitest {

// The texts drawn now, in drawing order.
inline QStringList drawnTexts(sui::ViewGraph &graph)
{
    QStringList found;
    for (const sui::DisplayItem &item : graph.render().items)
        if (item.kind == sui::DisplayItem::Kind::text)
            found << item.textLayout->text();
    return found;
}

// The drawn bounds of the display items of `kind`, in root coordinates and drawing order.
inline std::vector<QRectF> drawnRects(sui::ViewGraph &graph, sui::DisplayItem::Kind kind)
{
    std::vector<QRectF> rects;
    for (const sui::DisplayItem &item : graph.render().items)
        if (item.kind == kind)
            rects.push_back(item.rect);
    return rects;
}

// Return pressed in a widget, as a key press only.
inline void pressReturn(QWidget *widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(widget, &press);
}

inline bool isBlack(const QImage &image, int x, int y) { return image.pixelColor(x, y).value() < 60; }

// Where the highlight behind two adjacent rows starts on the left, on the pixel rows either side of their
// boundary and through the first row's middle (the image's width where none is): one highlight over both
// starts at the same x on all three, two rounded ones are notched at the boundary.
inline std::array<int, 3> highlightStarts(const QImage &image, double firstMiddle, double secondMiddle,
                                          const std::function<bool(const QColor &)> &isHighlight)
{
    const auto leftmost = [&](int y) {
        for (int x = 0; x < image.width(); ++x)
            if (isHighlight(image.pixelColor(x, y)))
                return x;
        return image.width();
    };
    const int boundary = int(std::round((firstMiddle + secondMiddle) / 2));
    return {leftmost(int(firstMiddle)), leftmost(boundary - 1), leftmost(boundary)};
}

// The largest difference of one channel (alpha included) between two pictures of one size.
inline int worstChannelDifference(const QImage &a, const QImage &b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (const int shift : {0, 8, 16, 24})
                worst = std::max(worst, std::abs(int(a.pixel(x, y) >> shift & 0xff) - int(b.pixel(x, y) >> shift & 0xff)));
    return worst;
}

// Platform services whose dialogs and menus go to presenter, the desktop's own otherwise.
inline std::shared_ptr<const sui::PlatformServices> presentingTo(std::shared_ptr<sui::Presenter> presenter)
{
    auto services = std::make_shared<sui::PlatformServices>();
    services->presenter = std::move(presenter);
    return services;
}

// The environment of a host whose date (its platform services' date) runs on clock from origin.
inline sui::EnvironmentValues datedOn(const sui::Clock &clock, const QDateTime &origin)
{
    auto services = std::make_shared<sui::PlatformServices>();
    services->date = [&clock, origin] { return origin.addMSecs(qint64(std::llround(clock.now() * 1000))); };
    sui::EnvironmentValues environment;
    environment.set(sui::env::platformServices, std::shared_ptr<const sui::PlatformServices>(services));
    return environment;
}

// A graph on a manual clock, laid out in a host of the given size, with the host's services (none: the
// desktop's own).
struct Harness {
    sui::ManualClock clock;
    sui::ViewGraph graph{&clock};
    explicit Harness(const sui::View &view, sui::Size size = sui::Size(400, 300),
                     std::shared_ptr<const sui::PlatformServices> services = nullptr)
    {
        if (services) {
            sui::EnvironmentValues environment;
            environment.set(sui::env::platformServices, std::move(services));
            graph.setEnvironment(environment);
        }
        graph.setRootView(view);
        graph.layout(size);
    }
    void at(double seconds)
    {
        clock.set(seconds);
        graph.tick();
    }
    // The first node, depth first, whose view is named `name` (the n-th one with `skip`).
    sui::Node *find(const char *name, int skip = 0) const
    {
        sui::Node *found = nullptr;
        std::function<void(sui::Node *)> visit = [&](sui::Node *n) {
            if (found)
                return;
            if (QString::fromUtf8(n->view().name()) == QString::fromUtf8(name) && skip-- == 0) {
                found = n;
                return;
            }
            for (const auto &c : n->children())
                visit(c.get());
        };
        if (graph.root())
            visit(graph.root());
        return found;
    }
    sui::Rect frameInRoot(const char *name, int skip = 0) const { return find(name, skip)->frameInRoot(); }
    // A press and release at `p`, drawn between, as a click of the pointer.
    void click(QPointF p)
    {
        graph.render();
        graph.input().press(p);
        graph.render();
        graph.input().release(p);
        graph.flush();
    }
    // The texts drawn now, in drawing order.
    QStringList texts() { return drawnTexts(graph); }
};

// What a harness draws now, on white.
inline QImage picture(Harness &h, sui::Size size)
{
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    h.graph.render().paint(painter);
    return image;
}

} // namespace suitest
