#include "MAIN/canvas/CodeBlockLayout.h"

#include "Trestle/HangingIndent.h"
#include "Trestle/Markup.h"

#include <QTextCursor>
#include <QTextDocument>

namespace quillmark {

void layOutCodeBlocks(QTextDocument &document)
{
    struct Kind {
        QLatin1String begin;
        QLatin1String end;
        qreal rightMargin;
    };
    const Kind kinds[] = {
        {trestle::beginCodeTag, trestle::endCodeTag, codeButtonColumn},
        {trestle::beginPlaygroundTag, trestle::endPlaygroundTag, playgroundButtonColumn},
        {trestle::beginDefTag, trestle::endDefTag, 0},
    };
    // One edit for all blocks: the text is laid out again once.
    QTextCursor all(&document);
    all.beginEditBlock();
    for (const Kind &kind : kinds)
        for (const trestle::TextRange &range : trestle::contentRanges(document, kind.begin, kind.end))
            trestle::hangWrappedLines(document, range, kind.rightMargin);
    all.endEditBlock();
}

} // namespace quillmark
