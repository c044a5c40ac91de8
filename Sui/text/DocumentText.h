#pragma once

#include "Sui/layout/Geometry.h"
#include "Sui/views/View.h"

#include <QPointF>

#include <cstdint>
#include <functional>
#include <memory>

class QTextDocument;

namespace sui {

// What a DocumentText draws at a moment: a document laid out at the width it is drawn at, where its top-left
// corner goes in the view, the characters selected in it and a number that changes whenever its contents or
// their colours do.
struct ShownDocument {
    std::shared_ptr<const QTextDocument> document;
    QPointF origin;
    int selectionStart = 0;
    int selectionEnd = 0;
    std::uint64_t revision = 0;
};

// Rich text that a QTextDocument lays out, for a hosted text widget that holds the same text (the user selects
// in it and copies from it): drawn where the view stands in the tree, so views drawn after it pass over it.
// `shown` is asked, with the size the view is drawn at, each time the view is drawn; the selection is drawn on
// macOS's selectedTextBackgroundColor and text without a colour of its own in the primary colour. The view takes
// the size proposed to it and draws nothing outside it.
View DocumentText(std::function<ShownDocument(const Size &)> shown);

} // namespace sui
