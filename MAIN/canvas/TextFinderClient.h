#pragma once

#include "Trestle/TextRange.h"

#include <QList>
#include <QRectF>
#include <QString>

class QPainter;
class QWidget;

namespace quillmark {

// What a text finder searches and shows its matches in: a text that it reads piece by
// piece (never as one string), and a view its matches lie in.
class TextFinderClient {
public:
    virtual ~TextFinderClient() = default;

    // Called before each search: the text may be completed here.
    virtual void willSearch() {}
    virtual qsizetype stringLength() const = 0;
    // The piece of text holding index, and the piece's range; no match crosses its end.
    // Empty, with an empty range, for an index in no piece.
    virtual QString stringAt(qsizetype index, trestle::TextRange *effectiveRange) const = 0;
    // The view the matches are shown in.
    virtual QWidget *contentView() const = 0;
    // Where a range lies, in the content view's coordinates, a rectangle per line.
    virtual QList<QRectF> rectsForCharacterRange(trestle::TextRange range) const = 0;
    // Brings a match into view.
    virtual void scrollRangeToVisible(trestle::TextRange range) = 0;
    // Draws the characters of a range where they lie in the content view, without their
    // background (the find indicator lies under them).
    virtual void drawCharactersInRange(trestle::TextRange range, QPainter &painter) const = 0;
    // Where the next search starts.
    virtual trestle::TextRange firstSelectedRange() const = 0;
};

} // namespace quillmark
