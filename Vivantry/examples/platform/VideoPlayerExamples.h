#pragma once

#include "Sui/graph/Lifetime.h"
#include "Sui/state/State.h"
#include "Sui/views/View.h"
#include "Sui/platform/AVPlayer.h"

#include <memory>

namespace vivantry {

// A player for the documentation's clip "DOCS/Videos/coast.mp4"; playback has not started.
std::shared_ptr<sui::platform::AVPlayer> makeCoastPlayer();

struct SV_VideoPlayer1 {
    std::shared_ptr<sui::platform::AVPlayer> player = makeCoastPlayer();
    sui::Lifetime endMonitor{};
    sui::View body() const;
};

struct SV_VideoPlayer2 {
    struct MyOverlayView {
        sui::State<bool> flag{false};
        sui::View body() const;
    };
    std::shared_ptr<sui::platform::AVPlayer> player = makeCoastPlayer();
    sui::Lifetime endMonitor{};
    sui::View body() const;
};

} // namespace vivantry
