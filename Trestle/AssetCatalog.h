#pragma once

#include "Trestle/DynamicColor.h"

#include <QIcon>
#include <QImage>
#include <QString>

#include <optional>

namespace trestle {

// Named colours and images of the application, kept in the resource root's Assets folder:
//   Assets/colors.json         {"name": {"light": "#rrggbbaa", "dark": "#rrggbbaa"}, ...}
//   Assets/images/NAME.svg     with an optional NAME-dark.svg for the dark appearance
// System symbol images ("chevron.compact.up") are drawn from the Material Icons font.
class AssetCatalog {
public:
    // The named colour; nothing when the catalogue has no such colour.
    static std::optional<DynamicColor> color(const QString &name);

    // The named image drawn at size (logical pixels, at devicePixelRatio) for the given
    // appearance; a null image when the catalogue has no such image.
    static QImage image(const QString &name, const QSize &size, bool darkAppearance, qreal devicePixelRatio = 1.0);
    // The same as an icon with a pixmap for each common size, each drawn when first shown.
    static QIcon icon(const QString &name, bool darkAppearance);

    // A system symbol in color; a null image for a symbol the table does not know.
    static QImage systemSymbol(const QString &symbolName, const QSize &size, const QColor &color, qreal devicePixelRatio = 1.0);
    // A system symbol as a bundle's symbol image holds it: its glyph `em` points a glyph in a picture as wide as
    // the glyph stands in a line and as high as its ink with the same margin, so that the picture resized fills
    // its frame with the glyph. A null image for a symbol the table does not know.
    static QImage symbolImage(const QString &symbolName, double em, const QColor &color, qreal devicePixelRatio = 1.0);
    // The family of the symbol font, read from its TrueType file: the system's other copies
    // of it (WOFF2) take many milliseconds to decompress on first use.
    static QString symbolFontFamily();
    static QString symbolFontFile();

    // Forgets what was read, after the resource root changed.
    static void reload();
};

} // namespace trestle
