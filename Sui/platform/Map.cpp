#include "Sui/platform/Map.h"

#include "Sui/views/shapes/Shape.h"
#include "Sui/Sui.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/gestures/InputTargets.h"
#include "Sui/render/BandedFill.h"
#include "Sui/platform/BaseMap.h"
#include "Sui/platform/PanZoomSurface.h"
#include "Sui/platform/SharedBaseMap.h"
#include "Sui/environment/PlatformServices.h"

#include <QHashFunctions>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPointer>

#include <cmath>
#include <functional>

namespace sui::platform {

namespace {

// The map's own colours (light and dark appearance).
const ColorValue waterColor(QColor(168, 204, 235), QColor(31, 48, 66));
const ColorValue landColor(QColor(245, 242, 233), QColor(48, 50, 52));
const ColorValue borderColor(QColor(150, 140, 160), QColor(120, 115, 130));

// What a map keeps between evaluations: the rectangle it shows now, how to write a new one back, and
// the widget that listens to the mouse.
struct MapState {
    MapRect visible;
    double viewWidth = 0, viewHeight = 0;
    std::function<void(const MapRect &)> write;
    bool interactive = true;
    bool canPan = true, canZoom = true;
    bool awaitsBaseMap = false; // drawn without the outlines, to be drawn again once they are read
};

struct MapData {
    std::shared_ptr<MapState> state = std::make_shared<MapState>();
    QPointer<PanZoomSurface> input;
};

// The outlines over the water: land, lakes, borders stroked with a one-point pen and state borders dashed.
// A zoomed-out view has tens of thousands of edges: each is filled in bands of rows (fillInRowBands), the
// borders by the outlines of their strokes, which is what stroking them fills.
class BaseLayerDrawing final : public DisplayDrawing {
public:
    BaseLayerDrawing(const BaseMap &base, const MapRect &visible, const QSizeF &viewSize, ColorScheme scheme)
        : m_viewSize(viewSize),
          m_scheme(scheme),
          m_signature(qHashMulti(0, &base, visible.origin.x, visible.origin.y, visible.size.width, visible.size.height, viewSize.width(),
                                 viewSize.height(), int(scheme)))
    {
        // Zoomed out, land has most of the points to project: its lines are taken in shares by as many threads
        // as the other kinds. Zoomed in, a few points meet the view and waking threads would cost more.
        const int landShares = visible.size.width >= mapWorldSize / 64 ? 3 : 1;
        std::vector<QPainterPath> land(static_cast<std::size_t>(landShares));
        QPainterPath *const others[] = {&m_lakes, &m_borders, &m_stateBorders};
        const auto build = [&](int job) {
            if (job < landShares)
                land[std::size_t(job)] = base.path(BaseMap::Kind::land, visible, viewSize, job, landShares);
            else
                *others[job - landShares] = base.path(BaseMap::Kind(job - landShares + 1), visible, viewSize);
        };
        if (landShares > 1)
            runInParallel(landShares + 3, build);
        else
            for (int job = 0; job < landShares + 3; ++job)
                build(job);
        m_land.setFillRule(Qt::WindingFill);
        for (const QPainterPath &share : land)
            m_land.addPath(share);
    }
    void paint(QPainter &painter) const override
    {
        const QPen border(borderColor.resolve(m_scheme), 1);
        // A square cap's corner reaches 0.71 widths past its line's end, the clip's rows a pixel past the clip.
        const QPainterPath bordersInView = subpathsNearClip(painter, m_borders, 2 * border.widthF());
        QPen dashed = border;
        dashed.setStyle(Qt::DashLine);
        const std::vector<QPainterPath> strokes = strokeOutlines({{border, bordersInView}, {dashed, m_stateBorders}});
        const QPainterPath &borderStrokes = strokes[0], &stateBorderStrokes = strokes[1];
        const QBrush land(landColor.resolve(m_scheme)), water(waterColor.resolve(m_scheme)), lines(border.brush());
        const auto drawLayers = [&](QPainter &p) {
            fillInRowBands(p, m_land, land);
            fillInRowBands(p, m_lakes, water);
            fillInRowBands(p, borderStrokes, lines);
            fillInRowBands(p, stateBorderStrokes, lines);
        };
        // Outlines of a few thousand edges fill faster than threads start.
        if (m_land.elementCount() + m_lakes.elementCount() + borderStrokes.elementCount() + stateBorderStrokes.elementCount() < 8000)
            drawLayers(painter);
        else // the strokes reach past the view by the outlines' guard and half a pen
            paintInRowStrips(painter, QRectF(QPointF(0, 0), m_viewSize).adjusted(-3, -3, 3, 3), drawLayers);
    }
    std::size_t signature() const override { return m_signature; }

private:
    QPainterPath m_land, m_lakes, m_borders, m_stateBorders;
    QSizeF m_viewSize;
    ColorScheme m_scheme;
    std::size_t m_signature;
};

// The initial world view when the binding holds nothing that can be shown.
const MapRect wholeWorld{{0, 0}, {mapWorldSize, mapWorldSize}};

class MapImpl final : public ViewImpl {
public:
    MapImpl(MapRect bound, std::function<void(const MapRect &)> write, MapInteractionModes modes, MapAnnotationList annotations)
        : m_bound(sanitizedMapRect(bound, wholeWorld)), m_write(std::move(write)), m_modes(modes), m_annotations(std::move(annotations))
    {
    }
    const char *name() const override { return "Map"; }

    void updateChildren(Node &node) const override
    {
        std::vector<FlatChild> list;
        for (const auto &[id, annotation] : m_annotations)
            list.push_back({annotation.content, id});
        node.updateChildList(list, node.environment());

        MapData &data = node.storage<MapData>();
        MapState &state = *data.state;
        state.write = m_write;
        state.canPan = int(m_modes) & int(MapInteractionModes::pan);
        state.canZoom = int(m_modes) & int(MapInteractionModes::zoom);
        if (!data.input && node.graph().hostWidget) {
            data.input = new PanZoomSurface(node.graph().hostWidget);
            std::weak_ptr<MapState> weak = data.state;
            data.input->onPan = [weak](QPointF delta) {
                if (auto s = weak.lock(); s && s->canPan)
                    commit(*s, pannedMapRect(s->visible, delta.x(), delta.y(), s->viewWidth, s->viewHeight));
            };
            data.input->onZoom = [weak](QPointF at, double factor) {
                if (auto s = weak.lock(); s && s->canZoom)
                    commit(*s, zoomedMapRect(s->visible, at.x(), at.y(), factor, s->viewWidth, s->viewHeight));
            };
            data.input->show();
        }
    }
    void willUnmount(Node &node) const override
    {
        if (node.hasStorage())
            if (PanZoomSurface *w = node.storage<MapData>().input)
                w->deleteLater();
    }
    void animatableData(std::vector<double> &out, const EnvironmentValues &) const override
    {
        out.insert(out.end(), {m_bound.origin.x, m_bound.origin.y, m_bound.size.width, m_bound.size.height});
    }

    Size sizeThatFits(Node &, const ProposedSize &proposal) const override { return proposal.replacingUnspecified(); }

    void placeChildren(Node &node, const Size &size, const ProposedSize &) const override
    {
        MapState &state = *node.storage<MapData>().state;
        state.viewWidth = size.width();
        state.viewHeight = size.height();
        state.visible = fittingAspect(m_bound, size.height() > 0 ? size.width() / size.height() : 1);
        for (std::size_t i = 0; i < m_annotations.size() && i < node.children().size(); ++i) {
            Node &child = *node.children()[i];
            const MapAnnotationContent &annotation = m_annotations[i].second;
            const Size s = child.sizeThatFits(ProposedSize::unspecified());
            const Point at = viewPoint(state.visible, size, mapPointForCoordinate(annotation.coordinate));
            child.place(Point(at.x() - annotation.anchorPoint.x() * s.width(), at.y() - annotation.anchorPoint.y() * s.height()),
                        ProposedSize::unspecified());
        }
    }

    void render(Node &node, RenderContext &context) const override
    {
        const Size size = node.presentedFrame().size();
        const MapRect presented{{node.animatableValue(0), node.animatableValue(1)}, {node.animatableValue(2), node.animatableValue(3)}};
        const MapRect visible = fittingAspect(sanitizedMapRect(presented, m_bound), size.height() > 0 ? size.width() / size.height() : 1);
        const ColorScheme scheme = node.environment().get(env::colorScheme);
        const QSizeF viewSize(size.width(), size.height());
        QPainterPath bounds;
        bounds.addRect(Rect(Point(0, 0), size));

        context.save();
        context.clip(bounds);
        context.fillPath(bounds, QBrush(waterColor.resolve(scheme)), false);
        if (const BaseMap *base = baseMap(node))
            context.drawControl(std::make_shared<BaseLayerDrawing>(*base, visible, viewSize, scheme), Rect(Point(0, 0), size));
        context.renderChildren(node);
        context.restore();

        if (PanZoomSurface *input = node.storage<MapData>().input)
            node.graph().addHostedWidget(node, input, context.transform().mapRect(Rect(Point(0, 0), size)),
                                         node.graph().input().tapTargetCount());
    }

private:
    // The outlines, or nullptr while they are read; the map is drawn again once they are.
    static const BaseMap *baseMap(Node &node)
    {
        const std::shared_ptr<MapState> &state = node.storage<MapData>().state;
        std::function<void()> drawAgain;
        if (!state->awaitsBaseMap)
            drawAgain = [weak = std::weak_ptr<MapState>(state), graph = &node.graph()] {
                // A live state means a live node, and the graph that owns it.
                if (const auto s = weak.lock()) {
                    s->awaitsBaseMap = false;
                    graph->needsDisplay();
                }
            };
        const BaseMap *base = SharedBaseMap::forPath(platformServicesOf(node.environment()).baseMapPath).mapOrNotify(std::move(drawAgain));
        state->awaitsBaseMap = !base;
        return base;
    }
    static Point viewPoint(const MapRect &visible, const Size &size, MapPoint point)
    {
        return Point((point.x - visible.origin.x) * size.width() / visible.size.width,
                     (point.y - visible.origin.y) * size.height() / visible.size.height);
    }
    // Shows the new rectangle at once and writes it into the binding; the graph catches up on its next update.
    static void commit(MapState &state, const MapRect &visible)
    {
        if (visible == state.visible)
            return;
        state.visible = visible;
        if (state.write)
            state.write(visible);
    }

    MapRect m_bound;
    std::function<void(const MapRect &)> m_write;
    MapInteractionModes m_modes;
    MapAnnotationList m_annotations;
};

// The classic pin: a round head in the tint on a short grey needle whose tip is the coordinate.
View pinView(const ColorValue &tint)
{
    return VStack({.spacing = 0},
                  {
                      Circle().fill(Color(tint)).frame({.width = 14, .height = 14}).overlay(Circle().stroke(Color::black.opacity(0.3), 1)),
                      Rectangle().fill(Color::gray).frame({.width = 2, .height = 14}),
                  });
}

} // namespace

MapAnnotationContent MapPin(Coordinate coordinate, const ColorValue &tint) { return {coordinate, Point(0.5, 1.0), pinView(tint)}; }

MapAnnotationContent MapAnnotation(Coordinate coordinate, Point anchorPoint, const View &content)
{
    return {coordinate, anchorPoint, content};
}

View Map(const Binding<CoordinateRegion> &coordinateRegion, MapInteractionModes interactionModes, MapAnnotationList annotations)
{
    auto write = [coordinateRegion](const MapRect &visible) { coordinateRegion.set(regionForMapRect(visible)); };
    return View(std::make_shared<MapImpl>(mapRectForRegion(coordinateRegion.get()), write, interactionModes, std::move(annotations)));
}

View Map(const Binding<MapRect> &mapRect, MapInteractionModes interactionModes, MapAnnotationList annotations)
{
    auto write = [mapRect](const MapRect &visible) { mapRect.set(visible); };
    return View(std::make_shared<MapImpl>(mapRect.get(), write, interactionModes, std::move(annotations)));
}

} // namespace sui::platform
