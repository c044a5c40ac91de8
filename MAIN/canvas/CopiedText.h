#pragma once

#include "Trestle/TextRange.h"

#include <QString>

class QMimeData;
class QTextDocument;

namespace quillmark {

class CardView;

// What a card's text puts on the clipboard. Desktop clipboards hand out only the forms they are
// given, and most programs that paste read plain text alone: rich text goes out as RTF beside
// the same text as plain text.
namespace CopiedText {

// Plain text under both names X clipboards know it by, besides Qt's own "text/plain".
QMimeData *plainText(const QString &text);
// RTF beside the same text as plain text; none when the text makes no RTF.
QMimeData *richAndPlainText(const QTextDocument &text);
// A copy of part of a card's text in the colours it shows in: the code background, which the
// paragraphs paint on screen, goes back onto the characters.
void colourAsShown(QTextDocument &copy, bool darkAppearance);
// The range of a card's text as the reader copies it: in the colours it shows in, tags and
// title break marks removed, and each live example of card (none: the markers go) as a picture
// of what it shows now; none for an empty range.
QMimeData *richTextOfRange(const QTextDocument &text, trestle::TextRange range, const CardView *card, bool darkAppearance);

} // namespace CopiedText

} // namespace quillmark
