#pragma once

#include "Sui/animation/Animation.h"
#include "Sui/layout/Geometry.h"
#include "Sui/graph/ModifierFamily.h"
#include "Sui/graph/ViewID.h"

#include <functional>
#include <memory>
#include <optional>

namespace sui {

class AnyTransition;
struct NamespaceID;
enum class MatchedGeometryProperties;
enum class ContentTransition;

// Animation and transitions (Sui/views/graph/Modifiers.cpp, Sui/animation/Transition.cpp, Sui/animation/MatchedGeometry.cpp).
class AnimationModifiers : public ModifierFamily<AnimationModifiers> {
public:
    View animation(std::optional<Animation> animation) const; // every change below animates (deprecated form)
    template <typename V>
    View animation(std::optional<Animation> animation, const V &value) const; // defined in Sui/views/View.h
    View animationOnChange(std::optional<Animation> animation, std::shared_ptr<const void> value,
                           bool (*equals)(const void *, const void *)) const;
    View transaction(std::function<void(Transaction &)> transform) const;
    View transition(const AnyTransition &transition) const; // Sui/animation/Transition.h
    View contentTransition(ContentTransition transition) const; // Sui/animation/ContentTransition.h
    // Matched geometry (Sui/animation/MatchedGeometry.h): views with the same id in a namespace; the ones that are not
    // the source take the source's frame, position or size.
    template <typename ID>
    View matchedGeometryEffect(const ID &id, const NamespaceID &nspace, MatchedGeometryProperties properties,
                               UnitPoint anchor = UnitPoint::center, bool isSource = true) const; // in Sui/views/View.h
    View matchedGeometryEntry(ViewID id, const NamespaceID &nspace, MatchedGeometryProperties properties, UnitPoint anchor,
                              bool isSource) const;
};

} // namespace sui
