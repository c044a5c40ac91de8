// The text modifiers any view has: each writes its environment value for the texts below.
#include "Sui/environment/Environment.h"
#include "Sui/views/View.h"

namespace sui {

namespace {

// Mirrors its content horizontally while the layout runs from right to left.
struct FlipForRightToLeft {
    View content;
    bool enabled = true;
    View body() const
    {
        const Environment<LayoutDirection> direction{env::layoutDirection};
        const bool flip = enabled && direction() == LayoutDirection::rightToLeft;
        return content.scaleEffect(flip ? -1 : 1, 1);
    }
};

} // namespace

View TextModifiers::lineLimit(std::optional<int> number) const
{
    return self().environment(env::lineLimit, LineLimit{.max = number}, "lineLimit");
}

View TextModifiers::lineLimit(int limit, bool reservesSpace) const
{
    return self().environment(env::lineLimit, LineLimit{.max = limit, .reservesSpace = reservesSpace}, "lineLimit");
}

View TextModifiers::lineLimit(const LineLimit &range) const { return self().environment(env::lineLimit, range, "lineLimit"); }
View TextModifiers::lineSpacing(double spacing) const { return self().environment(env::lineSpacing, spacing, "lineSpacing"); }
View TextModifiers::truncationMode(TruncationMode mode) const { return self().environment(env::truncationMode, mode, "truncationMode"); }
View TextModifiers::allowsTightening(bool flag) const { return self().environment(env::allowsTightening, flag, "allowsTightening"); }

View TextModifiers::minimumScaleFactor(double factor) const
{
    return self().environment(env::minimumScaleFactor, factor, "minimumScaleFactor");
}

View TextModifiers::textCase(std::optional<TextCase> textCase) const { return self().environment(env::textCase, textCase, "textCase"); }
View TextModifiers::fontWeight(std::optional<Font::Weight> weight) const
{
    return self().environment(env::fontWeight, weight, "fontWeight");
}

View TextModifiers::fontWidth(std::optional<Font::Width> width) const
{
    return self().environment(env::fontWidth, width ? std::optional<double>(width->value) : std::nullopt, "fontWidth");
}

View TextModifiers::fontDesign(std::optional<Font::Design> design) const
{
    return self().environment(env::fontDesign, design, "fontDesign");
}

View TextModifiers::monospaced(bool active) const { return self().environment(env::monospaced, active, "monospaced"); }
View TextModifiers::monospacedDigit() const { return self().environment(env::monospacedDigit, true, "monospacedDigit"); }
View TextModifiers::kerning(double kerning) const { return self().environment(env::kerning, kerning, "kerning"); }
View TextModifiers::tracking(double tracking) const { return self().environment(env::tracking, tracking, "tracking"); }
View TextModifiers::baselineOffset(double offset) const { return self().environment(env::baselineOffset, offset, "baselineOffset"); }

View TextModifiers::underline(bool active, LinePattern pattern, std::optional<ColorValue> color) const
{
    return self().environment(env::underline, active ? std::optional<TextLineStyle>({pattern, color}) : std::nullopt, "underline");
}

View TextModifiers::strikethrough(bool active, LinePattern pattern, std::optional<ColorValue> color) const
{
    return self().environment(env::strikethrough, active ? std::optional<TextLineStyle>({pattern, color}) : std::nullopt, "strikethrough");
}

View TextModifiers::textSelection(TextSelectability selectability) const
{
    return self().environment(env::textSelection, selectability, "textSelection");
}

View TextModifiers::flipsForRightToLeftLayoutDirection(bool enabled) const { return View(FlipForRightToLeft{self(), enabled}); }

} // namespace sui
