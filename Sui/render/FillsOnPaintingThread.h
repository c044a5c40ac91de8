#pragma once

namespace sui {

// While one lives, the raster fills the calling thread makes stay on it. Qt's raster engine otherwise splits
// a fill of more than 96 spans (an antialiased shape some 50 points tall on a 2x screen, drawn translucent,
// with a gradient or from an image) into tasks for its global thread pool and waits for them: each such fill
// pays for waking pool threads and for waiting until they are scheduled, far more than the few thousand
// pixels of a view cost to fill, and more still on a busy machine. Qt skips the split on a thread of the
// pool; while a scope is open, the pool counts the thread that opened it among its own. The pixels are the
// same: the split only divides the spans among threads.
class FillsOnPaintingThread {
public:
    FillsOnPaintingThread();
    ~FillsOnPaintingThread();
    FillsOnPaintingThread(const FillsOnPaintingThread &) = delete;
    FillsOnPaintingThread &operator=(const FillsOnPaintingThread &) = delete;
};

} // namespace sui
