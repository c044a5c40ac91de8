#include "Trestle/widgets/Buttons.h"

#include "Trestle/DarkModeState.h"
#include "Trestle/AssetCatalog.h"

#include <QToolButton>

namespace trestle {

namespace {

QToolButton *makeImageButton(const QString &image, const QString &toolTip, const DarkModeState &darkMode, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(AssetCatalog::icon(image, darkMode.isDark()));
    // The image has a form for each appearance; a button made in one keeps up with the other.
    QObject::connect(&darkMode, &DarkModeState::changed, button,
                     [button, image](bool dark) { button->setIcon(AssetCatalog::icon(image, dark)); });
    button->setToolTip(toolTip);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

QToolButton *makeCopyButton(const DarkModeState &darkMode, QWidget *parent)
{
    return makeImageButton(QStringLiteral("copy-button-fill"), QStringLiteral("Copy to Clipboard"), darkMode, parent);
}

QToolButton *makePlaygroundButton(const DarkModeState &darkMode, QWidget *parent)
{
    return makeImageButton(QStringLiteral("playground-fill"), QStringLiteral("Run on Playground"), darkMode, parent);
}

} // namespace trestle
