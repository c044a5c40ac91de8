#pragma once

#include "Sui/animation/Animatable.h"
#include "Sui/shapes/Path.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace sui {

// What a shape is drawn as, which decides the style it gets where it asks for the foreground style (Shape.role):
// a separator is given the separator style.
enum class ShapeRole { fill, stroke, separator };

// What a shape is to the graph: a path for a rectangle, and the numbers an animation interpolates.
class ShapeImpl {
public:
    virtual ~ShapeImpl() = default;
    // `animatable` holds the presented values of this shape's animatable data, in animatableData's order.
    virtual Path path(const Rect &rect, const double *animatable) const = 0;
    // The path of this shape inset by `amount` on every side (InsettableShape); by default the path in the
    // smaller rectangle, nothing once the inset passes half the width or height.
    virtual Path insetPath(const Rect &rect, double amount, const double *animatable) const;
    virtual void animatableData(std::vector<double> &) const {}
    // The size the shape takes for a proposal; by default the proposal, 10 points where unspecified.
    virtual Size sizeThatFits(const ProposedSize &proposal) const { return proposal.replacingUnspecified(); }
    virtual ShapeRole role() const { return ShapeRole::fill; }
    virtual bool equals(const ShapeImpl &other) const = 0;
    virtual const char *name() const = 0;
};

// A custom shape struct: `Path path(const Rect &rect) const`, and `bool operator==` if it has inputs. It
// animates through its animatable data when it declares some (see DeclaresAnimatableData), is an
// InsettableShape when it has `inset(double amount) const` returning a shape, used by inset() and
// strokeBorder(), answers the layout itself with `Size sizeThatFits(const ProposedSize &) const` and declares its
// role with `static constexpr ShapeRole role`.
template <typename S>
class CustomShapeImpl final : public ShapeImpl {
public:
    explicit CustomShapeImpl(const S &s) : m_shape(s) {}
    Path path(const Rect &rect, const double *data) const override { return presented(data).path(rect); }
    Path insetPath(const Rect &rect, double amount, const double *data) const override
    {
        if constexpr (requires(const S &s) { s.inset(amount).path(rect); })
            return presented(data).inset(amount).path(rect);
        else
            return ShapeImpl::insetPath(rect, amount, data);
    }
    void animatableData(std::vector<double> &out) const override
    {
        if constexpr (DeclaresAnimatableData<S>)
            appendAnimatableData(m_shape, out);
    }
    Size sizeThatFits(const ProposedSize &proposal) const override
    {
        if constexpr (requires(const S &s) {
                          {
                              s.sizeThatFits(proposal)
                              } -> std::convertible_to<Size>;
                      })
            return m_shape.sizeThatFits(proposal);
        else
            return ShapeImpl::sizeThatFits(proposal);
    }
    ShapeRole role() const override
    {
        if constexpr (requires {
                          {
                              S::role
                              } -> std::convertible_to<ShapeRole>;
                      })
            return S::role;
        else
            return ShapeRole::fill;
    }
    bool equals(const ShapeImpl &other) const override
    {
        if constexpr (std::equality_comparable<S>) {
            auto o = dynamic_cast<const CustomShapeImpl *>(&other);
            return o && o->m_shape == m_shape;
        } else {
            return false;
        }
    }
    const char *name() const override { return typeid(S).name(); }

private:
    // The shape with its animatable data at the presented values.
    S presented(const double *data) const
    {
        if constexpr (DeclaresAnimatableData<S>) {
            if (data)
                return withAnimatableData(m_shape, data);
        }
        return m_shape;
    }
    S m_shape;
};

} // namespace sui
