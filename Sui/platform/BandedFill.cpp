#include "Sui/platform/BandedFill.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace sui::platform {

namespace {

constexpr int rowsPerBand = 4;
// Below this many edges an outline is filled whole: cutting it would cost more than it saves.
constexpr int fewEdges = 2000;

// Distributes closed polygons over bands of device rows: each polygon's pieces in a band, in the polygon's
// order. Between two consecutive pieces the polygon is outside the band, which it left and entered again
// through the same row edge, so joining them runs along that edge. Rows outside the bands are dropped.
class BandCutter {
public:
    BandCutter(const QTransform &toDevice, int firstBand, int bandCount)
        : m_scaleY(toDevice.m22()), m_dy(toDevice.dy()), m_firstBand(firstBand), m_rings(std::size_t(bandCount)),
          m_bands(std::size_t(bandCount))
    {
    }

    void addEdge(QPointF a, QPointF b)
    {
        // Bands -1 and bandCount stand for all the rows above and below: what falls there is not kept.
        const int outside = int(m_bands.size());
        const int from = std::clamp(bandOf(a.y()), -1, outside), to = std::clamp(bandOf(b.y()), -1, outside);
        if (from == to) {
            append(from, a);
            append(from, b);
            return;
        }
        const int step = from < to ? 1 : -1;
        QPointF start = a;
        for (int band = from; band != to; band += step) {
            const double y = bandTop(step > 0 ? band + 1 : band);
            const QPointF cut(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y);
            append(band, start);
            append(band, cut);
            start = cut;
        }
        append(to, start);
        append(to, b);
    }

    // Ends the polygon whose edges were added since the last call.
    void closePolygon(Qt::FillRule rule)
    {
        for (const int band : m_touched) {
            std::vector<QPointF> &ring = m_rings[std::size_t(band)];
            if (ring.size() >= 3) {
                QPainterPath &path = m_bands[std::size_t(band)];
                path.setFillRule(rule);
                path.addPolygon(QPolygonF(QList<QPointF>(ring.begin(), ring.end())));
                path.closeSubpath();
            }
            ring.clear();
        }
        m_touched.clear();
    }

    const std::vector<QPainterPath> &bands() const { return m_bands; }

private:
    int bandOf(double y) const { return int(std::floor((y * m_scaleY + m_dy) / rowsPerBand)) - m_firstBand; }
    double bandTop(int band) const { return ((band + m_firstBand) * rowsPerBand - m_dy) / m_scaleY; }
    void append(int band, QPointF point)
    {
        if (band < 0 || band >= int(m_bands.size()))
            return;
        std::vector<QPointF> &ring = m_rings[std::size_t(band)];
        if (ring.empty())
            m_touched.push_back(band);
        else if (ring.back().x() == point.x() && ring.back().y() == point.y()) // QPointF's == is fuzzy
            return;
        ring.push_back(point);
    }

    double m_scaleY, m_dy;
    int m_firstBand;
    std::vector<std::vector<QPointF>> m_rings;
    std::vector<QPainterPath> m_bands;
    std::vector<int> m_touched;
};

// The rows of the device the painter can change, if it is clipped.
std::optional<QRectF> deviceClip(QPainter &painter)
{
    std::optional<QRectF> clip;
    if (painter.hasClipping())
        clip = painter.deviceTransform().mapRect(painter.clipBoundingRect());
    if (const QRegion system = painter.paintEngine()->systemClip(); !system.isEmpty())
        clip = clip ? clip->intersected(QRectF(system.boundingRect())) : QRectF(system.boundingRect());
    return clip;
}

} // namespace

void fillInRowBands(QPainter &painter, const QPainterPath &path, const QBrush &brush)
{
    const QTransform toDevice = painter.deviceTransform();
    if (path.elementCount() < fewEdges || toDevice.type() > QTransform::TxScale || !(toDevice.m22() > 0)) {
        painter.fillPath(path, brush);
        return;
    }
    // Only the rows the painter can change are cut and filled.
    const QRectF bounds = path.controlPointRect();
    double top = bounds.top() * toDevice.m22() + toDevice.dy();
    double bottom = bounds.bottom() * toDevice.m22() + toDevice.dy();
    if (const std::optional<QRectF> clip = deviceClip(painter)) {
        top = std::max(top, clip->top());
        bottom = std::min(bottom, clip->bottom());
    }
    if (!(top <= bottom))
        return;
    const int firstBand = int(std::floor(top / rowsPerBand)), lastBand = int(std::floor(bottom / rowsPerBand));
    BandCutter cutter(toDevice, firstBand, lastBand - firstBand + 1);
    QPointF start, previous;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isCurveTo()) {
            painter.fillPath(path, brush);
            return;
        }
        if (e.isMoveTo()) {
            if (i > 0) {
                cutter.addEdge(previous, start);
                cutter.closePolygon(path.fillRule());
            }
            start = previous = e;
            continue;
        }
        cutter.addEdge(previous, e);
        previous = e;
    }
    cutter.addEdge(previous, start);
    cutter.closePolygon(path.fillRule());
    for (const QPainterPath &band : cutter.bands())
        if (!band.isEmpty())
            painter.fillPath(band, brush);
}

QPainterPath subpathsNearClip(QPainter &painter, const QPainterPath &path, double margin)
{
    const QTransform toDevice = painter.deviceTransform();
    const std::optional<QRectF> clip = deviceClip(painter);
    if (!clip || toDevice.type() > QTransform::TxScale || !(toDevice.m22() > 0))
        return path;
    const double top = (clip->top() - toDevice.dy()) / toDevice.m22() - margin;
    const double bottom = (clip->bottom() - toDevice.dy()) / toDevice.m22() + margin;
    QPainterPath near;
    int start = 0;
    double highest = INFINITY, lowest = -INFINITY;
    const auto keepSubpathEndingAt = [&](int end) {
        if (lowest >= top && highest <= bottom)
            for (int i = start; i < end; ++i) {
                const QPainterPath::Element e = path.elementAt(i);
                i == start ? near.moveTo(e) : near.lineTo(e);
            }
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo() && i > 0) {
            keepSubpathEndingAt(i);
            start = i;
            highest = INFINITY;
            lowest = -INFINITY;
        }
        highest = std::min(highest, e.y);
        lowest = std::max(lowest, e.y);
    }
    keepSubpathEndingAt(path.elementCount());
    return near;
}

} // namespace sui::platform
