#include "Trestle/widgets/BackingStorePrefault.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

// A window just shown gets its backing store at its size before any event asks for a paint, and making the
// store's pages ready leaves what is painted in them as it was.
TEST(BackingStorePrefault, makesTheStoreAtTheWindowsSizeAndKeepsItsPixels)
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    trestle::prefaultBackingStore(&window);
    ASSERT_NE(window.backingStore(), nullptr);
    EXPECT_EQ(window.backingStore()->size(), QSize(300, 200));

    auto *image = dynamic_cast<QImage *>(window.backingStore()->paintDevice());
    ASSERT_NE(image, nullptr);
    image->fill(Qt::red);
    trestle::prefaultBackingStore(&window);
    EXPECT_EQ(image->pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(image->pixelColor(image->width() - 1, image->height() - 1), QColor(Qt::red));

    QWidget child(&window);
    trestle::prefaultBackingStore(&child); // not a window: nothing happens
    trestle::prefaultBackingStore(nullptr);
}
