#pragma once

#include "Trestle/TextRange.h"

#include <QPointer>
#include <QString>
#include <QTextEdit>

namespace quillmark {

// One stretch of one text view in a page's find text: a card's text (or a piece of it
// between live examples) or the snippet beside a live example.
struct SearchableBlock {
    QPointer<QTextEdit> tv;
    trestle::TextRange localRange;
    trestle::TextRange globalRange;

    bool holdsGlobal(qsizetype index) const { return globalRange.location <= index && index < globalRange.end(); }
    bool holdsLocal(qsizetype index) const { return localRange.location <= index && index < localRange.end(); }
    qsizetype toLocal(qsizetype globalIndex) const { return globalIndex - globalRange.location + localRange.location; }
    qsizetype toGlobal(qsizetype localIndex) const { return localIndex - localRange.location + globalRange.location; }
};

} // namespace quillmark
