#include "Sui/platform/BandedFill.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace sui::platform {

namespace {

constexpr int rowsPerBand = 4;
// Below this many edges an outline is filled whole: cutting it would cost more than it saves.
constexpr int fewEdges = 2000;

// Distributes closed polygons over bands of device rows: each polygon's pieces in a band, in the polygon's
// order. Between two consecutive pieces the polygon is outside the band, which it left and entered again
// through the same row edge, so joining them runs along that edge.
class BandCutter {
public:
    BandCutter(const QTransform &toDevice, int firstBand, int bandCount)
        : m_scaleY(toDevice.m22()), m_dy(toDevice.dy()), m_firstBand(firstBand), m_rings(std::size_t(bandCount)),
          m_bands(std::size_t(bandCount))
    {
    }

    void addEdge(QPointF a, QPointF b)
    {
        const int from = bandOf(a.y()), to = bandOf(b.y());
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
            QPolygonF &ring = m_rings[std::size_t(band)];
            if (ring.size() >= 3) {
                QPainterPath &path = m_bands[std::size_t(band)];
                path.setFillRule(rule);
                path.addPolygon(ring);
                path.closeSubpath();
            }
            ring.clear();
        }
        m_touched.clear();
    }

    const std::vector<QPainterPath> &bands() const { return m_bands; }

private:
    int bandOf(double y) const
    {
        const int band = int(std::floor((y * m_scaleY + m_dy) / rowsPerBand)) - m_firstBand;
        return std::clamp(band, 0, int(m_bands.size()) - 1);
    }
    double bandTop(int band) const { return ((band + m_firstBand) * rowsPerBand - m_dy) / m_scaleY; }
    void append(int band, QPointF point)
    {
        QPolygonF &ring = m_rings[std::size_t(band)];
        if (ring.isEmpty())
            m_touched.push_back(band);
        if (ring.isEmpty() || ring.last() != point)
            ring << point;
    }

    double m_scaleY, m_dy;
    int m_firstBand;
    std::vector<QPolygonF> m_rings;
    std::vector<QPainterPath> m_bands;
    std::vector<int> m_touched;
};

bool hasCurves(const QPainterPath &path)
{
    for (int i = 0; i < path.elementCount(); ++i)
        if (path.elementAt(i).isCurveTo())
            return true;
    return false;
}

} // namespace

void fillInRowBands(QPainter &painter, const QPainterPath &path, const QBrush &brush)
{
    const QTransform toDevice = painter.deviceTransform();
    if (path.elementCount() < fewEdges || toDevice.type() > QTransform::TxScale || !(toDevice.m22() > 0) ||
        hasCurves(path)) {
        painter.fillPath(path, brush);
        return;
    }
    const QRectF bounds = path.controlPointRect();
    const int firstBand = int(std::floor((bounds.top() * toDevice.m22() + toDevice.dy()) / rowsPerBand));
    const int lastBand = int(std::floor((bounds.bottom() * toDevice.m22() + toDevice.dy()) / rowsPerBand));
    BandCutter cutter(toDevice, firstBand, lastBand - firstBand + 1);
    QPointF start, previous;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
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

} // namespace sui::platform
