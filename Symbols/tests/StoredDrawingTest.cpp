// The drawings stored when the project is built read back as the very paths drawing them gives.
#include "Symbols/DrawnSymbol.h"
#include "Symbols/Slash.h"
#include "Symbols/StoredDrawing.h"

#include <QDataStream>
#include <QIODevice>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace symbols;

namespace {

// The paths' elements and fill rules are the same to the bit: a path equal within QPainterPath's fuzzy compare
// may still draw other pixels.
bool sameElements(const QPainterPath &a, const QPainterPath &b)
{
    if (a.elementCount() != b.elementCount() || (!a.isEmpty() && a.fillRule() != b.fillRule()))
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element x = a.elementAt(i), y = b.elementAt(i);
        if (x.type != y.type || x.x != y.x || x.y != y.y)
            return false;
    }
    return true;
}

bool isStored(QStringView base, bool filled, double line, bool slash)
{
    for (const StoredDrawing &stored : storedDrawings())
        if (QStringView(stored.base.data(), qsizetype(stored.base.size())) == base && stored.filled == filled && stored.line == line &&
            stored.slashed == slash)
            return true;
    return false;
}

// A stream as QDataStream writes two paths, the first one given element by element (type, x, y), with its last
// move's index and fill rule, the second one empty; and what QDataStream reads from it.
struct WrittenElement {
    QPainterPath::ElementType type;
    double x, y;
};

QByteArray streamOf(const std::vector<WrittenElement> &elements, qint32 lastMove, Qt::FillRule rule)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_6_4);
    stream << qint32(elements.size());
    for (const WrittenElement &e : elements)
        stream << qint32(e.type) << e.x << e.y;
    stream << lastMove << qint32(rule) << QPainterPath();
    return data;
}

DrawnSymbol readByQDataStream(const QByteArray &data)
{
    QDataStream stream(data);
    stream.setVersion(QDataStream::Qt_6_4);
    DrawnSymbol drawing;
    stream >> drawing.primary >> drawing.secondary;
    return drawing;
}

} // namespace

TEST(StoredDrawings, ReadAsQDataStreamReadsThem)
{
    for (const StoredDrawing &stored : storedDrawings()) {
        const QByteArrayView data = storedDrawingData().sliced(stored.offset, stored.size);
        const DrawnSymbol expected = readByQDataStream(data.toByteArray());
        const DrawnSymbol read = readStoredDrawing(data);
        const std::string name = QString::fromUtf16(stored.base.data(), qsizetype(stored.base.size())).toStdString();
        EXPECT_TRUE(sameElements(read.primary, expected.primary)) << name;
        EXPECT_TRUE(sameElements(read.secondary, expected.secondary)) << name;
    }
    // Paths that QPainterPath's calls would make otherwise, and streams QDataStream reads as no path or cuts short.
    using E = QPainterPath::ElementType;
    const double huge = 1e200, nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *what;
        std::vector<WrittenElement> elements;
        qint32 lastMove;
        Qt::FillRule rule;
    };
    const Case cases[] = {
        {"a closed triangle",
         {{E::MoveToElement, 0, 0}, {E::LineToElement, 4, 0}, {E::LineToElement, 0, 4}, {E::LineToElement, 0, 0}},
         0,
         Qt::WindingFill},
        {"a move after a move", {{E::MoveToElement, 0, 0}, {E::MoveToElement, 1, 1}, {E::LineToElement, 4, 0}}, 1, Qt::OddEvenFill},
        {"a point repeated", {{E::MoveToElement, 0, 0}, {E::LineToElement, 4, 0}, {E::LineToElement, 4, 0}}, 0, Qt::OddEvenFill},
        {"a point repeated after a curve",
         {{E::MoveToElement, 0, 0},
          {E::CurveToElement, 1, 1},
          {E::CurveToDataElement, 2, 1},
          {E::CurveToDataElement, 3, 0},
          {E::LineToElement, 3, 0},
          {E::LineToElement, 0, 0}},
         0,
         Qt::OddEvenFill},
        {"a curve of one point",
         {{E::MoveToElement, 2, 2}, {E::CurveToElement, 2, 2}, {E::CurveToDataElement, 2, 2}, {E::CurveToDataElement, 2, 2}},
         0,
         Qt::OddEvenFill},
        {"a curve cut short", {{E::MoveToElement, 0, 0}, {E::CurveToElement, 1, 1}, {E::CurveToDataElement, 2, 2}}, 0, Qt::OddEvenFill},
        {"a line first", {{E::LineToElement, 0, 0}, {E::LineToElement, 4, 0}}, 0, Qt::OddEvenFill},
        {"another last move",
         {{E::MoveToElement, 0, 0}, {E::LineToElement, 4, 0}, {E::MoveToElement, 1, 1}, {E::LineToElement, 0, 4}},
         0,
         Qt::OddEvenFill},
        {"a point out of range", {{E::MoveToElement, 0, 0}, {E::LineToElement, huge, 0}}, 0, Qt::OddEvenFill},
        {"a point not a number", {{E::MoveToElement, 0, 0}, {E::LineToElement, 1, nan}}, 0, Qt::OddEvenFill},
    };
    for (const Case &c : cases) {
        const QByteArray data = streamOf(c.elements, c.lastMove, c.rule);
        const DrawnSymbol expected = readByQDataStream(data);
        const DrawnSymbol read = readStoredDrawing(data);
        EXPECT_TRUE(sameElements(read.primary, expected.primary)) << c.what;
        EXPECT_TRUE(sameElements(read.secondary, expected.secondary)) << c.what;
        // Cut anywhere, it reads as QDataStream reads what is left.
        const QByteArray cut = data.first(data.size() - 9);
        EXPECT_TRUE(sameElements(readStoredDrawing(cut).primary, readByQDataStream(cut).primary)) << c.what;
    }
}

TEST(StoredDrawings, ReadBackAsDrawn)
{
    struct Case {
        const char16_t *base;
        bool filled;
        double line;
    };
    // People have a secondary layer; an arrow is a stroke with curved caps, never cut; suits are cut; an
    // enclosed symbol is drawn with its heavier line.
    const Case cases[] = {
        {u"person.3", true, regularSymbolLine},  {u"person.2", false, enclosedSymbolLine}, {u"arrow.right", false, regularSymbolLine},
        {u"suit.club", true, regularSymbolLine}, {u"heart", false, enclosedSymbolLine},
    };
    for (const Case &c : cases) {
        const QString base = QString::fromUtf16(c.base);
        EXPECT_TRUE(isStored(base, c.filled, c.line, false)) << base.toStdString();
        EXPECT_TRUE(isStored(base, c.filled, c.line, true)) << base.toStdString();
        const std::optional<DrawnSymbol> drawn = drawnSymbol(base, c.filled, c.line);
        const std::optional<DrawnSymbol> made = madeDrawnSymbol(base, c.filled, c.line);
        const std::optional<QPainterPath> slash = madeSlashedSymbol(base, c.filled, c.line);
        ASSERT_TRUE(drawn && made && slash) << base.toStdString();
        EXPECT_TRUE(sameElements(made->primary, drawn->primary)) << base.toStdString();
        EXPECT_TRUE(sameElements(made->secondary, drawn->secondary)) << base.toStdString();
        // Slashed, the two layers are one.
        EXPECT_TRUE(sameElements(*slash, slashed(drawn->whole()))) << base.toStdString();
    }
}

TEST(StoredDrawings, HoldEverySymbolAtTheRegularLinesAndDrawTheRest)
{
    const QStringList names = drawnSymbolNames();
    for (const StoredDrawing &stored : storedDrawings())
        EXPECT_TRUE(names.contains(QString::fromUtf16(stored.base.data(), qsizetype(stored.base.size()))));
    EXPECT_EQ(storedDrawings().size(), std::size_t(names.size() * 8));
    // A heavier line than any stored is drawn now.
    const std::optional<DrawnSymbol> bold = madeDrawnSymbol(u"heart", false, regularSymbolLine * 1.5);
    const std::optional<QPainterPath> boldSlash = madeSlashedSymbol(u"heart", false, regularSymbolLine * 1.5);
    ASSERT_TRUE(bold && boldSlash);
    EXPECT_TRUE(sameElements(bold->primary, drawnSymbol(u"heart", false, regularSymbolLine * 1.5)->primary));
    EXPECT_TRUE(sameElements(*boldSlash, slashed(drawnSymbol(u"heart", false, regularSymbolLine * 1.5)->whole())));
    EXPECT_FALSE(madeDrawnSymbol(u"no.such.symbol", false, regularSymbolLine));
    EXPECT_FALSE(madeSlashedSymbol(u"no.such.symbol", false, regularSymbolLine));
}
