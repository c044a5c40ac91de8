#pragma once

#include "MAIN/canvas/CardType.h"
#include "MAIN/model/Topic.h"

#include <QRect>

#include <memory>

namespace quillmark {

class CardVC;

// One place in a page's column of cards: what the card shows and, once it is built, the
// card itself. Until then the place holds an estimated frame, so the page has its length
// and the cards below have their places.
struct CardSlot {
    CardType type = CardType::head;
    TopicPtr topic;
    bool collapsed = false;
    std::unique_ptr<CardVC> card;
    // Where the card lies, or would lie at its estimated height, in the canvas.
    QRect frame;
};

} // namespace quillmark
