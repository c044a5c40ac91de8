#include "MAIN/canvas/CodeBlockLayout.h"

#include "Trestle/Markup.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace {

constexpr int continuationSpaces = 4;

// Width of the blanks a line starts with, tabs taken to the document's tab stops.
qreal leadingBlankWidth(const QTextBlock &block, const QFontMetricsF &metrics, qreal tabStop)
{
    qreal x = 0;
    for (const QChar c : block.text()) {
        if (c == QLatin1Char(' '))
            x += metrics.horizontalAdvance(c);
        else if (c == QLatin1Char('\t') && tabStop > 0)
            x = (std::floor(x / tabStop) + 1) * tabStop;
        else
            break;
    }
    return x;
}

void layOutLines(QTextDocument &document, const trestle::TextRange &range, qreal rightMargin,
                 QTextCursor &cursor)
{
    const qreal tabStop = document.defaultTextOption().tabStopDistance();
    for (QTextBlock block = document.findBlock(int(range.location));
         block.isValid() && block.position() < range.end(); block = block.next()) {
        if (block.position() < range.location)
            continue;
        const QTextCharFormat format = block.begin().atEnd() ? block.charFormat()
                                                             : block.begin().fragment().charFormat();
        const QFontMetricsF metrics(format.font());
        const qreal hang = leadingBlankWidth(block, metrics, tabStop)
            + continuationSpaces * metrics.horizontalAdvance(QLatin1Char(' '));
        QTextBlockFormat lines;
        lines.setLeftMargin(hang);
        lines.setTextIndent(-hang);
        lines.setRightMargin(rightMargin);
        cursor.setPosition(block.position());
        cursor.mergeBlockFormat(lines);
    }
}

} // namespace

void layOutCodeBlocks(QTextDocument &document)
{
    struct Kind
    {
        QLatin1String begin;
        QLatin1String end;
        qreal rightMargin;
    };
    const Kind kinds[] = {
        {trestle::beginCodeTag, trestle::endCodeTag, codeButtonColumn},
        {trestle::beginPlaygroundTag, trestle::endPlaygroundTag, playgroundButtonColumn},
        {trestle::beginDefTag, trestle::endDefTag, 0},
    };
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const Kind &kind : kinds)
        for (const trestle::TextRange &range : trestle::contentRanges(document, kind.begin, kind.end))
            layOutLines(document, range, kind.rightMargin, cursor);
    cursor.endEditBlock();
}
