#pragma once

#include "Sui/environment/Environment.h"
#include "Sui/views/View.h"

#include <concepts>

namespace sui {

// first.concat(second): one modifier that applies `first`, then `second` (SwiftUI's ModifiedContent of two
// modifiers). Each keeps its own state where it is applied.
template <typename First, typename Second>
struct ConcatenatedModifier {
    First first;
    Second second;
    View body(const View &content) const { return content.modifier(first).modifier(second); }
    bool operator==(const ConcatenatedModifier &other) const
    {
        if constexpr (std::equality_comparable<First> && std::equality_comparable<Second>)
            return first == other.first && second == other.second;
        else
            return false;
    }
};

template <typename First, typename Second>
ConcatenatedModifier<First, Second> concat(const First &first, const Second &second)
{
    return {first, second};
}

// A modifier that looks at the environment where it is applied and resolves to a concrete modifier:
//   struct M : EnvironmentalModifier<M> { Other resolve(const EnvironmentValues &environment) const; };
// It is resolved again whenever the environment there changes.
template <typename Self>
struct EnvironmentalModifier {
    View body(const View &content) const { return content.modifier(static_cast<const Self *>(this)->resolve(currentEnvironment())); }
    bool operator==(const EnvironmentalModifier &) const = default;
};

} // namespace sui
