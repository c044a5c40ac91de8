#pragma once

#include "MAIN/canvas/StringMarker.h"

#include <QList>
#include <QPointer>

class QAbstractButton;

namespace quillmark {

class CanvasTextView;

// The buttons beside the code blocks of a card's text: a copy button at the right of every code
// and playground block, and a play button beside it in a playground block. They are children of
// the text's viewport and move to their blocks whenever the text is laid out.
class CodeBlockButtons {
public:
    explicit CodeBlockButtons(CanvasTextView &text) : m_text(text) {}

    // Adds the buttons of every block of the text shown now.
    void addCodeBlockButtons();
    // Puts each button beside its block as the text is laid out now.
    void positionCodeBlockButtons();
    // The copy buttons and the play buttons, each in text order of their blocks.
    QList<QAbstractButton *> clipboardButtons() const { return buttons(&Block::copy); }
    QList<QAbstractButton *> playgroundButtons() const { return buttons(&Block::play); }
    // Copies the code of sender's block: as plain text, or as RTF beside it when Ctrl is held
    // (the other way round with the inverse copy setting). The clipboard keeps what it held for a
    // block without its end tag or a button of no block.
    void copyCode(QAbstractButton *sender);
    // Exports the code of sender's playground block as a playground.
    void playCode(QAbstractButton *sender);

private:
    struct Block {
        QPointer<QAbstractButton> copy;
        QPointer<QAbstractButton> play;
        StringMarker marker;
    };

    QList<QAbstractButton *> buttons(QPointer<QAbstractButton> Block::*kind) const;
    const StringMarker *markerOf(const QAbstractButton *button) const;

    CanvasTextView &m_text;
    QList<Block> m_blocks;
};

} // namespace quillmark
