#pragma once

#include "Sui/Sui.h"
#include "Sui/graph/Node.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/render/DisplayList.h"
#include "Vivantry/runtime/AnyViewWithModel.h"
#include "Vivantry/runtime/ClickableHostingController.h"
#include "Vivantry/runtime/ExampleRegistry.h"
#include "Vivantry/runtime/ExampleResources.h"

#include <QPainter>

#include <functional>

// An example as the registries build it, hosted on a manual clock, with its layout and picture at hand.
struct ExampleHarness {
    sui::ManualClock clock;
    AnyViewWithModel record;
    sui::ViewGraph &graph;

    ExampleHarness(const QString &identifier, sui::Size size)
        : record(hosted(identifier, clock)), graph(qobject_cast<sui::HostingView *>(record.hostingView())->graph())
    {
        record.hostingView()->resize(size.toSize());
        graph.layout(size);
    }
    static AnyViewWithModel hosted(const QString &identifier, sui::Clock &clock)
    {
        ClickableHostingController::setDefaultClock(&clock);
        std::optional<AnyViewWithModel> example = findExample(identifier);
        ClickableHostingController::setDefaultClock(nullptr);
        return *example;
    }
    template <typename T>
    T &example() const
    {
        return *static_cast<T *>(graph.root()->instance());
    }
    void at(double seconds)
    {
        clock.set(seconds);
        graph.tick();
    }
    void update() { graph.flush(); }
    std::vector<sui::Node *> all(const char *name) const
    {
        std::vector<sui::Node *> found;
        std::function<void(sui::Node *)> visit = [&](sui::Node *n) {
            if (QString::fromUtf8(n->view().name()) == QString::fromUtf8(name))
                found.push_back(n);
            for (const auto &c : n->children())
                visit(c.get());
        };
        visit(graph.root());
        return found;
    }
    // Frame in root coordinates as drawn now (running animations included).
    static sui::Rect presentedInRoot(const sui::Node *node)
    {
        sui::Rect r = node->presentedFrame();
        for (const sui::Node *p = node->parent(); p; p = p->parent())
            r.translate(p->presentedFrame().topLeft());
        return r;
    }
    QImage picture(sui::Size size) const
    {
        QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        const_cast<sui::ViewGraph &>(graph).render().paint(painter);
        return image;
    }
    // Clicks the button whose tap area is the n-th one drawn.
    void tap(std::size_t index)
    {
        graph.render();
        const auto targets = graph.tapTargets();
        const sui::Point p = targets.at(index).area.boundingRect().center();
        graph.press(p);
        graph.release(p);
    }
};
