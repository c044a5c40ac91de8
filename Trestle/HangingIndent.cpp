#include "Trestle/HangingIndent.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace trestle {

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

} // namespace

void hangWrappedLines(QTextDocument &document, const TextRange &range, qreal rightMargin)
{
    const qreal tabStop = document.defaultTextOption().tabStopDistance();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (QTextBlock block = document.findBlock(int(range.location)); block.isValid() && block.position() < range.end();
         block = block.next()) {
        if (block.position() < range.location)
            continue;
        const QTextCharFormat format = block.begin().atEnd() ? block.charFormat() : block.begin().fragment().charFormat();
        const QFontMetricsF metrics(format.font());
        const qreal hang = leadingBlankWidth(block, metrics, tabStop) + continuationSpaces * metrics.horizontalAdvance(QLatin1Char(' '));
        QTextBlockFormat lines;
        lines.setLeftMargin(hang);
        lines.setTextIndent(-hang);
        lines.setRightMargin(rightMargin);
        cursor.setPosition(block.position());
        cursor.mergeBlockFormat(lines);
    }
    cursor.endEditBlock();
}

} // namespace trestle
