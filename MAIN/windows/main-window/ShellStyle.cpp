#include "MAIN/windows/main-window/ShellStyle.h"

#include "Trestle/AssetCatalog.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

ShellStyle::ShellStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

QIcon ShellStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    if (standardIcon == SP_LineEditClearButton) {
        const QPalette palette = option ? option->palette : QApplication::palette();
        const QIcon icon =
            trestle::AssetCatalog::symbolIcon(QStringLiteral("xmark.circle.fill"), palette.color(QPalette::PlaceholderText));
        if (!icon.isNull())
            return icon;
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
