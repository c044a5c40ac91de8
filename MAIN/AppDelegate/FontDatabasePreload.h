#pragma once

namespace quillmark {

// Has a pool thread fill Qt's font database (fontconfig's configuration and the installed fonts,
// about 40M instructions) while the GUI thread builds the first window. Qt guards the database
// with a mutex, so a GUI thread that needs a font before the fill ends waits for it instead of
// filling it again.
class FontDatabasePreload {
public:
    // Before the application object: fontconfig reads its configuration and its font cache, two
    // thirds of the fill, on a thread of its own while the application object is made, which
    // mostly waits for the display and the bus. Needs nothing of Qt.
    static void readConfiguration();
    // Call once the application object is there: the fill asks its platform, and a thread started
    // before it could outlive an application that ends at once (a second start handing over).
    // The fill begins once the configuration read, if one was started, has ended: fontconfig
    // would otherwise read it a second time.
    static void start();
};

} // namespace quillmark
