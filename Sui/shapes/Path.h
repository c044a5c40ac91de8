#pragma once

#include "Sui/colors/ColorValue.h"
#include "Sui/layout/Geometry.h"

#include <QPainterPath>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace sui {

class View;

enum class RoundedCornerStyle { circular, continuous };
enum class LineCap { butt, round, square };
enum class LineJoin { miter, round, bevel };

// StrokeStyle with SwiftUI's defaults: width 1, butt caps, miter joins, miter limit 10, no dashes.
struct StrokeStyle {
    double lineWidth = 1;
    LineCap lineCap = LineCap::butt;
    LineJoin lineJoin = LineJoin::miter;
    double miterLimit = 10;
    std::vector<double> dash = {};
    double dashPhase = 0;
    bool operator==(const StrokeStyle &) const = default;
};

struct FillStyle {
    bool eoFill = false;
    bool antialiased = true;
    bool operator==(const FillStyle &) const = default;
};

// A path in a view's coordinates, with Core Graphics' arithmetic as SwiftUI draws it: y grows downwards,
// angles grow clockwise on screen, and `clockwise: true` means decreasing angles. It keeps its elements as
// they were added (quadratic curves stay quadratic), so forEach and description report them as given.
class Path {
public:
    struct Element {
        enum class Kind { move, line, quadCurve, curve, closeSubpath };
        Kind kind;
        Point to{}; // end point (move, line, curves)
        Point control1{}; // quadCurve: its control; curve: first control
        Point control2{}; // curve: second control
        bool operator==(const Element &) const = default;
    };

    Path() = default;
    explicit Path(const QPainterPath &path);
    explicit Path(const Rect &rect);
    // Path { path in ... }
    explicit Path(const std::function<void(Path &)> &build);
    static Path ellipseIn(const Rect &rect);
    static Path roundedRect(const Rect &rect, double cornerRadius, RoundedCornerStyle style = RoundedCornerStyle::circular);
    static Path roundedRect(const Rect &rect, const Size &cornerSize, RoundedCornerStyle style = RoundedCornerStyle::circular);
    // Path(_ string:): the text form `description` gives; nothing when it does not parse.
    static std::optional<Path> parse(const QString &text);

    void move(const Point &to, const AffineTransform &transform = {});
    void addLine(const Point &to, const AffineTransform &transform = {});
    void addLines(const std::vector<Point> &points, const AffineTransform &transform = {});
    void addQuadCurve(const Point &to, const Point &control, const AffineTransform &transform = {});
    void addCurve(const Point &to, const Point &control1, const Point &control2, const AffineTransform &transform = {});
    void addRect(const Rect &rect, const AffineTransform &transform = {});
    void addRects(const std::vector<Rect> &rects, const AffineTransform &transform = {});
    void addRoundedRect(const Rect &rect, const Size &cornerSize, RoundedCornerStyle style = RoundedCornerStyle::circular,
                        const AffineTransform &transform = {});
    void addEllipse(const Rect &rect, const AffineTransform &transform = {});
    void addArc(const Point &center, double radius, Angle startAngle, Angle endAngle, bool clockwise,
                const AffineTransform &transform = {});
    // addArc(tangent1End:tangent2End:radius:): a line from the current point towards tangent1End, then the arc of
    // `radius` that touches both lines (current point to tangent1End, tangent1End to tangent2End).
    void addArc(const Point &tangent1End, const Point &tangent2End, double radius, const AffineTransform &transform = {});
    void addRelativeArc(const Point &center, double radius, Angle startAngle, Angle delta, const AffineTransform &transform = {});
    void addPath(const Path &path, const AffineTransform &transform = {});
    void closeSubpath();

    Rect boundingRect() const;
    std::optional<Point> currentPoint() const;
    bool isEmpty() const { return m_elements.empty(); }
    bool contains(const Point &point, bool eoFill = false) const;
    void forEach(const std::function<void(const Element &)> &body) const;
    const std::vector<Element> &elements() const { return m_elements; }
    QString description() const;
    Path strokedPath(const StrokeStyle &style) const;
    Path trimmedPath(double from, double to) const;
    Path offsetBy(double dx, double dy) const { return applying(QTransform::fromTranslate(dx, dy)); }
    Path applying(const AffineTransform &transform) const;
    // The Core Graphics path (a QPainterPath here).
    const QPainterPath &qpath() const { return m_path; }
    QPainterPath cgPath() const { return m_path; }
    bool operator==(const Path &other) const { return m_elements == other.m_elements; }

    // A Path is a Shape that draws itself where it is (Sui/views/shapes/Shape.cpp).
    View fill(const ShapeStyle &style = ShapeStyle::foreground(), const FillStyle &fillStyle = {}) const;
    View stroke(const ShapeStyle &style = ShapeStyle::foreground(), double lineWidth = 1) const;
    View stroke(const ShapeStyle &style, const StrokeStyle &strokeStyle) const;

private:
    void append(const Element &element);
    void arcSegments(const Point &center, double radius, double start, double sweep, const AffineTransform &transform);

    std::vector<Element> m_elements;
    QPainterPath m_path;
    Point m_subpathStart{};
};

// The outline of `path` stroked with `style`, as Qt's path stroker makes it.
QPainterPath strokeOutline(const QPainterPath &path, const StrokeStyle &style);
Qt::PenCapStyle qtCapStyle(LineCap cap);
Qt::PenJoinStyle qtJoinStyle(LineJoin join);
// SwiftUI measures dashes in points, Qt in line widths (and wants pairs).
QVector<qreal> qtDashPattern(const StrokeStyle &style);

} // namespace sui
