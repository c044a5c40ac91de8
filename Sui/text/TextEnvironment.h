#pragma once

#include "Sui/colors/ColorValue.h"
#include "Sui/environment/Environment.h"
#include "Sui/environment/Font.h"
#include "Sui/layout/LayoutDirection.h"

#include <optional>

namespace sui {

// Where a line that does not fit loses its characters.
enum class TruncationMode { head, tail, middle };
// The case a text is drawn in; the string itself keeps what it holds.
enum class TextCase { uppercase, lowercase };
enum class TextSelectability { enabled, disabled };

// The dash pattern of an underline or strikethrough.
enum class LinePattern { solid, dot, dash, dashDot, dashDotDot };

// An underline or strikethrough: its pattern, and its colour (none: the text's colour).
struct TextLineStyle {
    LinePattern pattern = LinePattern::solid;
    std::optional<ColorValue> color = std::nullopt;
    bool operator==(const TextLineStyle &) const = default;
};

// The lines a text may take: at most `max` (none: any number), at least `min`; with `reservesSpace` the
// text is always as tall as `max` lines.
struct LineLimit {
    std::optional<int> min;
    std::optional<int> max;
    bool reservesSpace = false;
    bool operator==(const LineLimit &) const = default;
};

namespace env {
inline const EnvironmentKey<LineLimit> lineLimit{"lineLimit", LineLimit{}};
inline const EnvironmentKey<double> lineSpacing{"lineSpacing", 0.0};
inline const EnvironmentKey<TruncationMode> truncationMode{"truncationMode", TruncationMode::tail};
inline const EnvironmentKey<bool> allowsTightening{"allowsTightening", false};
inline const EnvironmentKey<double> minimumScaleFactor{"minimumScaleFactor", 1.0};
inline const EnvironmentKey<std::optional<TextCase>> textCase{"textCase", std::nullopt};
inline const EnvironmentKey<TextSelectability> textSelection{"textSelection", TextSelectability::disabled};
// The text styles that any view can pass down to the texts below it; a text's own setting wins.
inline const EnvironmentKey<std::optional<Font::Weight>> fontWeight{"fontWeight", std::nullopt};
inline const EnvironmentKey<std::optional<double>> fontWidth{"fontWidth", std::nullopt};
inline const EnvironmentKey<std::optional<Font::Design>> fontDesign{"fontDesign", std::nullopt};
inline const EnvironmentKey<double> kerning{"kerning", 0.0};
inline const EnvironmentKey<double> tracking{"tracking", 0.0};
inline const EnvironmentKey<double> baselineOffset{"baselineOffset", 0.0};
inline const EnvironmentKey<std::optional<TextLineStyle>> underline{"underline", std::nullopt};
inline const EnvironmentKey<std::optional<TextLineStyle>> strikethrough{"strikethrough", std::nullopt};
inline const EnvironmentKey<bool> monospacedDigit{"monospacedDigit", false};
inline const EnvironmentKey<bool> monospaced{"monospaced", false};
} // namespace env

} // namespace sui
