#include "Sui/symbols/SymbolWeight.h"

#include "Sui/text/TextEnvironment.h"

namespace sui {

namespace {

// A symbol's line at each weight, as a share of the regular one's: SF Symbols' weights thicken their lines
// as the text faces of the same weights thicken their stems.
double lineShare(Font::Weight weight)
{
    switch (weight) {
    case Font::Weight::ultraLight: return 0.4;
    case Font::Weight::thin: return 0.55;
    case Font::Weight::light: return 0.75;
    case Font::Weight::regular: return 1;
    case Font::Weight::medium: return 1.15;
    case Font::Weight::semibold: return 1.3;
    case Font::Weight::bold: return 1.5;
    case Font::Weight::heavy: return 1.75;
    case Font::Weight::black: return 2;
    }
    return 1;
}

} // namespace

double symbolWeight(const EnvironmentValues &environment)
{
    if (const std::optional<Font::Weight> weight = environment.get(env::fontWeight))
        return lineShare(*weight);
    if (environment.get(env::bold))
        return lineShare(Font::Weight::bold);
    return lineShare(environment.get(env::font).fontWeight());
}

} // namespace sui
