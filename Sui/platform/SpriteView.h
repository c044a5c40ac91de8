#pragma once

#include "Sui/views/View.h"
#include "Sui/platform/SpriteScene.h"

#include <functional>
#include <memory>

namespace sui::platform {

struct SpriteViewOptions {
    bool paused = false;
    int preferredFramesPerSecond = 60;
    // Options: a clear scene background lets the views behind show through.
    bool allowsTransparency = false;
    bool shouldCullNonVisibleNodes = false;
    // Debug options: the frame rate and the number of sprites in the bottom right corner.
    bool showsFPS = false;
    bool showsNodeCount = false;
    // Asked before each frame with the clock's time in seconds; a frame it declines is not drawn.
    std::function<bool(double)> shouldRender = {};
};

// Shows a sprite scene stretched over the view's frame and runs it on the view's clock. A click anywhere
// on it is the scene's mouseDown.
View SpriteView(std::shared_ptr<SpriteScene> scene, SpriteViewOptions options = {});

} // namespace sui::platform
