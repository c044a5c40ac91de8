#include "Sui/controls/Link.h"

#include "Sui/views/colors/Color.h"
#include "Sui/text/Text.h"
#include "Sui/controls/ControlDrawing.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/graph/ViewImpl.h"
#include "Sui/gestures/InputTargets.h"

namespace sui {

namespace {

constexpr double pressedOpacity = 0.5;

class LinkImpl final : public ViewImpl {
public:
    LinkImpl(View label, QUrl destination) : m_label(std::move(label)), m_destination(std::move(destination)) {}
    const char *name() const override { return "Link"; }
    bool equals(const ViewImpl &other) const override
    {
        auto o = dynamic_cast<const LinkImpl *>(&other);
        return o && sameView(o->m_label, m_label) && o->m_destination == m_destination;
    }
    void updateChildren(Node &node) const override
    {
        EnvironmentValues environment = node.environment();
        if (!environment.get(env::foregroundStyle))
            environment.set(env::foregroundStyle, std::optional<ShapeStyle>(ShapeStyle(Color::accentColor)));
        node.updateChild(0, m_label, environment);
    }
    std::optional<double> explicitAlignment(Node &node, const AlignmentKey *key, const Size &size) const override
    {
        return node.child(0)->explicitAlignment(key, size);
    }
    void render(Node &node, RenderContext &context) const override
    {
        // Held down, the label dims as a link button's does.
        const bool pressed = node.graph().input().showsPressed(node);
        context.save();
        if (pressed)
            context.multiplyOpacity(pressedOpacity);
        context.renderChildren(node);
        context.restore();
        if (!node.environment().get(env::isEnabled))
            return;
        const Rect rect(Point(0, 0), node.presentedFrame().size());
        ControlDrawing::drawFocusRing(context, node, rect);
        QPainterPath area;
        area.addRect(rect);
        const OpenURLAction openURL = node.environment().get(env::openURL);
        TapTarget target{context.transform().map(area), &node, [openURL, url = m_destination] { openURL(url); }, 1, true};
        target.focusable = true;
        node.graph().input().addTapTarget(std::move(target));
    }

private:
    View m_label;
    QUrl m_destination;
};

} // namespace

View Link(const QString &title, const QUrl &destination) { return Link(destination, Text(title)); }

View Link(const QUrl &destination, const View &label) { return View(std::make_shared<LinkImpl>(label, destination)); }

} // namespace sui
