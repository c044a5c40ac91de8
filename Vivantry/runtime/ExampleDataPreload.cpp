#include "Vivantry/runtime/ExampleDataPreload.h"

#include "Vivantry/runtime/EuropeanTimeZones.h"
#include "Vivantry/runtime/ExampleResources.h"
#include "Vivantry/runtime/InstalledFontFamilies.h"

#include "Sui/platform/SharedBaseMap.h"

#include <QDateTime>
#include <QImageReader>
#include <QThreadPool>
#include <QTimeZone>

namespace vivantry {

void preloadExampleData()
{
    QThreadPool::globalInstance()->start([] {
        installedFontFamilies();
        QTimeZone::systemTimeZone().displayName(QTimeZone::StandardTime, QTimeZone::LongName);
        const QDateTime now = QDateTime::currentDateTime();
        for (const QString &identifier : europeanTimeZoneIdentifiers())
            timeZoneAbbreviation(QTimeZone(identifier.toUtf8()), now);
        QImageReader::supportedImageFormats();
    });
    sui::platform::SharedBaseMap::forPath(exampleBaseMapPath()).startReading();
}

} // namespace vivantry
