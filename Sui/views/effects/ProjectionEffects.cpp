#include "Sui/effects/DrawingModifiers.h"

#include "Sui/effects/GeometryEffect.h"
#include "Sui/views/View.h"

namespace sui {

namespace {

// rotation3DEffect as a geometry effect: every number animates.
struct Rotation3DEffect {
    static constexpr const char *effectName = "rotation3DEffect";
    struct Inputs {
        double radians, axisX, axisY, axisZ, anchorX, anchorY, anchorZ, perspective;
        template <typename F>
        void fields(F &&f)
        {
            for (double *v : {&radians, &axisX, &axisY, &axisZ, &anchorX, &anchorY, &anchorZ, &perspective})
                f(*v);
        }
        bool operator==(const Inputs &) const = default;
    } inputs;
    Inputs animatableData() const { return inputs; }
    void setAnimatableData(const Inputs &value) { inputs = value; }
    ProjectionTransform effectValue(const Size &size) const
    {
        const Inputs &i = inputs;
        return rotation3DTransform(Angle::fromRadians(i.radians), {i.axisX, i.axisY, i.axisZ}, UnitPoint{i.anchorX, i.anchorY}, i.anchorZ,
                                   i.perspective, size);
    }
    bool operator==(const Rotation3DEffect &) const = default;
};

struct ProjectionEffect {
    static constexpr const char *effectName = "projectionEffect";
    ProjectionTransform transform;
    ProjectionTransform effectValue(const Size &) const { return transform; }
    bool operator==(const ProjectionEffect &) const = default;
};

} // namespace

View DrawingModifiers::rotation3DEffect(Angle angle, const RotationAxis &axis, UnitPoint anchor, double anchorZ, double perspective) const
{
    return self().modifier(Rotation3DEffect{{angle.radians, axis.x, axis.y, axis.z, anchor.x, anchor.y, anchorZ, perspective}});
}

View DrawingModifiers::projectionEffect(const ProjectionTransform &transform) const { return self().modifier(ProjectionEffect{transform}); }

} // namespace sui
