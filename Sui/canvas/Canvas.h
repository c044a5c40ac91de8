#pragma once

#include "Sui/effects/BlendMode.h"
#include "Sui/colors/ColorValue.h"
#include "Sui/environment/Environment.h"
#include "Sui/layout/Geometry.h"
#include "Sui/images/Image.h"
#include "Sui/shapes/Path.h"
#include "Sui/text/Text.h"
#include "Sui/views/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace sui {

class RenderContext;
class CGContext;

// Gradient options of a graphics context's shadings (bits, as SwiftUI's raw values).
struct GradientOptions {
    unsigned bits = 0;
    static constexpr unsigned repeat = 1, mirror = 2, linearColor = 4;
};

// What a graphics context fills and strokes with: a colour, a shape style, or a gradient in the
// context's coordinates.
class Shading {
public:
    static Shading color(const ColorValue &color);
    static Shading style(const ShapeStyle &style);
    static Shading foreground();
    static Shading linearGradient(const Gradient &gradient, const Point &startPoint, const Point &endPoint, GradientOptions options = {});
    static Shading radialGradient(const Gradient &gradient, const Point &center, double startRadius, double endRadius,
                                  GradientOptions options = {});
    static Shading conicGradient(const Gradient &gradient, const Point &center, Angle angle = {}, GradientOptions options = {});

    struct Data;
    const std::shared_ptr<const Data> &data() const { return m_data; }

private:
    std::shared_ptr<const Data> m_data;
};

// Options of the blur and shadow filters (bits, as SwiftUI's raw values).
struct BlurFilterOptions {
    unsigned bits = 0;
    static constexpr unsigned opaque = 1, dithersResult = 2;
};
struct ShadowFilterOptions {
    unsigned bits = 0;
    static constexpr unsigned shadowAbove = 1, shadowOnly = 2, invertsAlpha = 4, disablesGroup = 8;
};

// Filters a graphics context adds to what it draws afterwards (addFilter).
class GraphicsFilter {
public:
    static GraphicsFilter blur(double radius, BlurFilterOptions options = {});
    static GraphicsFilter shadow(const ColorValue &color, double radius, double x = 0, double y = 0,
                                 BlendMode blendMode = BlendMode::normal, ShadowFilterOptions options = {});
    static GraphicsFilter brightness(double amount);
    static GraphicsFilter contrast(double amount);
    static GraphicsFilter colorInvert(double amount = 1);
    static GraphicsFilter colorMultiply(const ColorValue &color);
    static GraphicsFilter grayscale(double amount);
    static GraphicsFilter hueRotation(Angle angle);
    static GraphicsFilter saturation(double amount);
    static GraphicsFilter luminanceToAlpha();

    struct Data;
    const std::shared_ptr<const Data> &data() const { return m_data; }

private:
    std::shared_ptr<const Data> m_data;
};

// Clip options of a graphics context.
struct ClipOptions {
    unsigned bits = 0;
    static constexpr unsigned inverse = 1;
};

// An image, a text or a symbol resolved in a context's environment: its size is known, and it can be drawn
// many times (with a shading of its own: the picture's opacity filled with the shading).
struct ResolvedImage {
    QImage image;
    Size size;
    std::optional<Shading> shading;
    double baselineOffset = 0;
};
struct ResolvedText {
    Text text;
    std::optional<Shading> shading;
    // The size of the text laid out in `size` (unbounded where infinite).
    Size measure(const Size &size) const;
    std::shared_ptr<const void> layout; // the text's lines, made by resolve
};
struct ResolvedSymbol {
    Node *node = nullptr;
    Size size;
};

// The drawing surface of a Canvas (and of Image(size:renderer:)). A value: copies share the surface but
// carry their own opacity, blend mode, transform, clips and filters, which apply to what they draw later.
class GraphicsContext {
public:
    double opacity = 1;
    BlendMode blendMode = BlendMode::normal;
    AffineTransform transform;

    const EnvironmentValues &environment() const;
    // The clips in force, as one rectangle in the context's coordinates (infinite when nothing clips).
    Rect clipBoundingRect() const;

    void translateBy(double x, double y);
    void scaleBy(double x, double y);
    void rotate(Angle angle);
    void concatenate(const AffineTransform &matrix);

    void fill(const Path &path, const Shading &shading, const FillStyle &style = {});
    void stroke(const Path &path, const Shading &shading, double lineWidth = 1);
    void stroke(const Path &path, const Shading &shading, const StrokeStyle &style);

    void clip(const Path &path, const FillStyle &style = {}, ClipOptions options = {});
    // What the content draws, at `opacity`, becomes a mask of what this context draws afterwards.
    void clipToLayer(double opacity, ClipOptions options, const std::function<void(GraphicsContext &)> &content);
    void addFilter(const GraphicsFilter &filter);
    // The content drawn in a layer of its own (with its own filters), composited as one picture.
    void drawLayer(const std::function<void(GraphicsContext &)> &content);

    ResolvedImage resolve(const Image &image) const;
    ResolvedText resolve(const Text &text) const;
    // A view given to the canvas as a symbol, by its tag; none when no symbol has the tag.
    std::optional<ResolvedSymbol> resolveSymbol(const TagValue &id) const;
    template <typename T>
    std::optional<ResolvedSymbol> resolveSymbol(const T &id) const
    {
        return resolveSymbol(TagValue::of(id));
    }

    void draw(const ResolvedImage &image, const Rect &rect);
    void draw(const ResolvedImage &image, const Point &point, UnitPoint anchor = UnitPoint::center);
    void draw(const Image &image, const Rect &rect);
    void draw(const Image &image, const Point &point, UnitPoint anchor = UnitPoint::center);
    void draw(const ResolvedText &text, const Point &point, UnitPoint anchor = UnitPoint::center);
    void draw(const Text &text, const Point &point, UnitPoint anchor = UnitPoint::center);
    void draw(const ResolvedSymbol &symbol, const Point &point, UnitPoint anchor = UnitPoint::center);

    // Draws with a painter that works as a Core Graphics context does, in this context's coordinates.
    void withCGContext(const std::function<void(CGContext &)> &content);

    struct Surface;
    explicit GraphicsContext(std::shared_ptr<Surface> surface);
    ~GraphicsContext();
    GraphicsContext(const GraphicsContext &other);
    GraphicsContext &operator=(const GraphicsContext &other);

private:
    std::shared_ptr<Surface> m_surface;
    struct Scope;
    std::shared_ptr<Scope> m_scope; // the clips and filters of this copy
};

// Core Graphics' drawing modes and a painter with Core Graphics' state and calls (CGContext*).
enum class CGPathDrawingMode { fill, eoFill, stroke, fillStroke, eoFillStroke };
class CGContext {
public:
    void addPath(const Path &path);
    void addEllipse(const Rect &rect);
    void addRect(const Rect &rect);
    void setStrokeColor(const ColorValue &color);
    void setFillColor(const ColorValue &color);
    void setLineWidth(double width);
    void setLineDash(double phase, const std::vector<double> &lengths);
    void drawPath(CGPathDrawingMode mode);
    void fillPath();
    void strokePath();

    explicit CGContext(GraphicsContext &context) : m_context(context) {}

private:
    GraphicsContext &m_context;
    Path m_path;
    ColorValue m_stroke = ColorValue(0, 0, 0, 1);
    ColorValue m_fill = ColorValue(0, 0, 0, 1);
    StrokeStyle m_strokeStyle;
};

enum class ColorRenderingMode { nonLinear, linear, extendedLinear };

struct CanvasOptions {
    bool opaque = false;
    ColorRenderingMode colorMode = ColorRenderingMode::nonLinear;
    bool rendersAsynchronously = false;
};

using CanvasRenderer = std::function<void(GraphicsContext &, const Size &)>;

// A view that draws with a graphics context. It takes the size it is offered (10 points where none is
// offered, as shapes do); the renderer runs whenever it is drawn. `symbols` are views, each with a `.tag`,
// that the renderer resolves and draws; they live (with their state and animations) as the canvas's
// children.
View Canvas(const CanvasOptions &options, CanvasRenderer renderer, const ViewList &symbols = {});
inline View Canvas(CanvasRenderer renderer, const ViewList &symbols = {}) { return Canvas(CanvasOptions{}, std::move(renderer), symbols); }

// Image(size:label:opaque:colorMode:renderer:): a picture of `size` drawn once by the renderer.
Image renderedImage(const Size &size, bool opaque, ColorRenderingMode colorMode, const std::function<void(GraphicsContext &)> &renderer);

} // namespace sui
