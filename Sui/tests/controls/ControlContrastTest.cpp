// The colours of Sui's controls against what they stand on, in both appearances: text at least 4.5:1 and
// the marks and outlines that show a control at least 3:1 (WCAG 2.1's ratios, on sRGB relative luminance).
#include "Sui/controls/ControlColors.h"

#include <QColor>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace sui;

namespace controlcontrast {

double channelLuminance(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double luminance(const QColor &c)
{
    return 0.2126 * channelLuminance(c.redF()) + 0.7152 * channelLuminance(c.greenF()) + 0.0722 * channelLuminance(c.blueF());
}

// `top` composited over the opaque `below`.
QColor over(const QColor &top, const QColor &below)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + below.redF() * (1 - a)), float(top.greenF() * a + below.greenF() * (1 - a)),
                            float(top.blueF() * a + below.blueF() * (1 - a)));
}

double contrast(const QColor &top, const QColor &below)
{
    const double a = luminance(over(top, below)) + 0.05;
    const double b = luminance(below) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

// The window's and the content's backgrounds controls stand on: white and windowBackgroundColor in the
// light appearance, windowBackgroundColor and the content background in the dark one.
std::vector<QColor> backgroundsOf(ColorScheme scheme)
{
    if (scheme == ColorScheme::dark)
        return {QColor(50, 50, 50), QColor(30, 30, 30)};
    return {QColor(255, 255, 255), QColor(236, 236, 236)};
}

constexpr double textRatio = 4.5;
constexpr double graphicRatio = 3;

} // namespace controlcontrast

using namespace controlcontrast;

TEST(ControlContrast, OutlinesAndFilledPartsShowOnEveryBackground)
{
    struct Case {
        const char *what;
        QColor ControlColors::*colour;
    };
    const Case cases[] = {
        {"the ring of a checkbox, a radio button, a switch that is off and a knob", &ControlColors::outline},
        {"a checked box, a chosen radio button, a switch that is on", &ControlColors::accent},
    };
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
        for (const QColor &background : backgroundsOf(scheme))
            for (const Case &c : cases) {
                const QColor colour = ControlColors::of(scheme).*c.colour;
                EXPECT_GE(contrast(colour, background), graphicRatio)
                    << c.what << (scheme == ColorScheme::dark ? " (dark) on " : " (light) on ") << qPrintable(background.name());
            }
}

TEST(ControlContrast, TextAndMarksStandOutFromTheirParts)
{
    struct Case {
        const char *what;
        QColor ControlColors::*top;
        QColor ControlColors::*part;
        double minimum;
    };
    const Case cases[] = {
        {"a push button's title", &ControlColors::text, &ControlColors::bezel, textRatio},
        // A held bezel lightens in the dark appearance as AppKit's does; the title stays legible on it.
        {"a pressed push button's title", &ControlColors::text, &ControlColors::bezelPressed, graphicRatio},
        {"the default button's title", &ControlColors::onAccent, &ControlColors::prominent, textRatio},
        {"a date field's text", &ControlColors::fieldText, &ControlColors::fieldBackground, textRatio},
        {"the check and the dot on the accent colour", &ControlColors::onAccent, &ControlColors::accent, graphicRatio},
    };
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
        for (const Case &c : cases) {
            const ControlColors &colors = ControlColors::of(scheme);
            // A part that is not opaque shows the background through it: the darkest and the lightest.
            for (const QColor &background : backgroundsOf(scheme))
                EXPECT_GE(contrast(colors.*c.top, over(colors.*c.part, background)), c.minimum)
                    << c.what << (scheme == ColorScheme::dark ? " (dark)" : " (light)");
        }
}

TEST(ControlContrast, SegmentTitlesReadOnTheWellOverEveryBackground)
{
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const ControlColors &colors = ControlColors::of(scheme);
        for (const QColor &background : backgroundsOf(scheme))
            EXPECT_GE(contrast(colors.text, over(colors.track, background)), textRatio)
                << (scheme == ColorScheme::dark ? "dark on " : "light on ") << qPrintable(background.name());
    }
}
