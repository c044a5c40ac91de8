#include "Sui/views/environment/Refreshable.h"

namespace sui {

View Refreshable::body(const View &content) const
{
    return content.environment(env::refresh, std::optional<RefreshAction>(RefreshAction(action)), "refreshable");
}

} // namespace sui
