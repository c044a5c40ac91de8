// Pictures drawn resized: cap insets (and insets that do not fit), stretching against tiling, interpolation
// and template rendering.
#include "Sui/tests/SuiTestSupport.h"

#include "Sui/environment/PlatformServices.h"
#include "Sui/hosting/HostingView.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace sui;

namespace {

const QColor imageRed(255, 0, 0), blue(0, 0, 255);

// Nine pixels square: a red frame three pixels wide round a blue middle.
QImage framedSquare()
{
    QImage image(9, 9, QImage::Format_ARGB32_Premultiplied);
    image.fill(imageRed);
    QPainter(&image).fillRect(3, 3, 3, 3, blue);
    return image;
}

std::string imageColour(const QImage &image, int x, int y) { return image.pixelColor(x, y).name(QColor::HexArgb).toStdString(); }
std::string imageColour(const QColor &c) { return c.name(QColor::HexArgb).toStdString(); }

// The image named "x" beside a square of the colour named "x", made in the body as an example makes it.
struct NamedX : CustomView {
    View body() const { return HStack({.spacing = 0}, {Image("x"), Color::named("x").frame({.width = 4, .height = 4})}); }
};

} // namespace

// Two hosts at once whose services name different assets "x": each lays out and draws its own picture and
// colour, though both were built before either was drawn; a host with no named assets shows neither.
TEST(Image, NamedImagesAndColoursAreTheHostsOwn)
{
    const auto assets = [](const QColor &picture, int side, const QColor &colour) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(picture);
        return std::make_shared<const PlatformServices>(PlatformServices{
            .namedImage = [image](const QString &name) { return name == QLatin1String("x") ? image : QImage(); },
            .namedColor =
                [colour](const QString &name) { return name == QLatin1String("x") ? std::optional(ColorValue(colour)) : std::nullopt; },
        });
    };
    const QColor green(0, 255, 0), yellow(255, 255, 0), clear(0, 0, 0, 0);
    struct Host {
        const char *name;
        std::shared_ptr<const PlatformServices> services;
        double side;
        QColor picture, colour;
    } hosts[] = {
        {"red 6-pixel picture, green", assets(imageRed, 6, green), 6, imageRed, green},
        {"blue 10-pixel picture, yellow", assets(blue, 10, yellow), 10, blue, yellow},
        {"no named assets", nullptr, 0, clear, clear},
    };
    std::vector<std::unique_ptr<suitest::Harness>> graphs;
    for (const Host &host : hosts)
        graphs.push_back(std::make_unique<suitest::Harness>(View(NamedX{}).environment(env::platformServices, host.services)));
    for (size_t i = 0; i < graphs.size(); ++i) {
        const Host &host = hosts[i];
        SCOPED_TRACE(host.name);
        const Rect picture = graphs[i]->frameInRoot("Image"), square = graphs[i]->frameInRoot("frame");
        EXPECT_EQ(picture.size(), Size(host.side, host.side));
        QImage drawn(400, 300, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        graphs[i]->graph.render().paint(painter);
        painter.end();
        if (host.side > 0) {
            EXPECT_EQ(imageColour(drawn, int(picture.x()) + 1, int(picture.y()) + 1), imageColour(host.picture));
        }
        EXPECT_EQ(imageColour(drawn, int(square.x()) + 1, int(square.y()) + 1), imageColour(host.colour));
    }
}

// Caps keep their three points while the middle stretches; without caps the frame grows with the picture.
// Insets below zero count as none, insets past the picture are scaled down to it, and caps that take the whole
// picture leave the pixel at their seam to fill the middle: the frame is covered, whatever the mode and size.
TEST(Image, CapInsetsKeepTheirSizeAndAreClampedToThePicture)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char *name;
        EdgeInsets insets;
        Image::ResizingMode mode;
        QColor at1x30, at10x30, at13x13;
    } cases[] = {
        {"three-point caps", {3, 3, 3, 3}, Image::ResizingMode::stretch, imageRed, blue, blue},
        {"no caps", {}, Image::ResizingMode::stretch, imageRed, imageRed, imageRed},
        {"no caps, tiled", {}, Image::ResizingMode::tile, imageRed, imageRed, blue},
        {"negative insets", {-5, -5, -5, -5}, Image::ResizingMode::stretch, imageRed, imageRed, imageRed},
        {"not finite", {nan, inf, -inf, nan}, Image::ResizingMode::tile, imageRed, imageRed, blue},
        {"past the picture", {100, 100, 100, 100}, Image::ResizingMode::stretch, imageRed, QColor(), QColor()},
        {"past the picture, tiled", {100, 100, 100, 100}, Image::ResizingMode::tile, imageRed, QColor(), QColor()},
        {"past one axis", {0, 50, 0, 50}, Image::ResizingMode::tile, imageRed, QColor(), QColor()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = renderView(Image(framedSquare()).resizable(c.insets, c.mode).frame({.width = 60, .height = 60}), Size(60, 60));
        EXPECT_EQ(imageColour(image, 1, 30), imageColour(c.at1x30));
        EXPECT_EQ(imageColour(image, 1, 1), imageColour(imageRed)); // the corner and the middle are drawn in every case
        EXPECT_EQ(image.pixelColor(30, 30).alpha(), 255);
        if (c.at10x30.isValid()) {
            EXPECT_EQ(imageColour(image, 10, 30), imageColour(c.at10x30));
        }
        if (c.at13x13.isValid()) {
            EXPECT_EQ(imageColour(image, 13, 13), imageColour(c.at13x13));
        }
    }
    // a large frame of small tiles and an empty frame draw too
    const QImage large = renderView(Image(framedSquare()).resizable({100, -1, 4, 2}, Image::ResizingMode::tile), Size(1000, 1000));
    EXPECT_EQ(imageColour(large, 999, 999), imageColour(imageRed));
    EXPECT_TRUE(renderView(Image(framedSquare()).resizable({9, 9, 9, 9}).frame({.width = 0, .height = 0}), Size(10, 10)).size() ==
                QSize(10, 10));
}

// Two pixels, black and white, widened twenty times: without interpolation each stays a sharp block; the
// smooth levels blend them around the seam.
TEST(Image, InterpolationNoneKeepsPixelsSharp)
{
    QImage pair(2, 1, QImage::Format_ARGB32_Premultiplied);
    pair.setPixelColor(0, 0, Qt::black);
    pair.setPixelColor(1, 0, Qt::white);
    const auto seam = [&](Image::Interpolation level) {
        return renderView(Image(pair).resizable().interpolation(level).frame({.width = 40, .height = 20}), Size(40, 20)).pixelColor(19, 10);
    };
    EXPECT_EQ(seam(Image::Interpolation::none).value(), 0);
    for (Image::Interpolation level : {Image::Interpolation::low, Image::Interpolation::medium, Image::Interpolation::high}) {
        const int v = seam(level).value();
        EXPECT_GT(v, 60) << int(level);
        EXPECT_LT(v, 200) << int(level);
    }
}

// Template rendering paints the opaque pixels in the foreground colour and keeps the transparent ones; original
// keeps a template picture's own colours.
TEST(Image, RenderingModeChoosesBetweenTheForegroundAndThePicturesColours)
{
    QImage holed = framedSquare();
    {
        QPainter p(&holed);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(3, 3, 3, 3, Qt::transparent);
    }
    const Color green(RGBColorSpace::sRGB, 0, 1, 0, 1);
    struct Case {
        const char *name;
        Image image;
        QColor frame;
    } cases[] = {
        {"template", Image(holed).renderingMode(Image::TemplateRenderingMode::template_), QColor(0, 255, 0)},
        {"original", Image(holed).renderingMode(Image::TemplateRenderingMode::original), imageRed},
        {"template picture as original", Image(templateImage(holed)).renderingMode(Image::TemplateRenderingMode::original), imageRed},
        {"template picture", Image(templateImage(holed)), QColor(0, 255, 0)},
    };
    for (const Case &c : cases) {
        const QImage image = renderView(c.image.resizable().frame({.width = 90, .height = 90}).foregroundColor(green), Size(90, 90));
        EXPECT_EQ(imageColour(image, 10, 10), imageColour(c.frame)) << c.name;
        EXPECT_EQ(image.pixelColor(45, 45).alpha(), 0) << c.name;
    }
}

// Turned by 30 degrees, an antialiased picture's edges are smoothed (pixels partly covered); by default they
// are cut along whole pixels, as Core Animation draws a layer's edges.
TEST(Image, AntialiasedSmoothsTheEdgesOfATurnedPicture)
{
    QImage solid(10, 10, QImage::Format_ARGB32_Premultiplied);
    solid.fill(imageRed);
    const auto partlyCovered = [&](bool antialiased) {
        const QImage image = renderView(
            Image(solid).resizable().antialiased(antialiased).frame({.width = 60, .height = 60}).rotationEffect(Angle::degrees(30)),
            Size(100, 100));
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y).alpha() > 10 && image.pixelColor(x, y).alpha() < 245;
        return count;
    };
    EXPECT_GT(partlyCovered(true), 100); // about the perimeter's length, 240 points
    EXPECT_LT(partlyCovered(false), 10);
}

// A symbol in a circle, filled: monochrome cuts the glyph out of the disc; hierarchical draws the disc in the
// style's secondary level (the foreground colour at lower opacity) with the glyph over it in the primary
// level; palette takes the two colours given; multicolor, for a symbol with no colours of its own, draws it
// as monochrome does, its glyph a hole in the disc.
TEST(Image, SymbolRenderingModesColourTheLayers)
{
    const Color pureRed(RGBColorSpace::sRGB, 1, 0, 0, 1), pureBlue(RGBColorSpace::sRGB, 0, 0, 1, 1);
    struct Case {
        const char *name;
        SymbolRenderingMode mode;
        bool twoStyles;
        QColor disc; // its alpha: below 255 where it is drawn at a lower level
        int glyphAlpha;
    };
    const Case cases[] = {
        {"monochrome", SymbolRenderingMode::monochrome, false, QColor(255, 0, 0), 0},
        {"hierarchical", SymbolRenderingMode::hierarchical, false, QColor(255, 0, 0, 128), 255},
        {"palette", SymbolRenderingMode::palette, true, QColor(0, 0, 255), 255},
        {"multicolor", SymbolRenderingMode::multicolor, false, QColor(255, 0, 0), 0},
    };
    for (const Case &c : cases) {
        View symbol = Image::systemName("plus")
                          .symbolVariant(SymbolVariants::circle | SymbolVariants::fill)
                          .font(Font::system(80))
                          .symbolRenderingMode(c.mode);
        symbol = c.twoStyles ? symbol.foregroundStyle(pureRed, pureBlue) : symbol.foregroundStyle(pureRed);
        const QImage image = renderView(symbol.frame({.width = 120, .height = 120}), Size(120, 120));
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).alpha() > 0)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_GT(ink.width(), 40) << c.name;
        // In the disc between its rim and the glyph, and at the glyph's centre.
        const QColor disc = image.pixelColor(ink.center().x(), ink.top() + ink.height() / 10);
        const QColor glyph = image.pixelColor(ink.center());
        EXPECT_NEAR(disc.red(), c.disc.red(), 3) << c.name;
        EXPECT_NEAR(disc.blue(), c.disc.blue(), 3) << c.name;
        EXPECT_LT(std::abs(disc.alpha() - c.disc.alpha()), 70) << c.name;
        EXPECT_NEAR(glyph.alpha(), c.glyphAlpha, 3) << c.name;
        if (c.glyphAlpha) {
            EXPECT_GT(glyph.red(), 250) << c.name;
        }
    }
}

// A resizable system symbol fills the frame it is given, as a picture does; one that is not resizable keeps
// the size its font gives it in the middle of the frame.
TEST(Image, AResizableSymbolGrowsWithItsFrame)
{
    const auto paintedWidth = [](const View &symbol) {
        const QImage image = renderView(symbol.frame({.width = 150, .height = 150}), Size(150, 150));
        int left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return right - left + 1;
    };
    EXPECT_GT(paintedWidth(Image::systemName("heart.fill").resizable()), 100);
    EXPECT_LT(paintedWidth(Image::systemName("heart.fill")), 30);
}

// Pixels given with an orientation are shown as Core Graphics presents them: a picture three cells wide and two
// high, red in its top-left cell and green in its top-right one, with both cells where each orientation puts them
// (the mirrored turns are the transpose and the anti-transpose, not each other).
TEST(Image, AnOrientationTurnsAndMirrorsThePixelsAsCoreGraphicsPresentsThem)
{
    QImage cells(30, 20, QImage::Format_ARGB32_Premultiplied);
    cells.fill(blue);
    QPainter(&cells).fillRect(0, 0, 10, 10, imageRed);
    QPainter(&cells).fillRect(20, 0, 10, 10, Qt::green);
    using O = Image::Orientation;
    struct Case {
        O orientation;
        const char *name;
        Size shown;
        QPoint red, green; // cell centres in the picture as shown
    } cases[] = {
        {O::up, "up", {30, 20}, {5, 5}, {25, 5}},         {O::upMirrored, "upMirrored", {30, 20}, {25, 5}, {5, 5}},
        {O::down, "down", {30, 20}, {25, 15}, {5, 15}},   {O::downMirrored, "downMirrored", {30, 20}, {5, 15}, {25, 15}},
        {O::left, "left", {20, 30}, {5, 25}, {5, 5}},     {O::leftMirrored, "leftMirrored", {20, 30}, {5, 5}, {5, 25}},
        {O::right, "right", {20, 30}, {15, 5}, {15, 25}}, {O::rightMirrored, "rightMirrored", {20, 30}, {15, 25}, {15, 5}},
    };
    for (const Case &c : cases) {
        const QImage image = renderView(Image(cells, 1, c.orientation), c.shown);
        EXPECT_EQ(imageColour(image, c.red.x(), c.red.y()), imageColour(imageRed)) << c.name;
        EXPECT_EQ(imageColour(image, c.green.x(), c.green.y()), imageColour(QColor(Qt::green))) << c.name;
    }
}

namespace {
// The view made by `make`, made in its body as an example makes it.
struct MadeInBody : CustomView {
    std::function<View()> make;
    View body() const { return make(); }
};
struct RowModel : ObservableObject {
    Published<int> size{20};
};
} // namespace

// Rows that a stack or a list makes from its content see the services of the host, as the body they were
// written in does, also when a row is made again because what it read changed: a row's named colour is the
// host's.
TEST(Image, RowsMadeByContainersSeeTheHostsNamedColours)
{
    const QColor green(0, 255, 0);
    const auto services = std::make_shared<const PlatformServices>(PlatformServices{
        .namedColor = [green](const QString &) { return std::optional(ColorValue(green)); },
    });
    const auto model = std::make_shared<RowModel>();
    const auto row = [model](int) { return Color::named("x").frame({.width = double(model->size()), .height = 20}); };
    struct Case {
        const char *name;
        std::function<View()> make;
    } cases[] = {
        {"a stack's rows", [row] { return VStack({ForEach(0, 2, row)}); }},
        {"a list's rows", [row] { return List({ForEach(0, 2, row)}); }},
        {"a list's row", [row] { return List({row(0)}); }},
    };
    for (const Case &c : cases) {
        for (const int size : {20, 30}) {
            SCOPED_TRACE(std::string(c.name) + (size == 20 ? "" : ", made again"));
            model->size = 20;
            suitest::Harness h(View(MadeInBody{.make = c.make}), Size(200, 200), services);
            if (size != 20) {
                model->size = size;
                h.graph.flush();
            }
            const Rect at = h.frameInRoot("frame");
            EXPECT_EQ(at.width(), size);
            QImage drawn(200, 200, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            h.graph.render().paint(painter);
            painter.end();
            EXPECT_EQ(imageColour(drawn, int(at.center().x()), int(at.center().y())), imageColour(green));
        }
    }
}
