#pragma once

namespace quillmark {

// Has a pool thread fill Qt's font database (fontconfig's configuration and the installed fonts,
// about 30M instructions) while the GUI thread builds the first window. Qt guards the database
// with a mutex, so a GUI thread that needs a font before the fill ends waits for it instead of
// filling it again.
class FontDatabasePreload {
public:
    // Call once the application object is there: the fill asks its platform, and a thread started
    // before it could outlive an application that ends at once (a second start handing over).
    static void start();
};

} // namespace quillmark
