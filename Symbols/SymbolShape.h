#pragma once

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace symbols {

// One layer of a symbol's shape: the rendering modes that colour layers apart (hierarchical, palette)
// draw it at its level of the foreground style, multicolor in its own colour where it has one.
struct SymbolShapeLayer {
    QPainterPath path;
    int level = 0;
    QColor multicolor; // invalid: the colour of its level
    // A shape knocked out of the layer behind it (the heart of heart.circle.fill): one colour shows it as a
    // hole, so only the modes that colour layers apart fill it.
    bool knockedOut = false;
    // When more than 0, only a rim this wide inside the path's edges is drawn: the outline of a filled glyph
    // where the icon font has no outlined form.
    double rim = 0;
    // Of a symbol with a variable value: the band this layer belongs to, counted from 0, which shows when the
    // value passes band / variableBands (none: -1, always shown).
    int variableBand = -1;

    // The layer filled with `brush` on a painter whose units are ems.
    void paint(QPainter &painter, const QBrush &brush) const;
};

// A system symbol as a shape, in ems of its glyph size (a glyph size of 1): the middle of the symbol's
// em box at (0, 0), y down. Its layers never overlap. `width` is how wide the symbol stands in a line: its
// ink and a thin margin each side, as a symbol image is as wide as its glyph.
struct SymbolShape {
    std::vector<SymbolShapeLayer> layers;
    double width = 0;
    // How many bands a variable value lights one by one (0: the value changes nothing of the shape's own).
    int variableBands = 0;

    // Every layer one colour draws, in `brush`.
    void paintMonochrome(QPainter &painter, const QBrush &brush) const;
    // What paintMonochrome fills, as one path in ems: for a symbol drawn among the characters of a text.
    QPainterPath monochromePath() const;
};

// The shape a system-symbol name draws ("heart.slash.circle.fill"): a glyph of the table, or the glyph of
// its base name ("heart") with the variants its suffixes name: filled, slashed, inside a circle, square
// or rectangle, outlined or filled with the glyph knocked out of it. Single letters and numerals
// ("1.square.fill") are the system font's characters. Nothing for a name none of this draws (the name is
// then listed by missingSymbolNames()). GUI thread only; shapes are made once per name.
// `weight` scales the lines of a symbol drawn by hand: 1 at the regular weight, more for heavier text.
std::optional<SymbolShape> symbolShape(QStringView name, double weight = 1);

// The name a symbol draws under variants given apart from it, as a suffix ("heart" and ".slash.circle.fill",
// "person.fill" and ".circle"): the variants of both, in the order names carry them.
QString symbolNameWithVariants(QStringView name, QStringView variants);

// The names made into shapes so far that are drawn from a glyph of the icon font or the text font rather than
// in their own shape (a letter or numeral of the system font is its own shape), sorted.
QStringList symbolNamesFromFontGlyphs();

} // namespace symbols
