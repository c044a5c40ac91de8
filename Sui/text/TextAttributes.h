#pragma once

#include "Sui/environment/Font.h"
#include "Sui/text/TextEnvironment.h"

#include <QUrl>

#include <optional>

namespace sui {

// The styles one run of a text sets for itself. What a run leaves unset it takes from the modifiers applied
// to the whole text, then from the environment.
struct TextAttributes {
    std::optional<Font> font;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<Font::Weight> weight;
    std::optional<Font::Width> width;
    std::optional<Font::Design> design;
    std::optional<bool> monospaced;
    std::optional<bool> monospacedDigit;
    std::optional<ColorValue> color;
    // An underline or strikethrough set to nothing is switched off.
    std::optional<std::optional<TextLineStyle>> underline;
    std::optional<std::optional<TextLineStyle>> strikethrough;
    std::optional<double> kerning;
    std::optional<double> tracking;
    std::optional<double> baselineOffset;
    std::optional<QUrl> link;

    // Fills what this run leaves unset from `outer`.
    void inherit(const TextAttributes &outer);
    bool operator==(const TextAttributes &) const = default;
};

} // namespace sui
