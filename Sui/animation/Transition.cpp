#include "Sui/animation/Transition.h"
#include "Sui/animation/TransitionModifier.h"

#include "Sui/graph/Node.h"
#include "Sui/layout/LayoutSupport.h"

namespace sui {

using Kind = AnyTransition::Step::Kind;

const AnyTransition AnyTransition::identity{};
const AnyTransition AnyTransition::opacity = AnyTransition::both({Kind::opacity});
const AnyTransition AnyTransition::slide = AnyTransition({{Kind::move, 0, 0, Edge::leading}}, {{Kind::move, 0, 0, Edge::trailing}});

AnyTransition AnyTransition::scale(double scale, UnitPoint anchor) { return both({Kind::scale, scale, scale, Edge::leading, anchor}); }
AnyTransition AnyTransition::move(Edge edge) { return both({Kind::move, 0, 0, edge}); }
AnyTransition AnyTransition::offset(double x, double y) { return both({Kind::offset, x, y}); }

AnyTransition AnyTransition::asymmetric(const AnyTransition &insertion, const AnyTransition &removal)
{
    AnyTransition result(insertion.m_insertion, removal.m_removal);
    result.m_insertionAnimation = insertion.m_insertionAnimation;
    result.m_removalAnimation = removal.m_removalAnimation;
    return result;
}

AnyTransition AnyTransition::combined(const AnyTransition &other) const
{
    AnyTransition result = *this;
    result.m_insertion.insert(result.m_insertion.end(), other.m_insertion.begin(), other.m_insertion.end());
    result.m_removal.insert(result.m_removal.end(), other.m_removal.begin(), other.m_removal.end());
    if (!result.m_insertionAnimation)
        result.m_insertionAnimation = other.m_insertionAnimation;
    if (!result.m_removalAnimation)
        result.m_removalAnimation = other.m_removalAnimation;
    return result;
}

AnyTransition AnyTransition::animation(std::optional<Animation> animation) const
{
    AnyTransition result = *this;
    result.m_insertionAnimation = animation;
    result.m_removalAnimation = animation;
    return result;
}

AnyTransition::Effect AnyTransition::effect(bool removal, double amount, const Size &size) const
{
    Effect effect;
    for (const Step &s : removal ? m_removal : m_insertion) {
        switch (s.kind) {
        case Kind::opacity: effect.opacity *= 1 - amount; break;
        case Kind::offset: effect.transform = effect.transform * QTransform::fromTranslate(s.x * amount, s.y * amount); break;
        case Kind::move: {
            const double w = size.width() * amount, h = size.height() * amount;
            const double dx = s.edge == Edge::leading ? -w : s.edge == Edge::trailing ? w : 0;
            const double dy = s.edge == Edge::top ? -h : s.edge == Edge::bottom ? h : 0;
            effect.transform = effect.transform * QTransform::fromTranslate(dx, dy);
            break;
        }
        case Kind::scale: {
            const double factor = 1 + (s.x - 1) * amount;
            const Point anchor = s.anchor.in(size);
            effect.transform = QTransform::fromTranslate(-anchor.x(), -anchor.y()) * QTransform::fromScale(factor, factor) *
                               QTransform::fromTranslate(anchor.x(), anchor.y()) * effect.transform;
            break;
        }
        }
    }
    return effect;
}

namespace {

// transition(_:): how this view is drawn while it is inserted or removed.
class TransitionModifier final : public PassThrough<TransitionModifier> {
public:
    TransitionModifier(const ViewBase &content, AnyTransition transition) : PassThrough(content), m_transition(std::move(transition)) {}
    const char *name() const override { return "transition"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        return static_cast<const TransitionModifier &>(other).m_transition == m_transition;
    }
    const AnyTransition &transition() const { return m_transition; }

private:
    AnyTransition m_transition;
};

} // namespace

ViewBase make::transition(const ViewBase &content, const AnyTransition &transition)
{
    return ViewBase(std::make_shared<TransitionModifier>(content, transition));
}

// The outermost transition given to a view or to the modifiers it is wrapped in; opacity when none is.
const AnyTransition &transitionOf(const ViewImpl &view)
{
    for (const ViewImpl *v = &view; v;) {
        if (auto t = dynamic_cast<const TransitionModifier *>(v))
            return t->transition();
        auto modifier = dynamic_cast<const ModifierImpl *>(v);
        v = modifier ? modifier->content().impl().get() : nullptr;
    }
    return AnyTransition::opacity;
}

} // namespace sui
