#include "Sui/focus/KeyboardShortcut.h"

#include <QKeySequence>

namespace sui {

const KeyboardShortcut KeyboardShortcut::defaultAction{Qt::Key_Return, EventModifiers::none};
const KeyboardShortcut KeyboardShortcut::cancelAction{Qt::Key_Escape, EventModifiers::none};

KeyboardShortcut::KeyboardShortcut(QChar character, EventModifiers modifiers) : modifiers(modifiers)
{
    const QKeySequence sequence(QString(character.toUpper()));
    key = sequence.isEmpty() ? Qt::Key_unknown : sequence[0].key();
}

QKeyCombination KeyboardShortcut::combination() const
{
    Qt::KeyboardModifiers qt;
    const unsigned m = unsigned(modifiers);
    if (m & unsigned(EventModifiers::command))
        qt |= Qt::ControlModifier;
    if (m & unsigned(EventModifiers::shift))
        qt |= Qt::ShiftModifier;
    if (m & unsigned(EventModifiers::option))
        qt |= Qt::AltModifier;
    if (m & unsigned(EventModifiers::control))
        qt |= Qt::MetaModifier;
    return QKeyCombination(qt, key);
}

} // namespace sui
