#pragma once

#include "Trestle/TextRange.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace quillmark {

// Lies over the whole of a view and marks every match of a search in it with an opaque mark
// that its characters are drawn on again in a dark colour, the current one in a brighter yellow
// than the others: a wash over the characters left them in their own colours on a ground they
// did not read on. The pointer passes through it.
class FindHighlightView : public QWidget {
    Q_OBJECT

public:
    // Where a match lies in the host view, a rectangle per line.
    using RectsOf = std::function<QList<QRectF>(trestle::TextRange)>;
    // Draws the characters of a match on its mark, in the host view's coordinates.
    using DrawCharacters = std::function<void(trestle::TextRange, QPainter &)>;

    FindHighlightView(QWidget *host, RectsOf rectsOf, DrawCharacters drawCharacters);

    void setMatches(const QList<trestle::TextRange> &matches, std::optional<qsizetype> current);
    const QList<trestle::TextRange> &matches() const { return m_matches; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void markMatch(QPainter &painter, const QRectF &dirty, trestle::TextRange match, const QColor &colour);

    RectsOf m_rectsOf;
    DrawCharacters m_drawCharacters;
    QList<trestle::TextRange> m_matches;
    std::optional<qsizetype> m_current;
};

} // namespace quillmark
