#pragma once

#include "Sui/environment/Environment.h"

#include <functional>
#include <memory>
#include <optional>

namespace sui {

// SwiftUI's RefreshAction, the environment's `refresh` value (`\.refresh`), set by `refreshable`.
// Calling it runs the refresh; the refresh calls `done` when its work is over (a reply arrived, a
// download failed), and then `then` runs, as awaiting the action returns in Swift. Nothing waits: the
// work goes on through the event loop or the graph's clock (`resumeAfter`).
class RefreshAction {
public:
    using Handler = std::function<void(std::function<void()> done)>;

    explicit RefreshAction(Handler handler);
    // Runs the refresh; `then` runs once, when it is done.
    void operator()(std::function<void()> then = {}) const;
    bool operator==(const RefreshAction &other) const { return m_handler == other.m_handler; }

private:
    std::shared_ptr<const Handler> m_handler;
};

namespace env {
// Nothing where no `refreshable` stands above the view.
inline const EnvironmentKey<std::optional<RefreshAction>> refresh{"refresh", std::nullopt};
} // namespace env

} // namespace sui
