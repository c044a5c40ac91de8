#include "Sui/platform/BaseMap.h"

#include <QFile>
#include <QtEndian>

#include <cmath>
#include <mutex>

namespace sui::platform {

namespace {

QString &sharedPath()
{
    static QString path;
    return path;
}

} // namespace

BaseMap BaseMap::load(const QString &path)
{
    BaseMap map;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        map.m_error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return map;
    }
    const QByteArray data = file.readAll();
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    const qsizetype size = data.size();
    if (size < 8 || data.left(4) != "QMBM") {
        map.m_error = QStringLiteral("%1 is not an outline file").arg(path);
        return map;
    }
    const quint32 count = qFromLittleEndian<quint32>(bytes + 4);
    qsizetype at = 8;
    for (quint32 i = 0; i < count; ++i) {
        if (size - at < 5)
            break;
        const quint8 kind = bytes[at];
        const quint32 points = qFromLittleEndian<quint32>(bytes + at + 1);
        at += 5;
        if (kind > quint8(Kind::stateBorder) || quint64(points) * 4 > quint64(size - at)) {
            map.m_error = QStringLiteral("%1 is truncated or damaged").arg(path);
            map.m_lines.clear();
            return map;
        }
        Line line;
        line.kind = Kind(kind);
        line.points.reserve(points);
        for (quint32 p = 0; p < points; ++p, at += 4) {
            const double latitude = qFromLittleEndian<qint16>(bytes + at) / 60.0;
            const double longitude = qFromLittleEndian<qint16>(bytes + at + 2) / 60.0;
            // Unwrapped longitudes run past +-180: project without folding them back.
            MapPoint point = mapPointForCoordinate({latitude, 0});
            point.x = (longitude + 180.0) / 360.0 * mapWorldSize;
            line.points.push_back(point);
        }
        double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
        for (const MapPoint &p : line.points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        line.bounds = QRectF(QPointF(left, top), QPointF(right, bottom));
        if (!line.points.empty())
            map.m_lines.push_back(std::move(line));
    }
    if (map.m_lines.size() != count) {
        map.m_error = QStringLiteral("%1 is truncated or damaged").arg(path);
        map.m_lines.clear();
    }
    return map;
}

void BaseMap::setSharedPath(const QString &path) { sharedPath() = path; }

const BaseMap &BaseMap::shared()
{
    static BaseMap map;
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        if (!sharedPath().isEmpty())
            map = load(sharedPath());
    });
    return map;
}

QPainterPath BaseMap::path(Kind kind, const MapRect &visible, const QSizeF &viewSize) const
{
    QPainterPath path;
    if (!(visible.size.width > 0) || !(visible.size.height > 0) || viewSize.isEmpty())
        return path;
    path.setFillRule(Qt::WindingFill);
    const double scaleX = viewSize.width() / visible.size.width;
    const double scaleY = viewSize.height() / visible.size.height;
    const QRectF window(visible.origin.x, visible.origin.y, visible.size.width, visible.size.height);
    // Outlines unwrapped past the antimeridian are also drawn one world to the left or right.
    for (const double shift : {0.0, -mapWorldSize, mapWorldSize}) {
        for (const Line &line : m_lines) {
            if (line.kind != kind || !line.bounds.translated(shift, 0).intersects(window))
                continue;
            QPointF last;
            bool first = true;
            for (const MapPoint &p : line.points) {
                const QPointF v((p.x + shift - visible.origin.x) * scaleX, (p.y - visible.origin.y) * scaleY);
                if (first) {
                    path.moveTo(v);
                    first = false;
                } else if (std::abs(v.x() - last.x()) + std::abs(v.y() - last.y()) >= 0.5) {
                    path.lineTo(v);
                } else {
                    continue;
                }
                last = v;
            }
            if (kind == Kind::land || kind == Kind::lake)
                path.closeSubpath();
        }
    }
    return path;
}

} // namespace sui::platform
