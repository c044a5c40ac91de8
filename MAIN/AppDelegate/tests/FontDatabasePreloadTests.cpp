#include "MAIN/AppDelegate/FontDatabasePreload.h"
#include "Trestle/AssetCatalog.h"

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <cstdlib>

namespace quillmark {

namespace {

// Once the preload has run, the GUI thread asking for the symbol font keeps the faces it has opened: the font was
// registered on the pool thread, and registering a font empties the registering thread's faces. Run in a process
// of its own, as the symbol font is registered once per process; the exit code tells whether the face was kept.
TEST(FontDatabasePreload, RegistersTheSymbolFontOffTheGuiThread)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            FontDatabasePreload::start();
            QThreadPool::globalInstance()->waitForDone();
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(13);
            const QRawFont opened = QRawFont::fromFont(font);
            trestle::AssetCatalog::symbolFontFamily();
            std::exit(QRawFont::fromFont(font) == opened ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// With fontconfig's configuration read before the application object, the fill waits for that read and then
// ends; without it (the test above), it does not wait for a read that never started.
TEST(FontDatabasePreload, FillsTheDatabaseOnceTheConfigurationIsRead)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            FontDatabasePreload::readConfiguration();
            FontDatabasePreload::start();
            QThreadPool::globalInstance()->waitForDone();
            std::exit(QFontDatabase::families().isEmpty() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace

} // namespace quillmark
