#include "Trestle/NamedImages.h"

#include "Trestle/DarkModeState.h"
#include "Trestle/AssetCatalog.h"
#include "Trestle/ImageUtilities.h"

namespace trestle {

namespace {

QIcon accentIcon(const QString &name)
{
    QIcon icon;
    const bool dark = DarkModeState::shared().isDark();
    for (const int side : {16, 24, 32, 48}) {
        const QImage image = AssetCatalog::image(name, QSize(side, side), dark);
        if (image.isNull())
            return {};
        icon.addPixmap(QPixmap::fromImage(accentTinted(image)));
    }
    return icon;
}

} // namespace

QIcon copyButtonFill() { return AssetCatalog::icon(QStringLiteral("copy-button-fill")); }
QIcon playgroundFill() { return AssetCatalog::icon(QStringLiteral("playground-fill")); }
QIcon filterIcon() { return AssetCatalog::icon(QStringLiteral("filter")); }
QIcon filterFill() { return AssetCatalog::icon(QStringLiteral("filter-fill")); }
QIcon filterFillAccent() { return accentIcon(QStringLiteral("filter-fill")); }
QIcon filterAccent() { return accentIcon(QStringLiteral("filter")); }
QIcon bookmarkIndicator() { return AssetCatalog::icon(QStringLiteral("bookmark-indicator")); }
QIcon bookmarkIndicatorFill() { return AssetCatalog::icon(QStringLiteral("bookmark-indicator-fill")); }
QIcon folderIconFill() { return AssetCatalog::icon(QStringLiteral("folder-icon-fill")); }
QIcon folderIcon() { return AssetCatalog::icon(QStringLiteral("folder-icon")); }
QIcon optionAFill() { return AssetCatalog::icon(QStringLiteral("option-a-fill")); }
QIcon optionA() { return AssetCatalog::icon(QStringLiteral("option-a")); }
QIcon optionBFill() { return AssetCatalog::icon(QStringLiteral("option-b-fill")); }
QIcon optionB() { return AssetCatalog::icon(QStringLiteral("option-b")); }

} // namespace trestle
