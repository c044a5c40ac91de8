#pragma once

#include "Sui/environment/RefreshAction.h"
#include "Sui/views/View.h"

namespace sui {

// `.refreshable { await work() }`, written `.modifier(Refreshable{[](auto done) { ...; done(); }})`: puts the
// action into the environment of the view as its refresh action. macOS offers no pull to refresh: a view
// below calls the action itself.
struct Refreshable {
    RefreshAction::Handler action;
    View body(const View &content) const;
};

} // namespace sui
