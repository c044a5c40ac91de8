#include "Sui/colors/ColorValue.h"
#include "Sui/animation/AnimatableInputs.h"
#include "Sui/graph/Modifiers.h"
#include "Sui/render/RenderContext.h"
#include "Sui/colors/ColorComponents.h"

namespace sui {

namespace {

// A colour used as a view fills all the space offered (10 points where none is specified).
class ColorView final : public ViewImpl {
public:
    explicit ColorView(const ColorValue &color) : m_color(color) {}
    const char *name() const override { return "Color"; }
    bool equals(const ViewImpl &other) const override
    {
        auto o = dynamic_cast<const ColorView *>(&other);
        return o && o->m_color == m_color;
    }
    void animatableData(std::vector<double> &out, const EnvironmentValues &environment) const override
    {
        appendAnimatable(ColorComponents::of(m_color.resolve(environment.get(env::colorScheme))), out);
    }
    Size sizeThatFits(Node &, const ProposedSize &proposal) const override { return proposal.replacingUnspecified(); }
    void render(Node &node, RenderContext &context) const override
    {
        const QColor c = presentedInputs(node, ColorComponents{}).color();
        QPainterPath path;
        path.addRect(Rect(Point(0, 0), node.presentedFrame().size()));
        context.fillPath(path, QBrush(c), false);
    }

private:
    ColorValue m_color;
};

} // namespace

ViewBase make::color(const ColorValue &color) { return ViewBase(std::make_shared<ColorView>(color)); }

} // namespace sui
