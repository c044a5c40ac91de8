#include "Sui/dates/ClockFace.h"

#include "Sui/canvas/Canvas.h"
#include "Sui/views/colors/Color.h"
#include "Sui/colors/ColorSpaces.h"
#include "Sui/colors/ShapeStyles.h"
#include "Sui/environment/Environment.h"
#include "Sui/layout/LayoutModifiers.h"
#include "Sui/text/Text.h"

#include <QLocale>

#include <cmath>
#include <numbers>

namespace sui {

namespace {

// AppKit's clock (Sui/dates/README.md): a face 122 points across, numerals in the system font of 11.
constexpr double faceSize = 122;
constexpr double numeralFontSize = 11;

using colorspace::rgb255;

// The face's colours: controlBackgroundColor, its rim a separator's grey, the hands labelColor.
const ColorValue faceColor(rgb255(255, 255, 255), rgb255(30, 30, 30));
const ColorValue rimColor(rgb255(0, 0, 0, 0.15), rgb255(255, 255, 255, 0.18));
const ColorValue markColor(rgb255(0, 0, 0, 0.5), rgb255(255, 255, 255, 0.55));

// The point `radius` from the centre in the direction `degrees` clockwise from twelve.
Point onFace(const Point &centre, double radius, double degrees)
{
    const double a = degrees * std::numbers::pi / 180;
    return Point(centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a));
}

Path line(const Point &from, const Point &to)
{
    Path p;
    p.move(from);
    p.addLine(to);
    return p;
}

bool showsDayPeriod(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    return format.contains(QLatin1Char('a')) || format.contains(QLatin1Char('A'));
}

void drawFace(GraphicsContext &context, const Size &size, const QTime &time, const QLocale &locale)
{
    const double radius = std::min(size.width(), size.height()) / 2 - 1;
    const Point centre(size.width() / 2, size.height() / 2);
    const Rect disc(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    context.fill(Path::ellipseIn(disc), Shading::color(faceColor));
    context.stroke(Path::ellipseIn(disc), Shading::color(rimColor), 1);
    const Shading ink = Shading::style(HierarchicalShapeStyle::primary);
    for (int hour = 1; hour <= 12; ++hour) {
        const double degrees = hour * 30.0;
        context.stroke(line(onFace(centre, radius - 3, degrees), onFace(centre, radius - 8, degrees)), Shading::color(markColor),
                       StrokeStyle{.lineWidth = 1.5, .lineCap = LineCap::round});
        context.draw(Text(QString::number(hour)).font(Font::system(numeralFontSize)), onFace(centre, radius - 17, degrees));
    }
    if (showsDayPeriod(locale))
        context.draw(Text(time.hour() < 12 ? locale.amText() : locale.pmText()).font(Font::system(numeralFontSize)),
                     Point(centre.x(), centre.y() + radius * 0.4));
    if (!time.isValid())
        return;
    const StrokeStyle hourHand{.lineWidth = 3, .lineCap = LineCap::round};
    const StrokeStyle minuteHand{.lineWidth = 2, .lineCap = LineCap::round};
    context.stroke(line(centre, onFace(centre, radius * 0.5, clockface::hourHandDegrees(time))), ink, hourHand);
    context.stroke(line(centre, onFace(centre, radius * 0.78, clockface::minuteHandDegrees(time))), ink, minuteHand);
    context.fill(Path::ellipseIn(Rect(centre.x() - 3, centre.y() - 3, 6, 6)), ink);
}

struct ClockFaceBody {
    QTime time;
    Environment<QLocale> locale{env::locale};

    View body() const
    {
        return Canvas(
                   [time = time, locale = locale()](GraphicsContext &context, const Size &size) { drawFace(context, size, time, locale); })
            .frame({.width = faceSize, .height = faceSize});
    }
};

} // namespace

namespace clockface {

double hourHandDegrees(const QTime &time) { return (time.hour() % 12) * 30.0 + time.minute() * 0.5; }
double minuteHandDegrees(const QTime &time) { return time.minute() * 6.0 + time.second() * 0.1; }

} // namespace clockface

View ClockFace(const QTime &time) { return ClockFaceBody{.time = time}; }

} // namespace sui
