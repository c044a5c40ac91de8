#include "MAIN/AppDelegate/FontDatabasePreload.h"

#include "Trestle/AssetCatalog.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QThreadPool>

#include <fontconfig/fontconfig.h>

#include <latch>
#include <thread>

namespace quillmark {

namespace {

// Counted down once fontconfig has read its configuration; none while no read was started.
std::latch *&configurationRead()
{
    static std::latch *read = nullptr;
    return read;
}

} // namespace

void FontDatabasePreload::readConfiguration()
{
    if (configurationRead())
        return;
    // Kept to the end of the process, which need not wait for the thread.
    auto *read = new std::latch(1);
    configurationRead() = read;
    std::thread([read] {
        FcInit();
        read->count_down();
    }).detach();
}

void FontDatabasePreload::start()
{
    std::latch *read = configurationRead();
    QThreadPool::globalInstance()->start([read] {
        if (read)
            read->wait();
        // Fontconfig reads its configuration and caches under the database's lock, so a GUI thread that asks
        // meanwhile waits for this read rather than reading them a second time.
        QFontDatabase::families();
        // Loading the application font works out the families that stand in for its missing
        // characters (a fontconfig sort), which the database keeps for every thread; the font
        // itself is loaded again by each thread that draws with it.
        QFontMetricsF(QFont()).height();
        // Registering a font empties the font cache of the thread that registers it: every face that thread has
        // opened, with its glyphs, is opened and drawn again. Registered here, the symbol font leaves the GUI
        // thread's faces alone, which registered it with the first chevron or symbol it drew, mid-paint. Last, as
        // it holds the database for about a millisecond.
        trestle::AssetCatalog::symbolFontFamily();
    });
}

} // namespace quillmark
