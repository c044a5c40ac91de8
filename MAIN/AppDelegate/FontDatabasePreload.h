#pragma once

#include <future>
#include <thread>

// Has other threads fill Qt's font database (fontconfig's configuration and the installed fonts,
// about 30M instructions) while the GUI thread connects to the display and builds the first window.
// Qt guards the database with a mutex, so a GUI thread that needs a font before the fill ends waits
// for it instead of filling it again.
class FontDatabasePreload
{
public:
    // Starts reading fontconfig's configuration and caches, which need no display: made before the
    // application object, whose connection to the display is mostly waiting for the X server's answers.
    FontDatabasePreload();
    // Has a pool thread fill the database once fontconfig is read, and register the symbol font there. Call once
    // the application object is there: the fill asks its platform.
    void fillDatabase() const;

private:
    std::shared_future<void> m_fontconfigRead;
    std::jthread m_reader;
};
