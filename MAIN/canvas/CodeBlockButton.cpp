#include "MAIN/canvas/CodeBlockButton.h"

#include "Trestle/widgets/Buttons.h"

#include <QToolButton>

QAbstractButton *makeCodeBlockButton(CodeBlockButtonKind kind, QWidget *parent)
{
    QToolButton *button = kind == CodeBlockButtonKind::copy ? trestle::makeCopyButton(parent)
                                                            : trestle::makePlaygroundButton(parent);
    button->setCursor(Qt::ArrowCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->resize(24, 24);
    return button;
}
