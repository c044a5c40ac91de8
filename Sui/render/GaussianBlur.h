#pragma once

#include <QImage>

namespace sui {

// Blurs the image in place with a Gaussian of standard deviation `sigma` (pixels), approximated by three box
// blurs. Only the alpha channel matters to shadows, but all channels are blurred.
void gaussianBlur(QImage &image, double sigma);

// The same blur of a plane of `width` x `height` one-byte samples (a shadow's coverage), in place.
void gaussianBlurSamples(quint8 *samples, int width, int height, double sigma);

// How many times a blur of standard deviation `sigma` pixels may shrink what it blurs in each direction first:
// a wide blur keeps no detail of a few pixels, so it runs on a copy reduced by k, at a deviation of five
// pixels or more, and is drawn scaled back up.
int blurReduction(double sigma);

// The copy reduced k times: each pixel the mean of a k x k block of `area` (pixels past the image repeat its
// edge), rounded down, ceil(width / k) x ceil(height / k) pixels, premultiplied.
QImage blockMeans(const QImage &image, const QRect &area, int k);

} // namespace sui
