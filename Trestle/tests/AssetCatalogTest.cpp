#include "TestResources.h"

#include "Trestle/AssetCatalog.h"
#include "Trestle/ColorContrast.h"

#include "Trestle/ImageUtilities.h"
#include "Trestle/NamedImages.h"

#include "Symbols/SymbolGlyphs.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QRawFont>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace trestle;

namespace {

int opaquePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 128;
    return count;
}

} // namespace

TEST(AssetCatalog, HoldsEveryNamedColourForBothAppearances)
{
    TestResources resources;
    const char *names[] = {
        "code-background",      "textview-background",        "card-border",           "card-shadow",
        "card-collapse-bar",    "filter-row-background",      "badge-label-text",      "badge-label-background",
        "badge-available-text", "badge-available-background", "badge-deprecated-text", "badge-deprecated-background",
        "badge-obsolete-text",  "badge-obsolete-background",  "badge-disabled-text",   "badge-disabled-background",
        "new-flag-icon",
    };
    for (const char *name : names) {
        const auto color = AssetCatalog::color(QString::fromUtf8(name));
        ASSERT_TRUE(color) << name;
        EXPECT_TRUE(color->light.isValid() && color->dark.isValid()) << name;
    }
    EXPECT_NE(AssetCatalog::color(QStringLiteral("code-background"))->light, AssetCatalog::color(QStringLiteral("code-background"))->dark);
    EXPECT_EQ(AssetCatalog::color(QStringLiteral("card-shadow"))->light.alpha(), 0x33);
    EXPECT_FALSE(AssetCatalog::color(QStringLiteral("no-such-colour")));
}

// The cards stand apart from the canvas, and code and the collapse bar from the cards, at least as
// clearly in the dark appearance as in the light one.
TEST(AssetCatalog, DarkSurfacesStandApartAsClearlyAsLightOnes)
{
    TestResources resources;
    const auto color = [](const char *name) { return *AssetCatalog::color(QString::fromUtf8(name)); };
    const auto card = color("textview-background");
    for (const char *name : {"canvas-background", "code-background", "card-collapse-bar"}) {
        const auto surface = color(name);
        EXPECT_GE(contrastRatio(surface.dark, card.dark), contrastRatio(surface.light, card.light)) << name;
    }
    EXPECT_GE(contrastRatio(color("canvas-background").dark, card.dark), 1.25);
}

TEST(AssetCatalog, DrawsEveryNamedImage)
{
    TestResources resources;
    const char *names[] = {
        "copy-button-fill",   "playground-fill",         "exclamation-sign", "new-flag-icon",    "filter",   "filter-fill",
        "bookmark-indicator", "bookmark-indicator-fill", "folder-icon",      "folder-icon-fill", "option-a", "option-a-fill",
        "option-b",           "option-b-fill",           "ellipsis",
    };
    for (const char *name : names) {
        const QImage light = AssetCatalog::image(QString::fromUtf8(name), QSize(24, 24), false);
        const QImage dark = AssetCatalog::image(QString::fromUtf8(name), QSize(24, 24), true);
        EXPECT_GT(opaquePixels(light), 10) << name;
        EXPECT_NE(light, dark) << name;
    }
    EXPECT_TRUE(AssetCatalog::image(QStringLiteral("missing"), QSize(24, 24), false).isNull());
    EXPECT_TRUE(AssetCatalog::image(QStringLiteral("../images/filter"), QSize(24, 24), false).isNull());
    const QImage retina = AssetCatalog::image(QStringLiteral("filter"), QSize(24, 24), false, 2.0);
    EXPECT_EQ(retina.size(), QSize(48, 48));
}

// An icon draws each of its sizes when first shown, and shows what an icon holding every size
// from the start shows: the same size chosen, scaled and shaded for each mode, at each ratio.
TEST(AssetCatalog, IconsDrawnOnDemandMatchIconsOfEverySize)
{
    TestResources resources;
    const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
    for (const char *name : {"filter", "copy-button-fill"}) {
        for (const bool dark : {false, true}) {
            const QString asset = QString::fromUtf8(name);
            QIcon everySize;
            for (const int side : {16, 24, 32, 48, 64})
                everySize.addPixmap(QPixmap::fromImage(AssetCatalog::image(asset, QSize(side, side), dark)));
            const QIcon onDemand = AssetCatalog::icon(asset, dark);
            EXPECT_EQ(onDemand.availableSizes(), everySize.availableSizes()) << name;
            for (const int side : {10, 16, 20, 24, 30, 40, 64, 90}) {
                const QSize size(side, side);
                for (const qreal ratio : {1.0, 2.0}) {
                    for (const QIcon::Mode mode : modes) {
                        EXPECT_EQ(onDemand.actualSize(size, mode), everySize.actualSize(size, mode)) << name << side;
                        EXPECT_EQ(onDemand.pixmap(size, ratio, mode).toImage(), everySize.pixmap(size, ratio, mode).toImage())
                            << name << ' ' << dark << ' ' << side << ' ' << ratio << ' ' << mode;
                    }
                    const auto painted = [&](const QIcon &icon) {
                        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
                        image.setDevicePixelRatio(ratio);
                        image.fill(Qt::transparent);
                        QPainter painter(&image);
                        icon.paint(&painter, QRect(QPoint(0, 0), size));
                        return image;
                    };
                    EXPECT_EQ(painted(onDemand), painted(everySize)) << name << ' ' << side << ' ' << ratio;
                }
            }
        }
    }
}

TEST(AssetCatalog, DrawsSystemSymbolsFromTheSharedTable)
{
    const QImage up = AssetCatalog::systemSymbol(QStringLiteral("chevron.compact.up"), QSize(32, 32), Qt::black);
    const QImage down = AssetCatalog::systemSymbol(QStringLiteral("chevron.compact.down"), QSize(32, 32), Qt::black);
    EXPECT_GT(opaquePixels(up), 20);
    EXPECT_NE(up, down);
    // Every name of the table is a glyph its font has, so none draws as an empty box or a fallback.
    for (const QString &name : symbols::knownSymbolNames()) {
        const symbols::SymbolGlyph glyph = *symbols::symbolGlyph(name);
        const QFont font(glyph.font == symbols::SymbolFont::icons ? AssetCatalog::symbolFontFamily() : symbols::symbolTextFontFamily());
        EXPECT_EQ(QFontInfo(font).family(), font.family()) << name.toStdString();
        EXPECT_TRUE(QFontMetricsF(font).inFontUcs4(glyph.codePoint)) << name.toStdString();
        EXPECT_GT(opaquePixels(AssetCatalog::systemSymbol(name, QSize(32, 32), Qt::black)), 20) << name.toStdString();
    }
    EXPECT_TRUE(AssetCatalog::systemSymbol(QStringLiteral("no.such.symbol"), QSize(32, 32), Qt::black).isNull());
    EXPECT_TRUE(symbols::missingSymbolNames().contains(QStringLiteral("no.such.symbol")));
}

// The symbol font is drawn from its TrueType file even when it is the first font a process asks for, before the
// system's fonts are read: the system's WOFF2 copy of it has another glyph table, rebuilt as it is decompressed.
// Run in a process of its own, where nothing has read the font database yet.
TEST(AssetCatalog, DrawsTheSymbolFontFromItsTrueTypeFileWhenAskedFirst)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QFont symbols(AssetCatalog::symbolFontFamily());
            symbols.setPixelSize(13);
            const QByteArray drawn = QRawFont::fromFont(symbols).fontTable("glyf");
            std::exit(drawn == QRawFont(AssetCatalog::symbolFontFile(), 13).fontTable("glyf") ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(DrawnImages, FlagIconAndWarningSign)
{
    TestResources resources;
    for (const bool dark : {false, true}) {
        const QImage flag = newFlagIcon(dark).pixmap(15, 15).toImage();
        const QColor orange = AssetCatalog::color(QStringLiteral("new-flag-icon"))->resolved(dark);
        bool tintedPixel = false;
        for (int y = 0; y < flag.height() && !tintedPixel; ++y)
            for (int x = 0; x < flag.width() && !tintedPixel; ++x)
                tintedPixel = qAlpha(flag.pixel(x, y)) == 255 && QColor(flag.pixel(x, y)).rgb() == orange.rgb();
        EXPECT_TRUE(tintedPixel) << dark;
        EXPECT_EQ(&newFlagIcon(dark), &newFlagIcon(dark));
    }

    const QImage sign = exclamationSign(Qt::red, QSize(20, 20));
    EXPECT_EQ(sign.size(), QSize(20, 20));
    EXPECT_GT(opaquePixels(sign), 20);
}

TEST(NamedImages, AccentVariantsTakeThePaletteAccent)
{
    TestResources resources;
    for (const bool dark : {false, true}) {
        for (const auto &icon : {copyButtonFill(dark), playgroundFill(dark), filterIcon(dark), filterFill(dark), bookmarkIndicator(dark),
                                 bookmarkIndicatorFill(dark), folderIconFill(dark), folderIcon(dark), optionAFill(dark), optionA(dark),
                                 optionBFill(dark), optionB(dark)})
            EXPECT_FALSE(icon.isNull()) << dark;
        const QColor accent = QGuiApplication::palette().color(QPalette::Highlight);
        const QImage image = filterFillAccent(dark).pixmap(24, 24).toImage();
        EXPECT_EQ(QColor(image.pixel(12, 8)).rgb(), accent.rgb()) << dark;
        EXPECT_FALSE(filterAccent(dark).isNull()) << dark;
    }
}
