#include "MAIN/AppDelegate/FontDatabasePreload.h"

#include <QFontDatabase>
#include <QThreadPool>

void preloadFontDatabase()
{
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
}
