#include "Trestle/DynamicColor.h"

#include "Trestle/FragmentFormats.h"
#include "Trestle/StringUtilities.h"

#include <QTextDocument>

#include <optional>

namespace trestle {

void setDynamicForeground(QTextCharFormat &format, const DynamicColor &color, bool darkAppearance)
{
    format.setProperty(DynamicForegroundProperty, QVariant::fromValue(color));
    format.setForeground(color.resolved(darkAppearance));
}

void setDynamicBackground(QTextCharFormat &format, const DynamicColor &color, bool darkAppearance)
{
    format.setProperty(DynamicBackgroundProperty, QVariant::fromValue(color));
    format.setBackground(color.resolved(darkAppearance));
}

namespace {

// A format with its dynamic colours resolved for the appearance; none when it has no dynamic colour.
std::optional<QTextCharFormat> resolvedFormat(const QTextCharFormat &format, bool darkAppearance)
{
    const QVariant foreground = format.property(DynamicForegroundProperty);
    const QVariant background = format.property(DynamicBackgroundProperty);
    if (!foreground.isValid() && !background.isValid())
        return std::nullopt;
    QTextCharFormat update;
    if (foreground.canConvert<DynamicColor>())
        update.setForeground(foreground.value<DynamicColor>().resolved(darkAppearance));
    if (background.canConvert<DynamicColor>())
        update.setBackground(background.value<DynamicColor>().resolved(darkAppearance));
    QTextCharFormat resolved = format;
    resolved.merge(update);
    return resolved;
}

} // namespace

void resolveDynamicColors(QTextDocument &document, bool darkAppearance)
{
    changeFragmentFormats(document, {0, document.characterCount() - 1},
                          [darkAppearance](const QTextCharFormat &format) { return resolvedFormat(format, darkAppearance); });
}

QColor colorFromComponents(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    const auto component = [&](int i) { return float(floatValue(parts[i])); };
    if (parts.size() == 3)
        return QColor::fromRgbF(component(0), component(1), component(2), 1.0f);
    if (parts.size() == 4)
        return QColor::fromRgbF(component(0), component(1), component(2), component(3));
    return QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.5f);
}

bool isBlack(const QColor &color)
{
    const QRgba64 c = color.toRgb().rgba64();
    return c.red() == 0 && c.green() == 0 && c.blue() == 0 && c.alpha() == 65535;
}

bool isWhite(const QColor &color)
{
    const QRgba64 c = color.toRgb().rgba64();
    return c.red() == 65535 && c.green() == 65535 && c.blue() == 65535 && c.alpha() == 65535;
}

} // namespace trestle
