#include "Sui/render/LayerCache.h"

#include <QPainterPath>

#include <algorithm>

namespace sui {

namespace {

void mixPath(std::size_t &h, const QPainterPath &path)
{
    mixHash(h, int(path.fillRule()));
    mixHash(h, path.elementCount());
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        mixHash(h, e.x);
        mixHash(h, e.y);
        mixHash(h, int(e.type));
    }
}

// A brush by what it paints: its colour, or its gradient's geometry and stops, or its texture.
void mixBrush(std::size_t &h, const QBrush &brush)
{
    mixHash(h, int(brush.style()));
    mixHash(h, brush.color().rgba());
    mixTransform(h, brush.transform());
    if (const QGradient *g = brush.gradient()) {
        mixHash(h, int(g->type()));
        mixHash(h, int(g->spread()));
        mixHash(h, int(g->coordinateMode()));
        for (const QGradientStop &stop : g->stops()) {
            mixHash(h, stop.first);
            mixHash(h, stop.second.rgba());
        }
        if (g->type() == QGradient::LinearGradient) {
            const auto *l = static_cast<const QLinearGradient *>(g);
            for (double v : {l->start().x(), l->start().y(), l->finalStop().x(), l->finalStop().y()})
                mixHash(h, v);
        } else if (g->type() == QGradient::RadialGradient) {
            const auto *r = static_cast<const QRadialGradient *>(g);
            for (double v : {r->center().x(), r->center().y(), r->focalPoint().x(), r->focalPoint().y(), r->radius(), r->focalRadius()})
                mixHash(h, v);
        } else if (g->type() == QGradient::ConicalGradient) {
            const auto *c = static_cast<const QConicalGradient *>(g);
            for (double v : {c->center().x(), c->center().y(), c->angle()})
                mixHash(h, v);
        }
    }
    if (brush.style() == Qt::TexturePattern)
        mixHash(h, brush.textureImage().cacheKey());
}

// Recently drawn shadow layers; animations redraw the same cards and badges frame after frame.
std::vector<CachedLayer> &layerCache()
{
    static std::vector<CachedLayer> cache;
    return cache;
}

} // namespace

void mixTransform(std::size_t &h, const QTransform &t)
{
    for (double v : {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()})
        mixHash(h, v);
}

std::size_t layerSignature(const std::vector<DisplayItem> &items, std::size_t begin, std::size_t end)
{
    std::size_t h = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const DisplayItem &it = items[i];
        mixHash(h, int(it.kind));
        switch (it.kind) {
        case DisplayItem::Kind::transform:
        case DisplayItem::Kind::beginShadow:
            mixTransform(h, it.transform);
            mixHash(h, it.radius);
            mixHash(h, it.color.rgba());
            mixHash(h, it.shadowOffset.x());
            mixHash(h, it.shadowOffset.y());
            break;
        case DisplayItem::Kind::opacity: mixHash(h, it.opacity); break;
        case DisplayItem::Kind::blendMode: mixHash(h, int(it.blendMode)); break;
        case DisplayItem::Kind::clip:
        case DisplayItem::Kind::fillPath:
            mixPath(h, it.path);
            mixBrush(h, it.brush);
            mixHash(h, it.antialias);
            break;
        case DisplayItem::Kind::strokePath:
            mixPath(h, it.path);
            mixHash(h, it.pen.widthF());
            mixBrush(h, it.pen.brush());
            mixHash(h, int(it.pen.style()));
            break;
        case DisplayItem::Kind::text:
            mixHash(h, quintptr(it.textLayout.get()));
            mixHash(h, it.position.x());
            mixHash(h, it.position.y());
            mixHash(h, it.color.rgba());
            mixBrush(h, it.brush);
            break;
        case DisplayItem::Kind::image:
            mixHash(h, it.image.cacheKey());
            mixHash(h, it.antialias);
            mixHash(h, it.antialiasEdges);
            mixHash(h, it.rect.x());
            mixHash(h, it.rect.y());
            mixHash(h, it.rect.width());
            mixHash(h, it.rect.height());
            break;
        case DisplayItem::Kind::backdrop:
            mixPath(h, it.path);
            mixHash(h, it.radius);
            mixHash(h, it.color.rgba());
            break;
        case DisplayItem::Kind::save:
        case DisplayItem::Kind::restore:
        case DisplayItem::Kind::endShadow:
        case DisplayItem::Kind::endLayer: break;
        case DisplayItem::Kind::drawing:
            mixHash(h, it.drawing->signature());
            mixTransform(h, it.transform);
            break;
        case DisplayItem::Kind::beginLayer: mixHash(h, it.effect ? it.effect->signature() : std::size_t(0)); break;
        }
    }
    return h;
}

const CachedLayer *cachedLayer(std::size_t key, const QRect &deviceRect)
{
    const auto &cache = layerCache();
    const auto kept =
        std::find_if(cache.begin(), cache.end(), [&](const CachedLayer &c) { return c.key == key && c.deviceRect == deviceRect; });
    return kept == cache.end() ? nullptr : &*kept;
}

const CachedLayer &cacheLayer(CachedLayer layer)
{
    constexpr qsizetype byteLimit = qsizetype(64) << 20;
    const auto bytesOf = [](const CachedLayer &c) { return c.content.sizeInBytes() + c.shadow.sizeInBytes(); };
    auto &cache = layerCache();
    cache.push_back(std::move(layer));
    qsizetype bytes = 0;
    for (const CachedLayer &c : cache)
        bytes += bytesOf(c);
    while (cache.size() > 32 || (cache.size() > 1 && bytes > byteLimit)) {
        bytes -= bytesOf(cache.front());
        cache.erase(cache.begin());
    }
    return cache.back();
}

} // namespace sui
