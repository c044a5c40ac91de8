#include "Trestle/NamedImages.h"

#include "Trestle/AssetCatalog.h"
#include "Trestle/ImageUtilities.h"

namespace trestle {

namespace {

QIcon accentIcon(const QString &name, bool dark)
{
    QIcon icon;
    for (const int side : {16, 24, 32, 48}) {
        const QImage image = AssetCatalog::image(name, QSize(side, side), dark);
        if (image.isNull())
            return {};
        icon.addPixmap(QPixmap::fromImage(accentTinted(image)));
    }
    return icon;
}

} // namespace

QIcon copyButtonFill(bool dark) { return AssetCatalog::icon(QStringLiteral("copy-button-fill"), dark); }
QIcon playgroundFill(bool dark) { return AssetCatalog::icon(QStringLiteral("playground-fill"), dark); }
QIcon filterIcon(bool dark) { return AssetCatalog::icon(QStringLiteral("filter"), dark); }
QIcon filterFill(bool dark) { return AssetCatalog::icon(QStringLiteral("filter-fill"), dark); }
QIcon filterFillAccent(bool dark) { return accentIcon(QStringLiteral("filter-fill"), dark); }
QIcon filterAccent(bool dark) { return accentIcon(QStringLiteral("filter"), dark); }
QIcon bookmarkIndicator(bool dark) { return AssetCatalog::icon(QStringLiteral("bookmark-indicator"), dark); }
QIcon bookmarkIndicatorFill(bool dark) { return AssetCatalog::icon(QStringLiteral("bookmark-indicator-fill"), dark); }
QIcon folderIconFill(bool dark) { return AssetCatalog::icon(QStringLiteral("folder-icon-fill"), dark); }
QIcon folderIcon(bool dark) { return AssetCatalog::icon(QStringLiteral("folder-icon"), dark); }
QIcon optionAFill(bool dark) { return AssetCatalog::icon(QStringLiteral("option-a-fill"), dark); }
QIcon optionA(bool dark) { return AssetCatalog::icon(QStringLiteral("option-a"), dark); }
QIcon optionBFill(bool dark) { return AssetCatalog::icon(QStringLiteral("option-b-fill"), dark); }
QIcon optionB(bool dark) { return AssetCatalog::icon(QStringLiteral("option-b"), dark); }

} // namespace trestle
