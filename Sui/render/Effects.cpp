#include "Sui/Color.h"
#include "Sui/Shape.h"
#include "Sui/graph/Modifiers.h"
#include "Sui/graph/Node.h"
#include "Sui/graph/RenderContext.h"
#include "Sui/layout/LayoutSupport.h"

namespace sui {

namespace {

// rotationEffect, scaleEffect, transformEffect: a transform about an anchor of the view, from numbers that
// animate.
class TransformEffect final : public PassThrough<TransformEffect> {
public:
    using Maker = std::function<QTransform(const Size &, const std::vector<double> &)>;
    TransformEffect(const View &content, Maker maker, std::vector<double> values, const char *name)
        : PassThrough(content), m_maker(std::move(maker)), m_values(std::move(values)), m_name(name)
    {
    }
    const char *name() const override { return m_name; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const TransformEffect &>(other);
        return o.m_name == m_name && o.m_values == m_values;
    }
    void animatableData(std::vector<double> &out, const EnvironmentValues &) const override
    {
        out.insert(out.end(), m_values.begin(), m_values.end());
    }
    QTransform childTransform(const Node &node) const override
    {
        return m_maker(node.frame().size(), node.animatableTarget());
    }
    void render(Node &node, RenderContext &context) const override
    {
        context.save();
        context.concat(m_maker(node.presentedFrame().size(), node.presentedAnimatableData()));
        context.renderChildren(node);
        context.restore();
    }

private:
    Maker m_maker;
    std::vector<double> m_values;
    const char *m_name;
};

class OpacityEffect final : public PassThrough<OpacityEffect> {
public:
    OpacityEffect(const View &content, double value) : PassThrough(content), m_value(value) {}
    const char *name() const override { return "opacity"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        return static_cast<const OpacityEffect &>(other).m_value == m_value;
    }
    void animatableData(std::vector<double> &out, const EnvironmentValues &) const override { out.push_back(m_value); }
    void render(Node &node, RenderContext &context) const override
    {
        context.save();
        context.multiplyOpacity(std::clamp(node.animatableValue(0), 0.0, 1.0));
        context.renderChildren(node);
        context.restore();
    }

private:
    double m_value;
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
    void animatableData(std::vector<double> &out, const EnvironmentValues &) const override
    {
        out.insert(out.end(), {m_options.radius, m_options.x, m_options.y});
    }
    void render(Node &node, RenderContext &context) const override
    {
        const QColor color = m_options.color.resolve(node.environment().get(env::colorScheme));
        context.beginShadow(color, std::max(0.0, node.animatableValue(0)),
                            QPointF(node.animatableValue(1), node.animatableValue(2)));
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
    bool sameParameters(const ModifierImpl &other) const override
    {
        return static_cast<const BlendEffect &>(other).m_mode == m_mode;
    }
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
    bool sameParameters(const ModifierImpl &other) const override
    {
        return static_cast<const ZIndexTrait &>(other).m_value == m_value;
    }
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

} // namespace

View make::renderEffect(const View &content, std::function<QTransform(const Size &, const std::vector<double> &)> transform,
                        std::vector<double> animatable, const char *name)
{
    return View(std::make_shared<TransformEffect>(content, std::move(transform), std::move(animatable), name));
}

View make::opacity(const View &content, double value) { return View(std::make_shared<OpacityEffect>(content, value)); }
View make::shadow(const View &content, const ShadowOptions &options)
{
    return View(std::make_shared<ShadowEffect>(content, options));
}
View make::blendMode(const View &content, BlendMode mode)
{
    return View(std::make_shared<BlendEffect>(content, mode));
}
View make::clipped(const View &content) { return View(std::make_shared<ClipEffect>(content)); }
View make::zIndex(const View &content, double value) { return View(std::make_shared<ZIndexTrait>(content, value)); }
View make::hidden(const View &content) { return View(std::make_shared<HiddenEffect>(content)); }

// border(_:width:): a stroke along the inner edge of the view's frame.
View make::border(const View &content, const ShapeStyle &style, double width)
{
    return content.overlay(Rectangle().strokeBorder(style, width));
}

} // namespace sui
