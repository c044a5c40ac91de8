#include "MAIN/AppDelegate/FontDatabasePreload.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QThreadPool>

void preloadFontDatabase()
{
    QThreadPool::globalInstance()->start([] {
        QFontDatabase::families();
        // Loading the application font works out the families that stand in for its missing
        // characters (a fontconfig sort), which the database keeps for every thread; the font
        // itself is loaded again by each thread that draws with it.
        QFontMetricsF(QFont()).height();
    });
}
