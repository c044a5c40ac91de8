#pragma once

#include "Sui/state/State.h"
#include "Sui/views/View.h"

#include <QUrl>

namespace vivantry {

// The random-picture service and the proxy that answers after a delay, as the examples ask them.
QUrl randomPictureURL(int width, int height);
QUrl delayedURL(int milliseconds, const QUrl &url);

struct EV_12_0_AsyncImage1 {
    sui::View body() const;
};

struct EV_12_0_AsyncImage2 {
    sui::State<bool> reset{false};
    sui::View body() const;
};

struct EV_12_0_AsyncImage3 {
    sui::State<bool> reset{false};
    sui::View body() const;
};

} // namespace vivantry
