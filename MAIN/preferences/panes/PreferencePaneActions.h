#pragma once

#include <functional>

namespace quillmark {

// What the preference panes ask of the open windows after a change, given to the panes
// by whoever makes them; unset, a pane only stores the setting (as when no window is open).
struct PreferencePaneActions {
    // Redraws every canvas with the current card settings.
    std::function<void(bool animated)> refreshAllCanvases;
    // Stores the text size factor (kept within 0.5 to 2.0) and lays the canvases out again.
    std::function<void(double factor)> setTextSizeFactor;
    // Closes every find bar and rebuilds what it searches, for the new collapsed-card rule.
    std::function<void()> excludeCollapsedCardsChanged;
    // Lays every canvas's cards out again at once, after the margins were reset.
    std::function<void()> relayoutAllCanvases;

    void refreshCanvases(bool animated) const;
};

} // namespace quillmark
