#include "MAIN/canvas/CodeBlockButton.h"

#include "Trestle/widgets/Buttons.h"

#include <QToolButton>

namespace quillmark {

QAbstractButton *makeCodeBlockButton(CodeBlockButtonKind kind, const trestle::DarkModeState &darkMode, QWidget *parent)
{
    QToolButton *button =
        kind == CodeBlockButtonKind::copy ? trestle::makeCopyButton(darkMode, parent) : trestle::makePlaygroundButton(darkMode, parent);
    button->setCursor(Qt::ArrowCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->resize(24, 24);
    return button;
}

} // namespace quillmark
