#include "Symbols/StoredDrawing.h"

#include "Symbols/Slash.h"

#include <QDataStream>
#include <QPolygonF>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

namespace symbols {

namespace {

// QDataStream's QPainterPath as it is written (big-endian): the element count; each element's type (32 bits)
// and x and y (doubles); then the index of the last subpath's move and the fill rule. A path with no elements
// is the count 0 alone.
constexpr qsizetype elementBytes = 4 + 8 + 8;

qint32 int32At(const char *at) { return qFromBigEndian<qint32>(at); }

double doubleAt(const char *at)
{
    const quint64 bits = qFromBigEndian<quint64>(at);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Where QPainterPath takes a point: its calls pass over others, and a stream that holds one reads as no path.
bool isValidPoint(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::abs(p.x()) < 1e128 && std::abs(p.y()) < 1e128;
}

// The path that starts at `at`, made with QPainterPath's own calls, and where the next one starts; nothing for
// one the calls would make otherwise than the stream does (a move after a move, a point repeated after a curve,
// a curve of one point, a point out of range) or that is cut short. Read by QDataStream, each number takes a
// call through its device.
std::optional<QPainterPath> pathAt(const char *&at, const char *end)
{
    if (end - at < 4)
        return std::nullopt;
    const qint32 count = int32At(at);
    if (count == 0) {
        at += 4;
        return QPainterPath();
    }
    if (count < 0 || end - at < 4 + qsizetype(count) * elementBytes + 8)
        return std::nullopt;
    const char *elements = at + 4;
    const auto typeOf = [elements](qint32 i) { return int32At(elements + i * elementBytes); };
    const auto pointOf = [elements](qint32 i) {
        const char *e = elements + i * elementBytes;
        return QPointF(doubleAt(e + 4), doubleAt(e + 12));
    };
    if (typeOf(0) != QPainterPath::MoveToElement)
        return std::nullopt;
    QPainterPath path;
    path.reserve(count);
    qint32 lastMove = 0;
    QPointF last;
    for (qint32 i = 0; i < count; ++i) {
        const QPointF p = pointOf(i);
        if (!isValidPoint(p))
            return std::nullopt;
        const qint32 type = typeOf(i);
        if (type == QPainterPath::MoveToElement) {
            if (i > 0 && typeOf(i - 1) == QPainterPath::MoveToElement)
                return std::nullopt;
            lastMove = i;
            // A move and the lines after it are a polygon, whose points QPainterPath takes as they are.
            qint32 lines = 0;
            while (i + lines + 1 < count && typeOf(i + lines + 1) == QPainterPath::LineToElement)
                ++lines;
            if (lines == 0) {
                path.moveTo(p);
            } else {
                QPolygonF polygon(lines + 1);
                for (qint32 k = 0; k <= lines; ++k) {
                    polygon[k] = pointOf(i + k);
                    if (!isValidPoint(polygon[k]))
                        return std::nullopt;
                }
                path.addPolygon(polygon);
                i += lines;
                last = polygon.back();
                continue;
            }
        } else if (type == QPainterPath::LineToElement) {
            if (p == last)
                return std::nullopt;
            path.lineTo(p);
        } else if (type == QPainterPath::CurveToElement && i + 2 < count && typeOf(i + 1) == QPainterPath::CurveToDataElement &&
                   typeOf(i + 2) == QPainterPath::CurveToDataElement) {
            const QPointF c2 = pointOf(i + 1), e = pointOf(i + 2);
            if (!isValidPoint(c2) || !isValidPoint(e) || (last == p && p == c2 && c2 == e))
                return std::nullopt;
            path.cubicTo(p, c2, e);
            i += 2;
            last = e;
            continue;
        } else {
            return std::nullopt;
        }
        last = p;
    }
    const char *tail = elements + qsizetype(count) * elementBytes;
    const qint32 fillRule = int32At(tail + 4);
    if (int32At(tail) != lastMove || (fillRule != Qt::OddEvenFill && fillRule != Qt::WindingFill))
        return std::nullopt;
    path.setFillRule(Qt::FillRule(fillRule));
    // A line drawn third or fourth marks a path convex, which a path read from a stream never is; moving a point
    // (here to where it is) clears the mark.
    path.setElementPositionAt(0, path.elementAt(0).x, path.elementAt(0).y);
    at = tail + 8;
    return path;
}

// The stored drawing of a symbol in one form, line and slash, or nothing when none is stored.
std::optional<DrawnSymbol> storedDrawing(QStringView base, bool filled, double line, bool slashed)
{
    const std::u16string_view key(base.utf16(), std::size_t(base.size()));
    const std::span<const StoredDrawing> stored = storedDrawings();
    const auto order = [](const StoredDrawing &a, const StoredDrawing &b) {
        return std::tie(a.base, a.filled, a.line, a.slashed) < std::tie(b.base, b.filled, b.line, b.slashed);
    };
    const StoredDrawing wanted{key, filled, line, slashed};
    const auto found = std::lower_bound(stored.begin(), stored.end(), wanted, order);
    if (found == stored.end() || order(wanted, *found))
        return std::nullopt;
    return readStoredDrawing(storedDrawingData().sliced(found->offset, found->size));
}

} // namespace

DrawnSymbol readStoredDrawing(QByteArrayView data)
{
    const char *at = data.data();
    const char *end = at + data.size();
    std::optional<QPainterPath> primary = pathAt(at, end);
    std::optional<QPainterPath> secondary = primary ? pathAt(at, end) : std::nullopt;
    if (primary && secondary)
        return DrawnSymbol{std::move(*primary), std::move(*secondary)};
    const QByteArray copy = data.toByteArray();
    QDataStream stream(copy);
    stream.setVersion(QDataStream::Qt_6_4);
    DrawnSymbol drawing;
    stream >> drawing.primary >> drawing.secondary;
    return drawing;
}

std::optional<DrawnSymbol> madeDrawnSymbol(QStringView base, bool filled, double line)
{
    if (std::optional<DrawnSymbol> stored = storedDrawing(base, filled, line, false))
        return stored;
    return drawnSymbol(base, filled, line);
}

std::optional<QPainterPath> madeSlashedSymbol(QStringView base, bool filled, double line)
{
    if (const std::optional<DrawnSymbol> stored = storedDrawing(base, filled, line, true))
        return stored->primary;
    if (const std::optional<DrawnSymbol> drawn = drawnSymbol(base, filled, line))
        return slashed(drawn->whole());
    return std::nullopt;
}

} // namespace symbols
