#include "Sui/effects/MaskEffect.h"

#include "Sui/render/RenderContext.h"
#include "Sui/layout/LayoutSupport.h"
#include "Sui/effects/ImageEffects.h"

#include <QPainter>

#include <algorithm>

namespace sui {

namespace {

class MaskLayer final : public LayerEffect {
public:
    MaskLayer(double opacity, bool inverse) : m_opacity(opacity), m_inverse(inverse) {}
    void apply(QImage &image) const override
    {
        if (m_opacity >= 1)
            return;
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.fillRect(QRectF(QPointF(0, 0), image.deviceIndependentSize()), QColor::fromRgbF(0, 0, 0, float(m_opacity)));
    }
    std::size_t signature() const override { return std::hash<double>{}(m_opacity) ^ (m_inverse ? 0x3a5du : 0x3a5cu); }
    bool masksBelow() const override { return true; }
    bool invertsMask() const override { return m_inverse; }

private:
    double m_opacity;
    bool m_inverse;
};

// mask: the content drawn in a layer, kept only where the mask view is opaque. The mask is proposed the
// content's size and aligned on it, as an overlay; it is not drawn itself.
class MaskEffect final : public ModifierOf<MaskEffect> {
public:
    MaskEffect(const ViewBase &content, const ViewBase &mask, Alignment alignment)
        : ModifierOf(content), m_mask(mask), m_alignment(alignment)
    {
    }
    const char *name() const override { return "mask"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const MaskEffect &>(other);
        return o.m_alignment == m_alignment && sameView(o.m_mask, m_mask);
    }
    void updateChildren(Node &node) const override
    {
        node.updateChild(0, content(), node.environment());
        node.updateChild(1, m_mask, node.environment());
    }
    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override { return node.child(0)->sizeThatFits(proposal); }
    void placeChildren(Node &node, const Size &size, const ProposedSize &proposal) const override
    {
        node.child(0)->place(Point(0, 0), proposal);
        placeSecondary(node, size, m_alignment);
    }
    void render(Node &node, RenderContext &context) const override
    {
        context.beginLayer(nullptr);
        context.renderNode(*node.child(0));
        context.beginLayer(maskEffect());
        context.renderNode(*node.child(1));
        context.endLayer();
        context.endLayer();
    }

private:
    ViewBase m_mask;
    Alignment m_alignment;
};

// accessibilityIgnoresInvertColors: a flag for the system's colour inversion, which Linux does not have;
// the view draws as it is.
class IgnoresInvertColors final : public PassThrough<IgnoresInvertColors> {
public:
    IgnoresInvertColors(const ViewBase &content, bool active) : PassThrough(content), m_active(active) {}
    const char *name() const override
    {
        return m_active ? "accessibilityIgnoresInvertColors(true)" : "accessibilityIgnoresInvertColors(false)";
    }
    bool sameParameters(const ModifierImpl &other) const override
    {
        return static_cast<const IgnoresInvertColors &>(other).m_active == m_active;
    }

private:
    bool m_active;
};

} // namespace

std::shared_ptr<const LayerEffect> maskEffect(double opacity, bool inverse)
{
    static const auto plain = std::make_shared<const MaskLayer>(1, false);
    if (opacity >= 1 && !inverse)
        return plain;
    return std::make_shared<MaskLayer>(std::clamp(opacity, 0.0, 1.0), inverse);
}

ViewBase make::mask(const ViewBase &content, const ViewBase &mask, Alignment alignment)
{
    return ViewBase(std::make_shared<MaskEffect>(content, mask, alignment));
}

ViewBase make::ignoresInvertColors(const ViewBase &content, bool active)
{
    return ViewBase(std::make_shared<IgnoresInvertColors>(content, active));
}

} // namespace sui
