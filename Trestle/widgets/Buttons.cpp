#include "Trestle/widgets/Buttons.h"

#include "Trestle/DarkModeState.h"
#include "Trestle/AssetCatalog.h"

#include <QToolButton>

namespace trestle {

namespace {

QToolButton *makeImageButton(const QString &image, const QString &toolTip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(AssetCatalog::icon(image));
    // The image has a form for each appearance; a button made in one keeps up with the other.
    QObject::connect(&DarkModeState::shared(), &DarkModeState::changed, button,
                     [button, image] { button->setIcon(AssetCatalog::icon(image)); });
    button->setToolTip(toolTip);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

QToolButton *makeCopyButton(QWidget *parent)
{
    return makeImageButton(QStringLiteral("copy-button-fill"), QStringLiteral("Copy to Clipboard"), parent);
}

QToolButton *makePlaygroundButton(QWidget *parent)
{
    return makeImageButton(QStringLiteral("playground-fill"), QStringLiteral("Run on Playground"), parent);
}

} // namespace trestle
