// A sheet of every system symbol the examples draw, in the light and the dark appearance, compared with the
// reference pictures in fixtures/symbols: the sheet a reviewer looks at beside SF Symbols. After a deliberate
// change of a symbol, run
//   SUI_UPDATE_SYMBOL_SHEET=1 build/bin/SuiTests --gtest_filter='SymbolSheet*'
// look at the pictures and commit them.
#include "Sui/hosting/HostingView.h"
#include "Sui/colors/ShapeStyles.h"
#include "Sui/Sui.h"
#include "Sui/tests/ReferencePictures.h"

#include <gtest/gtest.h>

using namespace sui;

namespace {

// Row by row, as the sheet shows them.
const char *const sheetNames[] = {
    "tray",
    "tray.fill",
    "paperplane",
    "paperplane.fill",
    "xmark.bin",
    "xmark.bin.fill",
    "folder",
    "folder.fill",
    "person",
    "person.fill",
    "person.2.fill",
    "person.3.fill",
    "envelope",
    "envelope.fill",
    "heart",
    "heart.fill",
    "heart.circle",
    "heart.circle.fill",
    "heart.slash.circle",
    "heart.slash.circle.fill",
    "flag",
    "flag.fill",
    "flag.circle",
    "flag.slash.circle.fill",
    "bookmark",
    "bookmark.fill",
    "bookmark.circle",
    "bookmark.slash.circle.fill",
    "trash",
    "trash.fill",
    "xmark",
    "checkmark",
    "plus",
    "minus",
    "ellipsis",
    "ellipsis.circle.fill",
    "info.circle.fill",
    "arrow.right",
    "arrow.uturn.backward.square.fill",
    "arrow.uturn.forward.square.fill",
    "chevron.compact.up",
    "chevron.compact.down",
    "square",
    "square.and.pencil",
    "square.and.pencil.circle.fill",
    "pencil",
    "scissors",
    "scissors.circle",
    "scissors.circle.fill",
    "paintpalette",
    "paintpalette.fill",
    "magazine.fill",
    "calendar",
    "doc",
    "hourglass",
    "thermometer",
    "globe",
    "gear",
    "power",
    "bed.double.fill",
    "star",
    "star.fill",
    "star.circle.fill",
    "sun.max.fill",
    "moon",
    "moon.fill",
    "moon.circle.fill",
    "cloud.fill",
    "bolt.fill",
    "snowflake",
    "snowflake.circle.fill",
    "drop",
    "drop.circle.fill",
    "flame",
    "flame.fill",
    "eye",
    "eye.circle.fill",
    "touchid",
    "battery.100.bolt",
    "1.square.fill",
    "a.circle.fill",
    "q.circle.fill",
    "suit.heart",
    "suit.heart.fill",
    "suit.club",
    "suit.club.fill",
    "suit.spade",
    "suit.spade.fill",
    "suit.diamond",
    "suit.diamond.fill",
};

constexpr int columns = 12;
// The symbols after the names, in the rendering modes that colour their layers apart.
constexpr std::size_t layeredSymbols = 6;
constexpr double cell = 32;

View symbol(const char *name)
{
    return Image::systemName(QString::fromUtf8(name)).font(Font::system(20)).frame({.width = cell, .height = cell});
}

View sheet()
{
    std::vector<View> rows;
    std::vector<View> row;
    for (const char *name : sheetNames) {
        row.push_back(symbol(name));
        if (row.size() == columns)
            rows.push_back(HStack({.spacing = 0}, std::exchange(row, {})));
    }
    // The layers that hierarchical and palette modes colour apart.
    row.push_back(symbol("person.2.fill").symbolRenderingMode(SymbolRenderingMode::hierarchical));
    row.push_back(symbol("person.3.fill").symbolRenderingMode(SymbolRenderingMode::hierarchical));
    row.push_back(symbol("star.circle.fill").symbolRenderingMode(SymbolRenderingMode::hierarchical));
    row.push_back(symbol("person.2.fill").symbolRenderingMode(SymbolRenderingMode::palette).foregroundStyle(Color::blue, Color::orange));
    row.push_back(symbol("touchid").symbolRenderingMode(SymbolRenderingMode::palette).foregroundStyle(Color::blue, Color::orange));
    row.push_back(symbol("battery.100.bolt").symbolRenderingMode(SymbolRenderingMode::multicolor));
    rows.push_back(HStack({.spacing = 0}, row));
    return VStack({.alignment = HorizontalAlignment::leading, .spacing = 0}, rows);
}

} // namespace

TEST(SymbolSheet, EverySymbolTheExamplesDrawLooksAsItsReferenceInBothAppearances)
{
    const bool update = qEnvironmentVariableIsSet("SUI_UPDATE_SYMBOL_SHEET");
    const std::size_t rows = (std::size(sheetNames) + layeredSymbols + columns - 1) / columns;
    const Size size(columns * cell + 8, double(rows) * cell + 8);
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const View view = sheet()
                              .padding(4)
                              .frame({.maxWidth = infinity, .maxHeight = infinity, .alignment = Alignment::topLeading})
                              .background(ShapeStyle::background());
        const QImage picture = renderView(view.environment(env::colorScheme, scheme), size, 0, nullptr, 2);
        suitest::expectLooksAsReference(picture, QStringLiteral("symbols"), scheme == ColorScheme::dark ? "sheet-dark" : "sheet-light",
                                        update);
    }
}
