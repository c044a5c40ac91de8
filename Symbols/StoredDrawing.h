#pragma once

#include "Symbols/DrawnSymbol.h"

#include <QByteArrayView>

#include <optional>
#include <span>
#include <string_view>

namespace symbols {

// A symbol drawn by hand as it was drawn when the program was built: the base name, form and line it was drawn
// with, whether it was slashed (its layers made one, see slashed()), and where its two layers lie in
// storedDrawingData() (a QDataStream of the primary path, then the secondary one).
struct StoredDrawing {
    std::u16string_view base;
    bool filled = false;
    double line = 0;
    bool slashed = false;
    qsizetype offset = 0;
    qsizetype size = 0;
};

// The drawings made when the program was built, ordered by base name, form, line and slash, and the data they
// lie in.
// The path operations take tens of milliseconds over the larger symbols: read back they take a few microseconds.
std::span<const StoredDrawing> storedDrawings();
QByteArrayView storedDrawingData();

// The two paths that stored drawing data holds, as QDataStream reads them, read without it where the paths'
// own calls make the same elements (the stored ones are) and with it elsewhere.
DrawnSymbol readStoredDrawing(QByteArrayView data);

// The symbol drawnSymbol() draws, read back from the stored drawings when they hold it.
std::optional<DrawnSymbol> madeDrawnSymbol(QStringView base, bool filled, double line);
// The whole of that symbol slashed, read back from the stored drawings when they hold it: the path operations
// of a slash take milliseconds.
std::optional<QPainterPath> madeSlashedSymbol(QStringView base, bool filled, double line);

} // namespace symbols
