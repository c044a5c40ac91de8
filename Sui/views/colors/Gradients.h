#pragma once

// The gradients as views: each fills the space it is offered, and is also a shape style.

#include "Sui/colors/ColorValue.h"
#include "Sui/views/View.h"

namespace sui {

class GradientView : public View {
public:
    operator ShapeStyle() const { return m_style; }
    const ShapeStyle &style() const { return m_style; }

protected:
    explicit GradientView(const ShapeStyle &style);

private:
    ShapeStyle m_style;
};

class LinearGradient : public GradientView {
public:
    LinearGradient(const Gradient &gradient, UnitPoint startPoint, UnitPoint endPoint);
};

class RadialGradient : public GradientView {
public:
    RadialGradient(const Gradient &gradient, UnitPoint center, double startRadius, double endRadius);
};

class AngularGradient : public GradientView {
public:
    AngularGradient(const Gradient &gradient, UnitPoint center, Angle startAngle, Angle endAngle);
    // A full turn from `angle` (AngularGradient(gradient:center:angle:)).
    AngularGradient(const Gradient &gradient, UnitPoint center, Angle angle = Angle{});
};

class EllipticalGradient : public GradientView {
public:
    EllipticalGradient(const Gradient &gradient, UnitPoint center = UnitPoint::center, double startRadiusFraction = 0,
                       double endRadiusFraction = 0.5);
};

} // namespace sui
