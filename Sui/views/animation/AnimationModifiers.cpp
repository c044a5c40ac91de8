#include "Sui/animation/AnimationModifiers.h"

#include "Sui/animation/MatchedGeometryModifier.h"
#include "Sui/animation/TransitionModifier.h"
#include "Sui/views/View.h"

namespace sui {

View AnimationModifiers::transition(const AnyTransition &transition) const { return make::transition(self(), transition); }

View AnimationModifiers::matchedGeometryEntry(ViewID id, const NamespaceID &nspace, MatchedGeometryProperties properties, UnitPoint anchor,
                                              bool isSource) const
{
    return make::matchedGeometry(self(), id, nspace, properties, anchor, isSource);
}

} // namespace sui
