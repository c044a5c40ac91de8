#pragma once

#include <QPointer>

namespace quillmark {

class CardVC;

// A reading position on a page: the card at the top of the visible area and how far the
// view lies inside it, as a fraction. Only the fraction is saved (as {"percent": number});
// the card reads back as none.
struct ScrollLocation {
    QPointer<CardVC> card;
    double percent = 0;
};

} // namespace quillmark
