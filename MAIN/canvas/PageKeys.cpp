#include "MAIN/canvas/PageKeys.h"

#include "MAIN/canvas/CanvasView.h"
#include "MAIN/canvas/PageScroller.h"
#include "MAIN/canvas/PageWidgets.h"

#include <QKeyEvent>
#include <QScrollArea>

#include <algorithm>
#include <optional>

namespace quillmark {

namespace {

// Arrow keys move the page by this many points.
constexpr double arrowStep = 50;
constexpr double keyScrollDuration = 0.2;

} // namespace

bool PageKeys::keyDown(const QKeyEvent *event)
{
    CanvasView *canvas = m_page.canvasView();
    QScrollArea *scrollView = m_page.scrollView();
    if (!canvas || !scrollView)
        return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const double visible = scrollView->viewport()->height();
    const double page = std::max(arrowStep, visible - arrowStep);
    std::optional<double> step;
    switch (event->key()) {
    case Qt::Key_Up: step = -arrowStep; break;
    case Qt::Key_Down: step = arrowStep; break;
    case Qt::Key_PageUp: step = -page; break;
    case Qt::Key_PageDown: step = page; break;
    case Qt::Key_Space: step = modifiers == Qt::ShiftModifier ? -page : page; break;
    case Qt::Key_Home: step = -double(canvas->height()); break;
    case Qt::Key_End:
        // The end of the whole page, not of the part built so far.
        canvas->buildPendingCards();
        step = double(canvas->height());
        break;
    default: return false;
    }
    if (modifiers != Qt::NoModifier && !(event->key() == Qt::Key_Space && modifiers == Qt::ShiftModifier))
        return false;
    // A key that comes while the page still moves for the one before goes on from where the
    // page is heading: a held arrow key keeps the page moving at its full pace.
    const double from = m_scroller.scrollTarget();
    // The limit is the page's full height; the scroll bar stops at its own end.
    const double offset = std::min(std::max(0.0, from + *step), double(canvas->height()));
    m_scroller.animateScroll(QPointF(0, offset), keyScrollDuration, {});
    return true;
}

} // namespace quillmark
