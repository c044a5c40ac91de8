#pragma once

#include <QImage>

namespace sui {

// Blurs the image in place with a Gaussian of standard deviation `sigma` (pixels), approximated by three box
// blurs. Only the alpha channel matters to shadows, but all channels are blurred.
void gaussianBlur(QImage &image, double sigma);

// The same blur of a plane of `width` x `height` one-byte samples (a shadow's coverage), in place.
void gaussianBlurSamples(quint8 *samples, int width, int height, double sigma);

} // namespace sui
