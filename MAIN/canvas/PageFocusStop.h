#pragma once

#include "Trestle/TextRange.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace quillmark {

// One place Tab stops at in a page: a link of a card's text (widget is the text view), or a
// widget inside a live example that takes the focus. card and position give the reading
// order: the card's place in the page, and where in its text the link or the example's
// marker stands.
struct PageFocusStop {
    QPointer<QWidget> widget;
    std::optional<trestle::TextRange> link;
    qsizetype card = 0;
    qsizetype position = 0;

    bool isAt(const QWidget *focus, const std::optional<trestle::TextRange> &focusedLink) const
    {
        return widget == focus && link == focusedLink;
    }
    // Before other in reading order.
    bool precedes(qsizetype otherCard, qsizetype otherPosition) const
    {
        return card < otherCard || (card == otherCard && position < otherPosition);
    }
};

} // namespace quillmark
