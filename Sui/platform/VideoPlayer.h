#pragma once

#include "Sui/views/View.h"
#include "Sui/platform/AVPlayer.h"

#include <memory>

namespace sui::platform {

// Shows the player's current frame, scaled to fit on black and centred; it takes the space offered. While the
// pointer is over it, and while the player is paused, the inline playback controls (PlaybackBar) show along its
// bottom edge: a click on the button plays or pauses, a click or drag on the track seeks. The overlay lies
// between the video and the controls and takes its own taps.
View VideoPlayer(std::shared_ptr<AVPlayer> player);
View VideoPlayer(std::shared_ptr<AVPlayer> player, const View &videoOverlay);

} // namespace sui::platform
