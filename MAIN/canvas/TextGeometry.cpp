#include "MAIN/canvas/TextGeometry.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace quillmark {

namespace {

// The top and height of every line's place in its paragraph. A paragraph with a fixed line
// height (the reserved line of a live example) or a minimum one (a line of hidden tags)
// sets its glyphs low inside each place; the place, not the glyphs, is where the line is.
QList<std::pair<qreal, qreal>> linePlaces(const QTextLayout &layout, const QTextBlock &block)
{
    const QTextBlockFormat format = block.blockFormat();
    QList<std::pair<qreal, qreal>> places;
    qreal top = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        switch (format.lineHeightType()) {
        case QTextBlockFormat::FixedHeight: places.append({top, format.lineHeight()}); break;
        case QTextBlockFormat::MinimumHeight: places.append({top, std::max(format.lineHeight(), line.height())}); break;
        default: places.append({line.y(), line.height()}); break;
        }
        top = places.last().first + places.last().second;
    }
    return places;
}

} // namespace

namespace TextGeometry {

QList<QRectF> enclosingRects(const QTextEdit &view, trestle::TextRange range)
{
    QList<QRectF> rects;
    const QTextDocument &text = *view.document();
    if (range.location < 0 || range.length < 0 || range.end() > text.characterCount() - 1)
        return rects;
    // Lays the text out to its end: the layout is otherwise built lazily, from the top.
    text.documentLayout()->documentSize();
    for (QTextBlock block = text.findBlock(int(range.location)); block.isValid() && (block.position() < range.end() || range.length == 0);
         block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!layout)
            continue;
        const QPointF origin = layout->position();
        const qsizetype from = std::max<qsizetype>(range.location - block.position(), 0);
        const qsizetype to = std::min<qsizetype>(range.end() - block.position(), block.length() - 1);
        const QList<std::pair<qreal, qreal>> places = linePlaces(*layout, block);
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qsizetype lineStart = line.textStart();
            const qsizetype lineEnd = lineStart + line.textLength();
            // A range that only holds the paragraph break still marks its line.
            const bool touches = (from < lineEnd && to > lineStart) || (from == to && from >= lineStart && from <= lineEnd);
            if (!touches)
                continue;
            const qreal x1 = line.cursorToX(int(std::max(from, lineStart)));
            const qreal x2 = line.cursorToX(int(std::min(to, lineEnd)));
            const auto [top, height] = places.at(i);
            rects.append(QRectF(origin.x() + std::min(x1, x2), origin.y() + top, std::abs(x2 - x1), height));
        }
        if (range.length == 0)
            break;
    }
    return rects;
}

std::optional<QRectF> glyphRect(const QTextEdit &view, trestle::TextRange range)
{
    if (range.length <= 0)
        return std::nullopt;
    std::optional<QRectF> united;
    for (const QRectF &rect : enclosingRects(view, range))
        united = united ? united->united(rect) : rect;
    return united;
}

std::optional<qsizetype> characterIndex(const QTextEdit &view, const QPointF &point)
{
    const int index = view.document()->documentLayout()->hitTest(point, Qt::FuzzyHit);
    if (index < 0)
        return std::nullopt;
    return index;
}

QPointF textToView(const QTextEdit &view, const QPointF &point)
{
    const QPointF scrolled(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value());
    return QPointF(view.viewport()->pos()) + point - scrolled;
}

} // namespace TextGeometry

} // namespace quillmark
