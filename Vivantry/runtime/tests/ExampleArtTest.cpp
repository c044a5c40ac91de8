// The named pictures and colours the examples look up are all there, at the sizes their names give.
#include "Vivantry/runtime/ExampleResources.h"

#include "Sui/Sui.h"
#include "Sui/environment/PlatformServices.h"
#include "Trestle/Bundle.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace vivantry {

TEST(ExampleArt, EveryNamedPictureAndColourIsThereAtItsSize)
{
    trestle::setResourceRoot(QStringLiteral(QUILLMARK_SOURCE_DIR));
    const std::shared_ptr<const sui::PlatformServices> services = exampleServices();
    const struct {
        const char *name;
        int width, height;
    } pictures[] = {
        {"balloon-300", 300, 300},
        {"clouds-300", 300, 300},
        {"clouds-100", 100, 100},
        {"lime-300x167", 300, 167},
        {"squares-200", 200, 200},
        {"paint-box-300", 300, 300},
        {"locomotive-300", 300, 300},
        {"automobile-100x50", 100, 50},
        {"automobile-200x100", 200, 100},
        {"balloons-small", 80, 80},
        {"landscape", 300, 200},
        {"boat", 200, 150},
        {"calendar", 64, 64},
        {"coffee", 64, 64},
        {"quillmark.app", 64, 64},
        {"person-1", 80, 80},
        {"person-2", 80, 80},
        {"person-3", 80, 80},
        {"apple", 120, 120},
        {"avocado", 120, 120},
        {"banana", 120, 120},
        {"grapes", 120, 120},
        {"kiwi", 120, 120},
        {"peach", 120, 120},
        {"spinach", 120, 120},
        {"lettuce", 120, 120},
        {"tomatoes", 120, 120},
        {"onions", 120, 120},
    };
    for (const auto &p : pictures) {
        const QImage image = sui::namedImage(*services, QString::fromUtf8(p.name));
        ASSERT_FALSE(image.isNull()) << p.name;
        EXPECT_EQ(image.deviceIndependentSize().toSize(), QSize(p.width, p.height)) << p.name;
    }
    // The small bitmap that the interpolation example enlarges keeps one pixel per point; others have two.
    EXPECT_EQ(sui::namedImage(*services, QStringLiteral("automobile-100x50")).width(), 100);
    EXPECT_EQ(sui::namedImage(*services, QStringLiteral("automobile-200x100")).width(), 400);
    for (const char *file : {"grapes.png", "banana.png", "peach.png", "kiwi.png", "ql-img1.jpg", "ql-img2.jpg", "ql-img3.jpg"}) {
        const QString path = trestle::resourcePath(QStringLiteral("DOCS/Images/") + QString::fromUtf8(file));
        EXPECT_FALSE(QImage(path).isNull()) << file;
    }
    for (const char *colour : {"myBackColor", "myProgressBackground", "code-background"})
        EXPECT_TRUE(services->namedColor(QString::fromUtf8(colour))) << colour;
    trestle::setResourceRoot(QString());
}

// A font the examples name by one face of its family is drawn in that face's weight and slant by the face standing
// in for it, unless the text asks for a weight of its own; a family named alone keeps its regular face.
TEST(ExampleArt, AFaceNamedWithItsWeightKeepsIt)
{
    const struct {
        sui::Font font;
        QFont::Weight weight;
        bool italic;
    } cases[] = {
        {sui::Font::custom(QStringLiteral("Arial Rounded MT Bold"), 36), QFont::Bold, false},
        {sui::Font::custom(QStringLiteral("HelveticaNeue-LightItalic"), 20), QFont::Light, true},
        {sui::Font::custom(QStringLiteral("Arial Rounded MT Bold"), 36).weight(sui::Font::Weight::light), QFont::Light, false},
        {sui::Font::custom(QStringLiteral("HelveticaNeue"), 20), QFont::Normal, false},
        {sui::Font::custom(QStringLiteral("Menlo"), 14).bold(), QFont::Bold, false},
    };
    for (const auto &c : cases) {
        const QFont font = c.font.toQFont(exampleFontFamilies());
        EXPECT_EQ(font.weight(), c.weight) << font.family().toStdString();
        EXPECT_EQ(font.italic(), c.italic) << font.family().toStdString();
    }
}

// A symbol image of the bundle named as a system symbol is as wide and high as its glyph, so that the examples
// that resize it (a flame 30 points wide, an arrow in a 40-point frame) show the glyph filling their frames.
TEST(ExampleArt, ABundleSymbolImageIsAsLargeAsItsGlyph)
{
    trestle::setResourceRoot(QStringLiteral(QUILLMARK_SOURCE_DIR));
    for (const char *name : {"flame.fill", "arrow.right.circle.fill"}) {
        const QImage image = sui::namedImage(*exampleServices(), QString::fromUtf8(name));
        ASSERT_FALSE(image.isNull()) << name;
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 128)
                    ink |= QRect(x, y, 1, 1);
        EXPECT_GT(ink.width(), 0.85 * image.width()) << name;
        EXPECT_GT(ink.height(), 0.85 * image.height()) << name;
    }
    trestle::setResourceRoot(QString());
}

// The base map's path is kept per resource folder: the folder in force when the services are made decides it.
TEST(ExampleArt, TheBaseMapIsTheResourceFolderInForce)
{
    QTemporaryDir withMap, withoutMap;
    ASSERT_TRUE(QDir(withMap.path()).mkpath(QStringLiteral("Assets/maps")));
    QFile map(withMap.path() + QStringLiteral("/Assets/maps/basemap.bin"));
    ASSERT_TRUE(map.open(QIODevice::WriteOnly));
    map.close();
    for (const bool has : {false, true, false}) {
        trestle::setResourceRoot(has ? withMap.path() : withoutMap.path());
        const QString path = exampleServices()->baseMapPath;
        EXPECT_EQ(path.endsWith(QStringLiteral("/Assets/maps/basemap.bin")), has) << path.toStdString();
    }
    trestle::setResourceRoot(QString());
}

} // namespace vivantry
