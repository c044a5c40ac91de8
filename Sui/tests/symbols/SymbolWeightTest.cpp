// A symbol is drawn at the weight of its text.
#include "Sui/hosting/HostingView.h"
#include "Sui/Sui.h"

#include <gtest/gtest.h>

using namespace sui;

namespace {

int inkedPixels(const View &symbol)
{
    const QImage image =
        renderView(ZStack({Color::white, symbol.foregroundColor(Color::black)}), Size(80, 80)).convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128;
    return count;
}

} // namespace

TEST(SymbolWeight, LinesThickenWithTheWeightOfTheText)
{
    const auto heart = [] { return Image::systemName(QStringLiteral("heart")); };
    const int ultraLight = inkedPixels(heart().font(Font::system(40, Font::Weight::ultraLight)));
    const int regular = inkedPixels(heart().font(Font::system(40)));
    const int bold = inkedPixels(heart().font(Font::system(40, Font::Weight::bold)));
    const int black = inkedPixels(heart().font(Font::system(40, Font::Weight::black)));
    EXPECT_LT(ultraLight, 0.6 * regular);
    EXPECT_GT(bold, 1.3 * regular);
    EXPECT_GT(black, bold);
    // fontWeight and bold set above the image weigh as the font's own weight does.
    EXPECT_EQ(inkedPixels(heart().font(Font::system(40)).fontWeight(Font::Weight::bold)), bold);
    EXPECT_EQ(inkedPixels(heart().font(Font::system(40)).bold()), bold);
}
