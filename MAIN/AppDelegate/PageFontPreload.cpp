#include "MAIN/AppDelegate/PageFontPreload.h"

#include "Sui/Font.h"
#include "Trestle/FontSubstitution.h"

#include <QTextLayout>

namespace {

void shapeIn(const QFont &font)
{
    QTextLayout layout(QStringLiteral("Page 0123"), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

} // namespace

void preloadPageFonts()
{
    // The fonts the documents name for their text, headings and code.
    const QFont text = trestle::substitutedFont(QStringLiteral("Helvetica"), 13);
    QFont heading = text;
    heading.setBold(true);
    for (const QFont &font : {text, heading, trestle::substitutedFont(QStringLiteral("Menlo"), 12),
                              sui::Font::body.toQFont(), sui::Font::headline.toQFont()})
        shapeIn(font);
}
