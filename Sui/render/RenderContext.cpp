#include "Sui/render/RenderContext.h"

#include "Sui/graph/Node.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace sui {

void RenderContext::renderNode(Node &node)
{
    if (leavesOutOfClips(node))
        return;
    const Rect frame = node.presentedFrame();
    const std::size_t start = m_list.items.size();
    save();
    concat(QTransform::fromTranslate(frame.x(), frame.y()));
    if (const auto effect = node.transitionEffect()) {
        concat(effect->transform);
        multiplyOpacity(effect->opacity);
    }
    node.view().render(node, *this);
    restore();
    // A view drawn wholly outside the clips in force (a scroll view's content far from its viewport) leaves
    // nothing to paint, unless a shadow or a blur around it spreads what it draws.
    if (m_state.clipBounds && !m_state.insideClips && !insideSpreadingGroup() && !drawsWithin(start, *m_state.clipBounds))
        dropItemsFrom(start);
}

// Whether a view can be left out before it is drawn: all it and its subviews can draw lies outside the clips
// in force. A view whose drawing all lies inside the clips marks it so, and its subviews are not measured again.
bool RenderContext::leavesOutOfClips(Node &node)
{
    if (!m_state.clipBounds || m_state.insideClips || !m_state.transform.isAffine() || insideSpreadingGroup())
        return false;
    // Under a transform that only moves, the views' offsets are added up in root coordinates; under any
    // other, in the coordinates the transform maps, each reach mapped as it is measured.
    const QTransform &transform = m_state.transform;
    const bool moves = transform.type() <= QTransform::TxTranslate;
    const QPointF origin = moves ? QPointF(transform.dx(), transform.dy()) : QPointF();
    switch (reachOfClips(node, origin, moves ? nullptr : &transform)) {
    case ClipReach::outside: return true;
    case ClipReach::inside:
        m_state.insideClips = true;
        renderNode(node);
        m_state.insideClips = false;
        return true;
    case ClipReach::across: break;
    }
    return false;
}

// Where what a view and its subviews draw lies against the clips in force, each view's area grown by room
// for antialiasing as drawn items are measured; across as soon as it is known not to lie wholly on one side,
// or when a view does not know the area it draws in. `origin` is where the view's parent's origin lies, in
// root coordinates, or in those `toRoot` maps to the root's when it is given.
RenderContext::ClipReach RenderContext::reachOfClips(Node &node, const QPointF &origin, const QTransform *toRoot) const
{
    if (!node.removedChildren().empty() || (node.transitionRun() && node.transitionEffect()))
        return ClipReach::across;
    if (const std::optional<Rect> waiting = node.reachBeforePlacement()) {
        // Not laid out yet, and left so unless it is drawn: the most it can draw decides.
        const QRectF moved = waiting->translated(origin);
        const QRectF reach = toRoot ? toRoot->mapRect(moved) : moved;
        if (!reach.intersects(*m_state.clipBounds))
            return ClipReach::outside;
        return m_state.clipBounds->contains(reach) ? ClipReach::inside : ClipReach::across;
    }
    const std::optional<Rect> own = node.view().drawnArea(node);
    if (!own)
        return ClipReach::across;
    const QPointF here = origin + node.presentedFrame().topLeft();
    bool seenInside = false, seenOutside = false;
    if (!own->isNull()) {
        constexpr double margin = 2;
        const QRectF moved = own->translated(here);
        const QRectF reach = (toRoot ? toRoot->mapRect(moved) : moved).adjusted(-margin, -margin, margin, margin);
        if (!reach.intersects(*m_state.clipBounds))
            seenOutside = true;
        else if (m_state.clipBounds->contains(reach))
            seenInside = true;
        else
            return ClipReach::across;
    }
    for (const auto &c : node.children()) {
        switch (reachOfClips(*c, here, toRoot)) {
        case ClipReach::outside: seenOutside = true; break;
        case ClipReach::inside: seenInside = true; break;
        case ClipReach::across: return ClipReach::across;
        }
        if (seenInside && seenOutside)
            return ClipReach::across;
    }
    return seenInside ? ClipReach::inside : ClipReach::outside;
}

bool RenderContext::insideSpreadingGroup() const
{
    return !m_shadowStarts.empty() || std::any_of(m_layerStarts.begin(), m_layerStarts.end(), [this](std::size_t i) {
        const auto &effect = m_list.items[i].effect;
        return effect && effect->outset() > 0;
    });
}

// Whether anything the items from `start` on draw can reach into `area` (root coordinates): each item's
// bounds with room for antialiasing, glyphs past their line and a control's focus ring. A transform that is
// not affine could send a drawing anywhere.
bool RenderContext::drawsWithin(std::size_t start, const QRectF &area) const
{
    QTransform current = m_state.transform;
    std::vector<QTransform> saved;
    for (std::size_t i = start; i < m_list.items.size(); ++i) {
        const DisplayItem &it = m_list.items[i];
        QRectF bounds;
        double margin = 2;
        switch (it.kind) {
        case DisplayItem::Kind::save: saved.push_back(current); continue;
        case DisplayItem::Kind::restore:
            current = saved.back();
            saved.pop_back();
            continue;
        case DisplayItem::Kind::transform: current = it.transform; continue;
        case DisplayItem::Kind::text:
            bounds = it.rect;
            margin += it.rect.height();
            break;
        case DisplayItem::Kind::drawing:
            bounds = it.rect;
            margin += 6;
            break;
        case DisplayItem::Kind::image:
            bounds = it.transform.isIdentity() ? current.mapRect(it.rect) : it.rect;
            margin += 6;
            break;
        case DisplayItem::Kind::fillPath:
        case DisplayItem::Kind::strokePath:
        case DisplayItem::Kind::backdrop:
        case DisplayItem::Kind::beginShadow:
        case DisplayItem::Kind::beginLayer: bounds = it.rect; break;
        default: continue;
        }
        if (!current.isAffine() || bounds.adjusted(-margin, -margin, margin, margin).intersects(area))
            return true;
    }
    return false;
}

// Takes the items from `start` on out of the list, with the hit areas recorded among them.
void RenderContext::dropItemsFrom(std::size_t start)
{
    m_list.items.erase(m_list.items.begin() + std::ptrdiff_t(start), m_list.items.end());
    std::erase_if(m_hitAreas, [start](const HitArea &h) { return h.start >= start; });
}

void RenderContext::renderChildren(Node &node)
{
    const auto &children = node.children();
    bool ordered = node.removedChildren().empty();
    for (const auto &c : children)
        if (c->zIndex != 0)
            ordered = false;
    if (ordered) {
        for (const auto &c : children)
            renderNode(*c);
        return;
    }
    std::vector<Node *> sorted;
    for (const auto &c : children)
        sorted.push_back(c.get());
    // Removed views are drawn where they stood among their siblings.
    for (const auto &r : node.removedChildren())
        sorted.insert(sorted.begin() + std::ptrdiff_t(std::min(r->removedIndex(), sorted.size())), r.get());
    std::stable_sort(sorted.begin(), sorted.end(), [](Node *a, Node *b) { return a->zIndex < b->zIndex; });
    for (Node *c : sorted)
        renderNode(*c);
}

DisplayItem &RenderContext::append(DisplayItem::Kind kind)
{
    DisplayItem &item = m_list.items.emplace_back();
    item.kind = kind;
    return item;
}

void RenderContext::save()
{
    m_stack.push_back(m_state);
    append(DisplayItem::Kind::save);
}

void RenderContext::restore()
{
    m_state = m_stack.back();
    m_stack.pop_back();
    append(DisplayItem::Kind::restore);
}

void RenderContext::concat(const QTransform &transform)
{
    m_state.transform = transform * m_state.transform;
    DisplayItem &item = append(DisplayItem::Kind::transform);
    item.transform = m_state.transform;
}

void RenderContext::multiplyOpacity(double factor)
{
    m_state.opacity *= factor;
    DisplayItem &item = append(DisplayItem::Kind::opacity);
    item.opacity = m_state.opacity;
}

void RenderContext::setBlendMode(BlendMode mode)
{
    DisplayItem &item = append(DisplayItem::Kind::blendMode);
    item.blendMode = mode;
}

void RenderContext::clip(const QPainterPath &path, bool antialias)
{
    // Under a transform that is not affine the bounds would not hold; the clips before stay a wider bound.
    if (m_state.transform.isAffine()) {
        const QRectF bounds = m_state.transform.mapRect(path.boundingRect());
        m_state.clipBounds = m_state.clipBounds ? m_state.clipBounds->intersected(bounds) : bounds;
    }
    m_state.insideClips = false;
    DisplayItem &item = append(DisplayItem::Kind::clip);
    item.path = path;
    item.antialias = antialias;
}

void RenderContext::fillPath(const QPainterPath &path, const QBrush &brush, bool antialias)
{
    DisplayItem &item = append(DisplayItem::Kind::fillPath);
    item.path = path;
    item.brush = brush;
    item.antialias = antialias;
    item.rect = m_state.transform.mapRect(path.boundingRect());
}

void RenderContext::strokePath(const QPainterPath &path, const QPen &pen)
{
    DisplayItem &item = append(DisplayItem::Kind::strokePath);
    item.path = path;
    item.pen = pen;
    const double w = pen.widthF();
    item.rect = m_state.transform.mapRect(path.boundingRect().adjusted(-w, -w, w, w));
}

namespace {
// Placeholder redaction: each line of text becomes a rounded bar over the line's text, each image a rounded
// box, in the content's colour at this opacity.
constexpr double placeholderOpacity = 0.16;

QPainterPath placeholderShape(const QRectF &rect)
{
    QPainterPath path;
    const double radius = std::min(4.0, std::min(rect.width(), rect.height()) / 4);
    path.addRoundedRect(rect, radius, radius);
    return path;
}
} // namespace

void RenderContext::drawText(std::shared_ptr<const QTextLayout> layout, const QPointF &position, const QColor &color)
{
    if (m_redacted) {
        QPainterPath bars;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRectF line = layout->lineAt(i).naturalTextRect().translated(position);
            bars.addPath(placeholderShape(line.adjusted(0, line.height() * 0.1, 0, -line.height() * 0.1)));
        }
        QColor bar = color;
        bar.setAlphaF(float(color.alphaF() * placeholderOpacity));
        fillPath(bars, QBrush(bar));
        return;
    }
    DisplayItem &item = append(DisplayItem::Kind::text);
    // The layout's own bounding rectangle spans the (unbounded) line width; the lines' text is what is drawn.
    QRectF bounds;
    for (int i = 0; i < layout->lineCount(); ++i)
        bounds = bounds.united(layout->lineAt(i).naturalTextRect());
    item.rect = m_state.transform.mapRect(bounds.translated(position));
    item.textLayout = std::move(layout);
    item.position = position;
    item.color = color;
}

void RenderContext::drawImage(const QImage &image, const QRectF &rect, bool smooth, bool antialiasedEdges)
{
    if (m_redacted) {
        fillPath(placeholderShape(rect), QBrush(QColor::fromRgbF(0, 0, 0, float(placeholderOpacity))));
        return;
    }
    DisplayItem &item = append(DisplayItem::Kind::image);
    item.image = image;
    item.rect = rect;
    item.antialias = smooth;
    item.antialiasEdges = antialiasedEdges;
}

void RenderContext::beginShadow(const QColor &color, double radius, const QPointF &offset)
{
    m_shadowStarts.push_back(m_list.items.size());
    DisplayItem &item = append(DisplayItem::Kind::beginShadow);
    item.color = color;
    item.radius = radius;
    item.shadowOffset = offset;
    item.transform = m_state.transform;
    // The content and its shadow are one layer, composited at the opacity in force.
    item.opacity = m_state.opacity;
    m_state.opacity = 1;
}

void RenderContext::endShadow()
{
    const std::size_t start = m_shadowStarts.back();
    m_shadowStarts.pop_back();
    // The layer covers what was drawn inside it, grown by the blur and moved by the offset.
    const QRectF bounds = drawnBoundsSince(start);
    DisplayItem &begin = m_list.items[start];
    m_state.opacity = begin.opacity;
    const QTransform &t = begin.transform;
    const QPointF deviceOffset = t.map(begin.shadowOffset) - t.map(QPointF(0, 0));
    const double scale = std::sqrt(std::abs(t.determinant()));
    const double margin = 3 * begin.radius * scale + 2;
    begin.rect = bounds.united(bounds.translated(deviceOffset)).adjusted(-margin, -margin, margin, margin);
    append(DisplayItem::Kind::endShadow);
}

// What the items after `start` cover, in root coordinates.
QRectF RenderContext::drawnBoundsSince(std::size_t start) const
{
    QRectF bounds;
    for (std::size_t i = start + 1; i < m_list.items.size(); ++i) {
        const DisplayItem &it = m_list.items[i];
        if (it.kind == DisplayItem::Kind::fillPath || it.kind == DisplayItem::Kind::strokePath || it.kind == DisplayItem::Kind::text ||
            it.kind == DisplayItem::Kind::drawing || it.kind == DisplayItem::Kind::backdrop)
            bounds = bounds.united(it.rect);
        else if (it.kind == DisplayItem::Kind::image)
            bounds = bounds.united(it.transform.isIdentity() ? m_state.transform.mapRect(it.rect) : it.rect);
        else if (it.kind == DisplayItem::Kind::beginShadow || it.kind == DisplayItem::Kind::beginLayer)
            bounds = bounds.united(it.rect);
    }
    return bounds;
}

void RenderContext::drawControl(std::shared_ptr<const DisplayDrawing> drawing, const QRectF &bounds)
{
    DisplayItem &item = append(DisplayItem::Kind::drawing);
    item.drawing = std::move(drawing);
    item.transform = m_state.transform;
    item.rect = m_state.transform.mapRect(bounds);
}

void RenderContext::beginLayer(std::shared_ptr<const LayerEffect> effect)
{
    save();
    m_state.opacity = 1; // the layer is composited at the opacity in force; its content is drawn at full
    m_layerStarts.push_back(m_list.items.size());
    DisplayItem &item = append(DisplayItem::Kind::beginLayer);
    item.effect = std::move(effect);
    item.transform = m_state.transform;
}

void RenderContext::endLayer()
{
    const std::size_t start = m_layerStarts.back();
    m_layerStarts.pop_back();
    DisplayItem &begin = m_list.items[start];
    const double outset = 1 + (begin.effect ? begin.effect->outset() : 0);
    begin.rect = drawnBoundsSince(start).adjusted(-outset, -outset, outset, outset);
    append(DisplayItem::Kind::endLayer);
    restore();
}

void RenderContext::drawStyledText(std::shared_ptr<const QTextLayout> layout, const QPointF &position, const QBrush &brush)
{
    drawText(std::move(layout), position, brush.color());
    if (!m_redacted) // redacted, the text is its placeholder bars, already filled at their own opacity
        m_list.items.back().brush = brush;
}

void RenderContext::drawBackdrop(const QPainterPath &path, double blurRadius, const QColor &tint)
{
    DisplayItem &item = append(DisplayItem::Kind::backdrop);
    item.path = path;
    item.radius = blurRadius;
    item.color = tint;
    item.rect = m_state.transform.mapRect(path.boundingRect());
}

void RenderContext::setHitArea(std::size_t start, const QPainterPath &rootArea)
{
    m_hitAreas.push_back({start, m_list.items.size(), rootArea});
}

QPainterPath RenderContext::hitAreaSince(std::size_t start) const
{
    struct Scope {
        QTransform transform;
        std::optional<QPainterPath> clip;
    };
    Scope scope{m_state.transform, std::nullopt};
    std::vector<Scope> saved;
    QPainterPath area;
    auto add = [&](QPainterPath covered) {
        if (scope.clip)
            covered = covered.intersected(*scope.clip);
        // A union keeps each part's own fill rule (a winding sum of parts drawn in opposite directions
        // would cancel where they overlap).
        area = area.isEmpty() ? covered : area.united(covered);
    };
    auto rectPath = [](const QRectF &r) {
        QPainterPath p;
        p.addRect(r);
        return p;
    };
    int skippedLayers = 0; // inside a mask: what it draws is no content
    for (std::size_t i = start; i < m_list.items.size(); ++i) {
        // The outermost content shape that starts here stands for everything it covers.
        const HitArea *shape = nullptr;
        for (const HitArea &h : m_hitAreas)
            if (h.start == i && (!shape || h.end > shape->end))
                shape = &h;
        if (shape && skippedLayers == 0) {
            add(shape->area);
            // Keep the save/restore balance of the items skipped.
            for (; i < shape->end; ++i) {
                const DisplayItem &it = m_list.items[i];
                if (it.kind == DisplayItem::Kind::save || it.kind == DisplayItem::Kind::beginShadow ||
                    it.kind == DisplayItem::Kind::beginLayer)
                    saved.push_back(scope);
                else if ((it.kind == DisplayItem::Kind::restore || it.kind == DisplayItem::Kind::endShadow ||
                          it.kind == DisplayItem::Kind::endLayer) &&
                         !saved.empty()) {
                    scope = saved.back();
                    saved.pop_back();
                }
            }
            --i;
            continue;
        }
        const DisplayItem &it = m_list.items[i];
        switch (it.kind) {
        case DisplayItem::Kind::save:
        case DisplayItem::Kind::beginShadow: saved.push_back(scope); break;
        case DisplayItem::Kind::beginLayer:
            saved.push_back(scope);
            if (skippedLayers > 0 || (it.effect && it.effect->masksBelow()))
                ++skippedLayers;
            break;
        case DisplayItem::Kind::restore:
        case DisplayItem::Kind::endShadow:
        case DisplayItem::Kind::endLayer:
            if (it.kind == DisplayItem::Kind::endLayer && skippedLayers > 0)
                --skippedLayers;
            if (!saved.empty()) {
                scope = saved.back();
                saved.pop_back();
            }
            break;
        case DisplayItem::Kind::transform: scope.transform = it.transform; break;
        case DisplayItem::Kind::clip: {
            const QPainterPath clip = scope.transform.map(it.path);
            scope.clip = scope.clip ? scope.clip->intersected(clip) : clip;
            break;
        }
        case DisplayItem::Kind::fillPath:
            if (skippedLayers == 0 && it.brush.style() != Qt::NoBrush)
                add(scope.transform.map(it.path));
            break;
        case DisplayItem::Kind::strokePath:
            if (skippedLayers == 0) {
                QPainterPathStroker stroker(it.pen);
                add(scope.transform.map(stroker.createStroke(it.path)));
            }
            break;
        case DisplayItem::Kind::text:
        case DisplayItem::Kind::drawing:
            if (skippedLayers == 0)
                add(rectPath(it.rect));
            break;
        case DisplayItem::Kind::image:
            if (skippedLayers == 0)
                add(it.transform.isIdentity() ? scope.transform.map(rectPath(it.rect)) : rectPath(it.rect));
            break;
        default: break;
        }
    }
    return area;
}

} // namespace sui
