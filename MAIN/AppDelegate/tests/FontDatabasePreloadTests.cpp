#include "MAIN/AppDelegate/FontDatabasePreload.h"
#include "Trestle/AssetCatalog.h"

#include <QFont>
#include <QRawFont>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

enum PreloadOutcome { symbolFontReady = 0, guiThreadFacesReopened = 1, symbolsDrawnFromAnotherCopy = 2 };

// Once the preload has run, the GUI thread asking for the symbol font keeps the faces it has opened (registering
// a font empties the registering thread's faces), and the family is drawn from the TrueType file (the system's
// WOFF2 copy of it has another glyph table, rebuilt as it is decompressed). Run in a process of its own, as the
// symbol font is registered once per process; the exit code tells which failed.
TEST(FontDatabasePreload, RegistersTheSymbolFontOffTheGuiThreadAfterTheSystemsCopies)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const FontDatabasePreload fonts;
            fonts.fillDatabase();
            QThreadPool::globalInstance()->waitForDone();
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(13);
            const QRawFont opened = QRawFont::fromFont(font);
            QFont symbols(trestle::AssetCatalog::symbolFontFamily());
            symbols.setPixelSize(13);
            const QByteArray drawnGlyphs = QRawFont::fromFont(symbols).fontTable("glyf");
            const QByteArray fileGlyphs = QRawFont(trestle::AssetCatalog::symbolFontFile(), 13).fontTable("glyf");
            if (!(QRawFont::fromFont(font) == opened))
                std::exit(guiThreadFacesReopened);
            std::exit(drawnGlyphs == fileGlyphs ? symbolFontReady : symbolsDrawnFromAnotherCopy);
        },
        ::testing::ExitedWithCode(symbolFontReady), "");
}

} // namespace
