#pragma once

#include <QFont>
#include <QString>

namespace trestle {

// A face that documents and examples name by their macOS font ("Menlo-Regular",
// "Helvetica-Bold", "SF Pro Text", ".AppleSystemUIFont"), resolved to an installed font.
struct FontFace {
    QString family;
    QFont::Weight weight = QFont::Normal;
    bool italic = false;
};

// The one table that maps the fonts documents name to Debian's fonts: Menlo and the
// other monospaced faces to DejaVu Sans Mono, Helvetica and Arial to Liberation Sans,
// Times to Liberation Serif, Courier to Liberation Mono, SF Pro Rounded and Arial Rounded
// to Quicksand, SF Pro and the system font names to the desktop's UI font. Weight and
// slant come from the style part of the name ("-BoldItalic", " Semibold"). Unknown
// families pass through unchanged.
FontFace substituteFont(const QString &documentFontName);

// A QFont of the substituted face at pointSize.
QFont substitutedFont(const QString &documentFontName, qreal pointSize);

} // namespace trestle
