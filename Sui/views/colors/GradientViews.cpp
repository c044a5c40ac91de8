#include "Sui/views/colors/Gradients.h"

#include "Sui/views/shapes/Shape.h"

namespace sui {

GradientView::GradientView(const ShapeStyle &style) : View(Rectangle().fill(style)), m_style(style) {}

LinearGradient::LinearGradient(const Gradient &gradient, UnitPoint startPoint, UnitPoint endPoint)
    : GradientView(ShapeStyle::linearGradient(gradient, startPoint, endPoint))
{
}

RadialGradient::RadialGradient(const Gradient &gradient, UnitPoint center, double startRadius, double endRadius)
    : GradientView(ShapeStyle::radialGradient(gradient, center, startRadius, endRadius))
{
}

AngularGradient::AngularGradient(const Gradient &gradient, UnitPoint center, Angle startAngle, Angle endAngle)
    : GradientView(ShapeStyle::angularGradient(gradient, center, startAngle, endAngle))
{
}

AngularGradient::AngularGradient(const Gradient &gradient, UnitPoint center, Angle angle)
    : GradientView(ShapeStyle::conicGradient(gradient, center, angle))
{
}

EllipticalGradient::EllipticalGradient(const Gradient &gradient, UnitPoint center, double startRadiusFraction, double endRadiusFraction)
    : GradientView(ShapeStyle::ellipticalGradient(gradient, center, startRadiusFraction, endRadiusFraction))
{
}

} // namespace sui
