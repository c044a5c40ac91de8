// Symbols drawn in their own shapes: the proportions and features that tell one from the icon font's nearest
// glyph.
#include "Symbols/DrawnSymbol.h"
#include "Symbols/SymbolShape.h"

#include <gtest/gtest.h>

#include <QRectF>

using namespace symbols;

namespace {

QPainterPath whole(const SymbolShape &shape)
{
    QPainterPath path;
    for (const SymbolShapeLayer &layer : shape.layers)
        if (!layer.knockedOut)
            path = path.united(layer.path);
    return path;
}

// Whether the symbol has ink at a point given as shares of its ink's bounds (0, 0 the top left).
bool inkedAt(const QPainterPath &path, double x, double y)
{
    const QRectF ink = path.boundingRect();
    return path.contains(QPointF(ink.left() + x * ink.width(), ink.top() + y * ink.height()));
}

} // namespace

TEST(SymbolShapes, StandAsWideOrAsTallAsTheirSFShapes)
{
    struct Case {
        const char *name;
        double minimumRatio, maximumRatio; // width over height of the ink
    };
    const Case cases[] = {
        {"tray.fill", 1.25, 1.6},       {"xmark.bin.fill", 1.1, 1.4}, {"folder.fill", 1.2, 1.6},
        {"envelope", 1.3, 1.6},         {"bookmark", 0.55, 0.75},     {"thermometer", 0.3, 0.5},
        {"person.2.fill", 1.1, 1.5},    {"person.3.fill", 1.35, 1.9}, {"eye", 1.4, 1.8},
        {"trash.fill", 0.8, 1.0},       {"doc", 0.7, 0.85},           {"cloud.fill", 1.4, 1.8},
        {"chevron.compact.down", 3, 6},
    };
    for (const Case &c : cases) {
        const std::optional<SymbolShape> shape = symbolShape(QString::fromUtf8(c.name));
        ASSERT_TRUE(shape) << c.name;
        const QRectF ink = whole(*shape).boundingRect();
        const double ratio = ink.width() / ink.height();
        EXPECT_GE(ratio, c.minimumRatio) << c.name;
        EXPECT_LE(ratio, c.maximumRatio) << c.name;
        // An image is as wide as its ink and a thin margin each side.
        EXPECT_NEAR(shape->width, ink.width() + 0.08, 0.01) << c.name;
    }
}

TEST(SymbolShapes, ShowTheFeaturesThatTellThemApart)
{
    struct Case {
        const char *name;
        double x, y;
        bool inked;
        const char *feature;
    };
    const Case cases[] = {
        {"paperplane.fill", 0.96, 0.04, true, "the tip at the top right"},
        {"paperplane.fill", 0.96, 0.5, false, "no tip at the middle of the right side"},
        {"paperplane.fill", 0.04, 0.96, false, "nothing at the bottom left"},
        {"tray.fill", 0.5, 0.05, false, "open at the top"},
        {"tray.fill", 0.5, 0.95, true, "a solid base"},
        {"tray.fill", 0.07, 0.3, true, "a side rising from the base"},
        {"xmark.bin.fill", 0.5, 0.06, true, "a lid across the top"},
        {"xmark.bin.fill", 0.5, 0.66, false, "the cross cut out of the front"},
        {"xmark.bin.fill", 0.3, 0.9, true, "a solid bin round the cross"},
        {"folder.fill", 0.9, 0.05, false, "the tab at the left only"},
        {"folder.fill", 0.1, 0.05, true, "the tab at the top left"},
        {"person.fill", 0.5, 0.2, true, "a solid head"},
        {"person", 0.5, 0.2, false, "an outlined head"},
        {"moon.fill", 0.8, 0.2, false, "the shadow biting the top right"},
        {"power", 0.5, 0.7, false, "a hollow ring"},
        {"power", 0.5, 0.03, true, "a bar through the top"},
        {"eye", 0.5, 0.5, true, "a solid pupil"},
        {"eye", 0.59, 0.5, false, "a gap between the pupil and the iris's ring"},
        {"eye", 0.65, 0.5, true, "the iris's ring"},
    };
    for (const Case &c : cases) {
        const std::optional<SymbolShape> shape = symbolShape(QString::fromUtf8(c.name));
        ASSERT_TRUE(shape) << c.name;
        EXPECT_EQ(inkedAt(whole(*shape), c.x, c.y), c.inked) << c.name << ": " << c.feature;
    }
}

TEST(SymbolShapes, PeopleBehindTheFirstAreTheSecondaryLayer)
{
    for (const char *name : {"person.2.fill", "person.3.fill"}) {
        const std::optional<SymbolShape> shape = symbolShape(QString::fromUtf8(name));
        ASSERT_TRUE(shape) << name;
        ASSERT_EQ(shape->layers.size(), 2u) << name;
        EXPECT_EQ(shape->layers[1].level, 1) << name;
        // The one in front stands in the middle of person.3 and at the left of person.2.
        const double front = shape->layers[0].path.boundingRect().center().x();
        EXPECT_LT(front, std::string_view(name) == "person.3.fill" ? 0.05 : -0.05) << name;
        EXPECT_GT(front, std::string_view(name) == "person.3.fill" ? -0.05 : -0.5) << name;
    }
}

TEST(SymbolShapes, EnclosedSymbolsAreTheirOwnShapesCutFromTheEnclosure)
{
    // The plane is cut out of the disc whole: the disc's middle, under the plane, is empty.
    for (const char *name : {"paperplane.circle.fill", "tray.circle.fill", "star.circle.fill"}) {
        const std::optional<SymbolShape> shape = symbolShape(QString::fromUtf8(name));
        ASSERT_TRUE(shape) << name;
        EXPECT_FALSE(shape->layers.front().path.contains(QPointF(0, 0.1))) << name;
        EXPECT_TRUE(shape->layers.front().path.contains(QPointF(0, 0.44))) << name;
    }
    EXPECT_TRUE(symbolNamesFromFontGlyphs().isEmpty()) << symbolNamesFromFontGlyphs().join(u", ").toStdString();
}

TEST(SymbolShapes, DrawnByHandExactlyWhenDrawingGivesAShape)
{
    // Asked without drawing; a variant's suffix is no base name.
    for (const char *base : {"tray", "suit.club", "arrow.right", "heart", "tray.fill", "", "zzz"}) {
        const QString name = QString::fromUtf8(base);
        EXPECT_EQ(isDrawnSymbol(name), drawnSymbol(name, false, regularSymbolLine).has_value()) << base;
    }
    EXPECT_TRUE(isDrawnSymbol(u"suit.club"));
    EXPECT_FALSE(isDrawnSymbol(u"tray.fill"));
}
