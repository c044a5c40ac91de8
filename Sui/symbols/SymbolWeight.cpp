#include "Sui/symbols/SymbolWeight.h"

#include "Sui/text/TextEnvironment.h"

namespace sui {

double symbolWeight(const EnvironmentValues &environment)
{
    if (const std::optional<Font::Weight> weight = environment.get(env::fontWeight))
        return symbolLineShare(*weight);
    if (environment.get(env::bold))
        return symbolLineShare(Font::Weight::bold);
    return symbolLineShare(environment.get(env::font).fontWeight());
}

} // namespace sui
