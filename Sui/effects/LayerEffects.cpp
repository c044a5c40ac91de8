// Modifiers that draw their content in a layer of its own: compositingGroup, the colour effects and blur.
#include "Sui/effects/LayerEffects.h"

#include "Sui/render/RenderContext.h"
#include "Sui/graph/ViewImpl.h"
#include "Sui/layout/LayoutSupport.h"
#include "Sui/render/ColorMatrix.h"
#include "Sui/render/GaussianBlur.h"
#include "Sui/effects/ImageEffects.h"
#include "Sui/render/LayerImages.h"

#include <QImage>
#include <QPainter>

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace sui {

namespace {

// A colour effect: every pixel of the layer goes through a colour matrix.
class ColorMatrixEffect final : public LayerEffect {
public:
    explicit ColorMatrixEffect(const ColorMatrix &matrix) : m_matrix(matrix) {}
    void apply(QImage &image) const override { m_matrix.apply(image); }
    std::size_t signature() const override { return m_matrix.signature(); }

private:
    ColorMatrix m_matrix;
};

// blur: a Gaussian blur whose standard deviation is the radius (in the layer's points). A transparent blur
// spreads past the content by three deviations; an opaque one stays inside the view's bounds (the modifier
// clips it there) and keeps it opaque: transparent pixels next to the edges add nothing to the mix. A wide
// blur runs on a reduced copy of the layer, drawn back up smoothly.
class BlurEffect final : public LayerEffect {
public:
    BlurEffect(double sigma, bool opaque) : m_sigma(sigma), m_opaque(opaque) {}
    void apply(QImage &image) const override
    {
        if (m_sigma <= 0)
            return;
        const double ratio = image.devicePixelRatio();
        const QSize pixels = image.size();
        const int k = blurReduction(m_sigma * ratio);
        if (k > 1)
            image = blockMeans(image, image.rect(), k);
        gaussianBlur(image, m_sigma * ratio / k);
        if (m_opaque)
            makeOpaque(image);
        if (k > 1)
            image = scaledBackUp(image, k, pixels, ratio);
    }
    std::size_t signature() const override { return std::hash<double>{}(m_sigma) ^ (m_opaque ? 0xb1u : 0xb0u); }
    double outset() const override { return m_opaque ? 0 : 3 * m_sigma; }

private:
    // The reduced copy drawn over the layer's `pixels` at its pixel `ratio`.
    static QImage scaledBackUp(const QImage &reduced, int k, const QSize &pixels, double ratio)
    {
        QImage full = transparentLayer(pixels, ratio);
        QPainter painter(&full);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(reduced.size()) * k / ratio), reduced);
        painter.end();
        return full;
    }
    static void makeOpaque(QImage &image)
    {
        const int width = image.width(), height = image.height();
        const __m128i alphas = _mm_set1_epi32(int(0xff000000u));
        const auto makePixelOpaque = [](QRgb &pixel) {
            if (qAlpha(pixel) > 0)
                pixel = qUnpremultiply(pixel) | 0xff000000u;
        };
        for (int y = 0; y < height; ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            int x = 0;
            // Four pixels opaque already stay as they are: most of an opaque blur's pixels.
            for (; x + 4 <= width; x += 4) {
                const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i *>(line + x));
                if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(four, alphas), alphas)) != 0xffff)
                    std::for_each(line + x, line + x + 4, makePixelOpaque);
            }
            std::for_each(line + x, line + width, makePixelOpaque);
        }
    }
    double m_sigma;
    bool m_opaque;
};

class LayerModifier final : public PassThrough<LayerModifier> {
public:
    // `darkEffect`, when given, is the effect in the dark appearance (a colour that changes with it).
    LayerModifier(const ViewBase &content, const char *name, std::shared_ptr<const LayerEffect> effect,
                  std::shared_ptr<const LayerEffect> darkEffect = nullptr)
        : PassThrough(content), m_name(name), m_effect(std::move(effect)), m_darkEffect(std::move(darkEffect))
    {
    }
    const char *name() const override { return m_name; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const LayerModifier &>(other);
        return o.m_name == m_name && signatureOf(o.m_effect) == signatureOf(m_effect) &&
               signatureOf(o.m_darkEffect) == signatureOf(m_darkEffect);
    }
    void render(Node &node, RenderContext &context) const override
    {
        const bool dark = m_darkEffect && node.environment().get(env::colorScheme) == ColorScheme::dark;
        context.beginLayer(dark ? m_darkEffect : m_effect);
        context.renderChildren(node);
        context.endLayer();
    }

private:
    static std::size_t signatureOf(const std::shared_ptr<const LayerEffect> &effect) { return effect ? effect->signature() : 0; }
    const char *m_name;
    std::shared_ptr<const LayerEffect> m_effect;
    std::shared_ptr<const LayerEffect> m_darkEffect;
};

class BlurModifier final : public PassThrough<BlurModifier> {
public:
    BlurModifier(const ViewBase &content, double radius, bool opaque) : PassThrough(content), m_radius(radius), m_opaque(opaque) {}
    const char *name() const override { return "blur"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const BlurModifier &>(other);
        return o.m_radius == m_radius && o.m_opaque == m_opaque;
    }
    struct Inputs {
        double radius;
        template <typename F>
        void fields(F &&f)
        {
            f(radius);
        }
    };
    void animatableData(std::vector<double> &out, const EnvironmentValues &) const override { appendAnimatable(Inputs{m_radius}, out); }
    void render(Node &node, RenderContext &context) const override
    {
        const double radius = std::max(0.0, presentedInputs(node, Inputs{m_radius}).radius);
        // the layer is drawn in the root's coordinates: the deviation scales with the transform in force
        const double scale = std::sqrt(std::abs(context.transform().determinant()));
        if (m_opaque) {
            context.save();
            QPainterPath bounds;
            bounds.addRect(Rect(Point(0, 0), node.presentedFrame().size()));
            context.clip(bounds);
        }
        context.beginLayer(blurEffect(radius * scale, m_opaque));
        context.renderChildren(node);
        context.endLayer();
        if (m_opaque)
            context.restore();
    }

private:
    double m_radius;
    bool m_opaque;
};

} // namespace

std::shared_ptr<const LayerEffect> colorMatrixEffect(const ColorMatrix &matrix) { return std::make_shared<ColorMatrixEffect>(matrix); }

std::shared_ptr<const LayerEffect> blurEffect(double sigma, bool opaque)
{
    return std::make_shared<BlurEffect>(std::isfinite(sigma) ? std::max(0.0, sigma) : 0.0, opaque);
}

ViewBase make::layer(const ViewBase &content, const char *name, std::shared_ptr<const LayerEffect> effect,
                     std::shared_ptr<const LayerEffect> darkEffect)
{
    return ViewBase(std::make_shared<LayerModifier>(content, name, std::move(effect), std::move(darkEffect)));
}

ViewBase make::blur(const ViewBase &content, double radius, bool opaque)
{
    return ViewBase(std::make_shared<BlurModifier>(content, radius, opaque));
}

} // namespace sui
