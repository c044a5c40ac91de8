#include "Sui/colors/ShapeStyles.h"

#include "Sui/colors/ColorSpaces.h"

#include <QBrush>

namespace sui {

namespace {

using colorspace::rgb255;

// The opacity a level gives a style of one's own: the alphas of the label colours' hierarchy.
double levelOpacity(int level)
{
    static const double opacities[] = {1.0, 0.5, 0.26, 0.1};
    return opacities[level];
}

// windowBackgroundColor, separatorColor, selectedContentBackgroundColor and placeholderTextColor of macOS.
const ColorValue windowBackground(rgb255(236, 236, 236), rgb255(50, 50, 50));
const ColorValue separatorColor(rgb255(0, 0, 0, 0.1), rgb255(255, 255, 255, 0.1));
const ColorValue selectionColor(rgb255(0, 99, 225), rgb255(0, 88, 208));
const ColorValue placeholderColor(rgb255(0, 0, 0, 0.25), rgb255(255, 255, 255, 0.25));

ShapeStyle levelOf(int level, const EnvironmentValues &environment)
{
    const std::vector<ShapeStyle> &styles = environment.get(env::foregroundStyles);
    if (!styles.empty()) {
        if (std::size_t(level) < styles.size())
            return styles[std::size_t(level)];
        const int last = int(styles.size()) - 1;
        return styles.back().opacity(levelOpacity(level) / levelOpacity(last));
    }
    if (const auto &style = environment.get(env::foregroundStyle))
        return style->opacity(levelOpacity(level));
    return ShapeStyle(labelColor(level));
}

// The style a role stands for, without the role's own opacity and effects.
ShapeStyle content(const ShapeStyle &style, const EnvironmentValues &environment)
{
    switch (style.kind()) {
    case ShapeStyle::Kind::foreground:
        if (const auto &current = environment.get(env::foregroundStyle))
            return current->isSemantic() ? ShapeStyle(labelColor(0)) : *current;
        return ShapeStyle(labelColor(0));
    case ShapeStyle::Kind::hierarchical: return levelOf(style.level(), environment);
    case ShapeStyle::Kind::background:
        if (const auto &current = environment.get(env::backgroundStyle))
            return current->isSemantic() ? ShapeStyle(windowBackground) : *current;
        return ShapeStyle(windowBackground);
    case ShapeStyle::Kind::separator: return ShapeStyle(separatorColor);
    case ShapeStyle::Kind::selection: return ShapeStyle(selectionColor);
    case ShapeStyle::Kind::tint:
        if (const auto &current = environment.get(env::tint))
            return current->isSemantic() ? ShapeStyle(controlAccentColor()) : *current;
        return ShapeStyle(controlAccentColor());
    case ShapeStyle::Kind::placeholder: return ShapeStyle(placeholderColor);
    default: return style;
    }
}

} // namespace

const ColorValue &labelColor(int level)
{
    static const ColorValue levels[] = {
        ColorValue(rgb255(0, 0, 0, 0.85), rgb255(255, 255, 255, 0.85)), ColorValue(rgb255(0, 0, 0, 0.5), rgb255(255, 255, 255, 0.55)),
        ColorValue(rgb255(0, 0, 0, 0.26), rgb255(255, 255, 255, 0.25)), ColorValue(rgb255(0, 0, 0, 0.1), rgb255(255, 255, 255, 0.1))};
    return levels[level];
}

const ColorValue &controlAccentColor()
{
    static const ColorValue accent(rgb255(0, 122, 255), rgb255(10, 132, 255));
    return accent;
}

const ShapeStyle HierarchicalShapeStyle::primary = ShapeStyle::hierarchical(0);
const ShapeStyle HierarchicalShapeStyle::secondary = ShapeStyle::hierarchical(1);
const ShapeStyle HierarchicalShapeStyle::tertiary = ShapeStyle::hierarchical(2);
const ShapeStyle HierarchicalShapeStyle::quaternary = ShapeStyle::hierarchical(3);

const ShapeStyle Material::ultraThin = ShapeStyle::material(MaterialKind::ultraThin);
const ShapeStyle Material::thin = ShapeStyle::material(MaterialKind::thin);
const ShapeStyle Material::regular = ShapeStyle::material(MaterialKind::regular);
const ShapeStyle Material::thick = ShapeStyle::material(MaterialKind::thick);
const ShapeStyle Material::ultraThick = ShapeStyle::material(MaterialKind::ultraThick);
const ShapeStyle Material::bar = ShapeStyle::material(MaterialKind::bar);

MaterialAppearance materialAppearance(MaterialKind kind, ColorScheme scheme)
{
    // Thicker materials cover more of what is behind them; see "Materials" in Sui/colors/README.md.
    double cover = 0.6;
    switch (kind) {
    case MaterialKind::ultraThin: cover = 0.35; break;
    case MaterialKind::thin: cover = 0.5; break;
    case MaterialKind::regular: cover = 0.65; break;
    case MaterialKind::thick: cover = 0.78; break;
    case MaterialKind::ultraThick: cover = 0.9; break;
    case MaterialKind::bar: cover = 0.8; break;
    }
    return {10, scheme == ColorScheme::dark ? rgb255(40, 40, 40, cover) : rgb255(246, 246, 246, cover)};
}

ShapeStyle resolvedShapeStyle(const ShapeStyle &style, const EnvironmentValues &environment)
{
    if (!style.isSemantic())
        return style;
    return style.replacingContent(content(style, environment));
}

QBrush shapeStyleBrush(const ShapeStyle &style, const Rect &rect, const EnvironmentValues &environment)
{
    const ColorScheme scheme = environment.get(env::colorScheme);
    const ShapeStyle resolved = resolvedShapeStyle(style, environment);
    if (resolved.kind() == ShapeStyle::Kind::material)
        return QBrush(materialAppearance(resolved.materialKind(), scheme).tint);
    return resolved.brush(rect, scheme, labelColor(0));
}

} // namespace sui
