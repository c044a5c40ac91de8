#include "MAIN/canvas/FindHighlightView.h"

#include "MAIN/canvas/CanvasColors.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace quillmark {

namespace {

// Marking more matches than this would slow every repaint of the page for little use.
constexpr qsizetype markedMatchLimit = 2000;

} // namespace

FindHighlightView::FindHighlightView(QWidget *host, RectsOf rectsOf, DrawCharacters drawCharacters)
    : QWidget(host), m_rectsOf(std::move(rectsOf)), m_drawCharacters(std::move(drawCharacters))
{
    setObjectName(QStringLiteral("findHighlights"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    host->installEventFilter(this);
    setGeometry(host->rect());
    hide();
}

void FindHighlightView::setMatches(const QList<trestle::TextRange> &matches, std::optional<qsizetype> current)
{
    m_matches = matches;
    m_current = current;
    setVisible(!m_matches.isEmpty());
    if (!m_matches.isEmpty())
        raise();
    update();
}

bool FindHighlightView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void FindHighlightView::paintEvent(QPaintEvent *event)
{
    if (!m_rectsOf)
        return;
    QPainter painter(this);
    const QRectF dirty = event->rect();
    const qsizetype count = std::min(m_matches.size(), markedMatchLimit);
    for (qsizetype i = 0; i < count; ++i)
        if (i != m_current)
            markMatch(painter, dirty, m_matches.at(i), otherMatchColor());
    if (m_current && *m_current < count)
        markMatch(painter, dirty, m_matches.at(*m_current), currentMatchColor());
}

void FindHighlightView::markMatch(QPainter &painter, const QRectF &dirty, trestle::TextRange match, const QColor &colour)
{
    QPainterPath mark;
    for (const QRectF &rect : m_rectsOf(match))
        mark.addRect(rect.adjusted(-1, 0, 1, 0));
    if (!mark.boundingRect().intersects(dirty))
        return;
    painter.fillPath(mark, colour);
    if (!m_drawCharacters)
        return;
    painter.save();
    painter.setClipPath(mark);
    m_drawCharacters(match, painter);
    painter.restore();
}

} // namespace quillmark
