#pragma once

#include "Sui/animation/Animation.h"
#include "Sui/views/View.h"
#include "Sui/platform/AsyncImagePhase.h"

#include <QUrl>

#include <functional>

namespace sui::platform {

// Loads an image from a URL when it appears and shows it, `scale` pixels to the point. The plain form
// shows a grey placeholder until the image is there (and after a failure); the other form builds its
// content from the phase, applying each phase change in `transaction`. A load ends with its view; an
// answer larger than 64 MB ends it as a failure. The picture is fetched and decoded off the GUI thread.
View AsyncImage(const QUrl &url, double scale = 1);
View AsyncImage(const QUrl &url, double scale, const Transaction &transaction, std::function<View(const AsyncImagePhase &)> content);

} // namespace sui::platform
