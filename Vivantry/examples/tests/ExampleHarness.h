#pragma once

#include "Sui/hosting/HostingView.h"
#include "Sui/Sui.h"
#include "Sui/graph/Node.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/controls/ControlDrawing.h"
#include "Sui/gestures/InputTargets.h"
#include "Sui/render/DisplayList.h"
#include "Vivantry/runtime/tests/ExampleDriver.h"
#include "Vivantry/runtime/tests/TestExampleHost.h"
#include "Vivantry/runtime/ExampleResources.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

namespace vivantry {

// A preparation of the host that shows its examples' dialogs and menus on presenter.
inline ExampleDriver::HostPreparation presentingTo(std::shared_ptr<sui::Presenter> presenter)
{
    return [presenter = std::move(presenter)](TestExampleHost &host) { host.services->presenter = presenter; };
}

// An example as the registries build it, hosted on a manual clock, driven the way a person would (press,
// drag, type, keys on the hosting widget), with its layout, picture, snippet and clock at hand.
struct ExampleHarness {
    std::unique_ptr<ExampleDriver> driver;
    sui::ViewGraph &graph;

    // prepare gets the example's host before the example is built.
    ExampleHarness(const QString &identifier, sui::Size size, const ExampleDriver::HostPreparation &prepare = {})
        : driver(opened(identifier, size, prepare)), graph(driver->host().graph())
    {
    }
    static std::unique_ptr<ExampleDriver> opened(const QString &identifier, sui::Size size, const ExampleDriver::HostPreparation &prepare)
    {
        std::unique_ptr<ExampleDriver> driver = ExampleDriver::open(identifier, size.toSize(), prepare);
        if (!driver)
            throw std::runtime_error("no example is registered as " + identifier.toStdString());
        return driver;
    }
    template <typename T>
    T &example() const
    {
        return *static_cast<T *>(graph.root()->instance());
    }

    // The clock.
    void at(double seconds) { driver->at(seconds); }
    void wait(double seconds) { driver->wait(seconds); }
    double now() const { return driver->now(); }
    void update() { graph.flush(); }
    // Focus moves only in a shown, active window; as in a page, no field has the focus at first. Context
    // menus and hosted fields are placed where the graph last drew.
    void activate()
    {
        QWidget &host = driver->host();
        host.show();
        QApplication::setActiveWindow(&host);
        host.setFocus();
        graph.render();
    }

    // Input, in the host's points.
    void press(sui::Point p) { driver->press(p); }
    void move(sui::Point p) { driver->move(p); }
    void release(sui::Point p) { driver->release(p); }
    void click(sui::Point p) { driver->click(p); }
    void drag(sui::Point from, sui::Point to) { driver->drag(from, to); }
    void type(const QString &text) { driver->type(text); }
    bool key(const QString &name) { return driver->key(name); }
    // Clicks the button whose tap area is the n-th one drawn, text fields' bezels left out.
    void tap(std::size_t index)
    {
        graph.render();
        std::vector<sui::TapTarget> targets = graph.input().tapTargets();
        std::erase_if(targets, [](const sui::TapTarget &t) {
            const QString name = QString::fromUtf8(t.node->view().name());
            return name == QLatin1String("TextField") || name == QLatin1String("TextEditor");
        });
        click(targets.at(index).area.boundingRect().center());
    }

    // Opens the pop-up of the first picker and chooses its item at `index`; false when no menu opened.
    bool chooseInPicker(int index)
    {
        activate();
        click(presentedInRoot(all("Picker").front()).center());
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        menu->actions().at(index)->trigger();
        menu->close();
        update();
        return true;
    }

    // What the snippet view shows now, placeholders filled.
    QString snippet() const { return driver->snippet(); }
    // What the example asked of the program: alerts, beeps, sounds, opened addresses.
    TestExampleHost &exampleHost() const { return driver->exampleHost(); }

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
    // The texts drawn now, in drawing order.
    QStringList texts() const
    {
        QStringList found;
        for (const sui::DisplayItem &item : graph.render().items)
            if (item.kind == sui::DisplayItem::Kind::text)
                found << item.textLayout->text();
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
};

// The focus rings a drawing holds, in root coordinates.
inline QList<QRectF> focusRings(const sui::DisplayList &list)
{
    QList<QRectF> rings;
    for (const sui::DisplayItem &item : list.items)
        if (const auto *control = dynamic_cast<const sui::ControlDrawing *>(item.drawing.get());
            control && control->part == sui::ControlDrawing::Part::focusRing)
            rings << item.rect;
    return rings;
}

// A node's frame in root coordinates as drawn now.
inline sui::Rect inRoot(const sui::Node *node) { return ExampleHarness::presentedInRoot(node); }

} // namespace vivantry
