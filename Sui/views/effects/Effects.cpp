#include "Sui/views/colors/Color.h"
#include "Sui/views/shapes/Shape.h"
#include "Sui/graph/Modifiers.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/layout/LayoutSupport.h"

namespace sui {

namespace {

// A GeometryEffect: its projection of the view's size, from numbers that animate. Unless it is ignored by
// layout, GeometryReader and anchors below see the view where it is drawn, at each frame of an animation.
class GeometryEffectModifier final : public PassThrough<GeometryEffectModifier> {
public:
    GeometryEffectModifier(const View &content, std::shared_ptr<const GeometryEffectValue> effect)
        : PassThrough(content), m_effect(std::move(effect))
    {
    }
    const char *name() const override { return m_effect->name(); }
    bool sameParameters(const ModifierImpl &other) const override
    {
        return static_cast<const GeometryEffectModifier &>(other).m_effect->equals(*m_effect);
    }
    void animatableData(std::vector<double> &out, const EnvironmentValues &) const override { m_effect->animatableData(out); }
    QTransform childTransform(const Node &node) const override
    {
        if (m_effect->ignoresLayout())
            return {};
        return transformFor(node.frame().size(), node.presentedAnimatableData());
    }
    void render(Node &node, RenderContext &context) const override
    {
        context.save();
        context.concat(transformFor(node.presentedFrame().size(), node.presentedAnimatableData()));
        context.renderChildren(node);
        context.restore();
    }

private:
    QTransform transformFor(const Size &size, const std::vector<double> &data) const
    {
        return m_effect->effectValue(size, data.empty() ? nullptr : data.data()).matrix;
    }
    std::shared_ptr<const GeometryEffectValue> m_effect;
};

class OpacityEffect final : public PassThrough<OpacityEffect> {
public:
    struct Inputs {
        double opacity;
        template <typename F>
        void fields(F &&f)
        {
            f(opacity);
        }
    };
    OpacityEffect(const View &content, double value) : PassThrough(content), m_inputs{value} {}
    const char *name() const override { return "opacity"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        return static_cast<const OpacityEffect &>(other).m_inputs.opacity == m_inputs.opacity;
    }
    void animatableData(std::vector<double> &out, const EnvironmentValues &) const override { appendAnimatable(m_inputs, out); }
    void render(Node &node, RenderContext &context) const override
    {
        context.save();
        context.multiplyOpacity(std::clamp(presentedInputs(node, m_inputs).opacity, 0.0, 1.0));
        context.renderChildren(node);
        context.restore();
    }

private:
    Inputs m_inputs;
};

// shadow: the content drawn over a blurred copy of itself in the shadow colour, moved by the offset.
class ShadowEffect final : public PassThrough<ShadowEffect> {
public:
    ShadowEffect(const View &content, const ShadowOptions &options) : PassThrough(content), m_options(options) {}
    const char *name() const override { return "shadow"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const ShadowEffect &>(other).m_options;
        return o.color == m_options.color && o.radius == m_options.radius && o.x == m_options.x && o.y == m_options.y;
    }
    struct Inputs {
        double radius, x, y;
        template <typename F>
        void fields(F &&f)
        {
            f(radius);
            f(x);
            f(y);
        }
    };
    void animatableData(std::vector<double> &out, const EnvironmentValues &) const override
    {
        appendAnimatable(Inputs{m_options.radius, m_options.x, m_options.y}, out);
    }
    void render(Node &node, RenderContext &context) const override
    {
        const QColor color = m_options.color.resolve(node.environment().get(env::colorScheme));
        const Inputs shadow = presentedInputs(node, Inputs{m_options.radius, m_options.x, m_options.y});
        context.beginShadow(color, std::max(0.0, shadow.radius), QPointF(shadow.x, shadow.y));
        context.renderChildren(node);
        context.endShadow();
    }

private:
    ShadowOptions m_options;
};

// blendMode: each drawing below combines with what lies behind it with the mode (no compositing group:
// overlapping parts of the content blend with each other too, as in SwiftUI).
class BlendEffect final : public PassThrough<BlendEffect> {
public:
    BlendEffect(const View &content, BlendMode mode) : PassThrough(content), m_mode(mode) {}
    const char *name() const override { return "blendMode"; }
    bool sameParameters(const ModifierImpl &other) const override { return static_cast<const BlendEffect &>(other).m_mode == m_mode; }
    void render(Node &node, RenderContext &context) const override
    {
        context.save();
        context.setBlendMode(m_mode);
        context.renderChildren(node);
        context.restore();
    }

private:
    BlendMode m_mode;
};

class ClipEffect final : public PassThrough<ClipEffect> {
public:
    using PassThrough::PassThrough;
    const char *name() const override { return "clipped"; }
    bool sameParameters(const ModifierImpl &) const override { return true; }
    void render(Node &node, RenderContext &context) const override
    {
        context.save();
        QPainterPath path;
        path.addRect(Rect(Point(0, 0), node.presentedFrame().size()));
        context.clip(path);
        context.renderChildren(node);
        context.restore();
    }
};

class ZIndexTrait final : public PassThrough<ZIndexTrait> {
public:
    ZIndexTrait(const View &content, double value) : PassThrough(content), m_value(value) {}
    const char *name() const override { return "zIndex"; }
    bool sameParameters(const ModifierImpl &other) const override { return static_cast<const ZIndexTrait &>(other).m_value == m_value; }
    void updateChildren(Node &node) const override
    {
        node.zIndex = m_value;
        ModifierImpl::updateChildren(node);
    }

private:
    double m_value;
};

class HiddenEffect final : public PassThrough<HiddenEffect> {
public:
    using PassThrough::PassThrough;
    const char *name() const override { return "hidden"; }
    bool sameParameters(const ModifierImpl &) const override { return true; }
    void render(Node &, RenderContext &) const override {}
};

// Rotation, scale and affine effects are geometry effects of their own: they turn the drawing about an
// anchor of the view without changing layout.
QTransform aboutAnchor(const Size &size, UnitPoint anchor, const QTransform &t)
{
    const Point a = anchor.in(size);
    return QTransform::fromTranslate(-a.x(), -a.y()) * t * QTransform::fromTranslate(a.x(), a.y());
}

struct RotationEffect {
    static constexpr const char *effectName = "rotationEffect";
    double radians;
    UnitPoint anchor;
    double animatableData() const { return radians; }
    void setAnimatableData(double value) { radians = value; }
    ProjectionTransform effectValue(const Size &size) const { return aboutAnchor(size, anchor, rotationTransform(radians)); }
    bool operator==(const RotationEffect &) const = default;
};

struct ScaleEffect {
    static constexpr const char *effectName = "scaleEffect";
    AnimatablePair<double, double> scale;
    UnitPoint anchor;
    AnimatablePair<double, double> animatableData() const { return scale; }
    void setAnimatableData(const AnimatablePair<double, double> &value) { scale = value; }
    ProjectionTransform effectValue(const Size &size) const { return aboutAnchor(size, anchor, scaleTransform(scale.first, scale.second)); }
    bool operator==(const ScaleEffect &) const = default;
};

struct AffineEffect {
    static constexpr const char *effectName = "transformEffect";
    struct Matrix {
        double m11, m12, m21, m22, dx, dy;
        template <typename F>
        void fields(F &&f)
        {
            for (double *v : {&m11, &m12, &m21, &m22, &dx, &dy})
                f(*v);
        }
        bool operator==(const Matrix &) const = default;
    } matrix;
    Matrix animatableData() const { return matrix; }
    void setAnimatableData(const Matrix &value) { matrix = value; }
    ProjectionTransform effectValue(const Size &) const
    {
        return QTransform(matrix.m11, matrix.m12, matrix.m21, matrix.m22, matrix.dx, matrix.dy);
    }
    bool operator==(const AffineEffect &) const = default;
};

} // namespace

View DrawingModifiers::rotationEffect(Angle angle, UnitPoint anchor) const
{
    return self().modifier(RotationEffect{angle.radians, anchor});
}

View DrawingModifiers::scaleEffect(double scale, UnitPoint anchor) const { return scaleEffect(scale, scale, anchor); }

View DrawingModifiers::scaleEffect(double x, double y, UnitPoint anchor) const { return self().modifier(ScaleEffect{{x, y}, anchor}); }

View DrawingModifiers::transformEffect(const AffineTransform &t) const
{
    return self().modifier(AffineEffect{{t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()}});
}

View View::geometryEffect(std::shared_ptr<const GeometryEffectValue> effect) const
{
    return View(std::make_shared<GeometryEffectModifier>(*this, std::move(effect)));
}

View DrawingModifiers::opacity(double value) const { return View(std::make_shared<OpacityEffect>(self(), value)); }
View DrawingModifiers::shadow(const ShadowOptions &options) const { return View(std::make_shared<ShadowEffect>(self(), options)); }
View DrawingModifiers::shadow(double radius) const { return shadow(ShadowOptions{.radius = radius}); }
View DrawingModifiers::blendMode(BlendMode mode) const { return View(std::make_shared<BlendEffect>(self(), mode)); }
View DrawingModifiers::clipped() const { return View(std::make_shared<ClipEffect>(self())); }
View DrawingModifiers::zIndex(double value) const { return View(std::make_shared<ZIndexTrait>(self(), value)); }
View DrawingModifiers::hidden() const { return View(std::make_shared<HiddenEffect>(self())); }

// border(_:width:): a stroke along the inner edge of the view's frame.
View DrawingModifiers::border(const ShapeStyle &style, double width) const { return overlay(Rectangle().strokeBorder(style, width)); }

} // namespace sui
