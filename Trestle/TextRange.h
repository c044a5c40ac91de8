#pragma once

#include <QtGlobal>

namespace trestle {

// A stretch of text in UTF-16 units, the unit QTextDocument positions and QString
// indexes use.
struct TextRange {
    qsizetype location = 0;
    qsizetype length = 0;

    constexpr qsizetype end() const { return location + length; }

    // The rest of a text of totalLength after this range.
    constexpr TextRange rangeAfter(qsizetype totalLength) const { return {end(), totalLength - end()}; }

    friend constexpr bool operator==(const TextRange &, const TextRange &) = default;

    static const TextRange zero;
};

inline constexpr TextRange TextRange::zero{0, 0};

} // namespace trestle
