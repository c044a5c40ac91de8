#include "MAIN/canvas/PreservedScrollOperation.h"

#include "MAIN/canvas/CanvasVC.h"
#include "MAIN/canvas/CanvasView.h"
#include "MAIN/canvas/CardVC.h"
#include "MAIN/canvas/CardView.h"

namespace quillmark {

PreservedScrollOperation::PreservedScrollOperation(CanvasVC *canvasViewController, std::optional<double> duration,
                                                   std::function<void()> changes, std::function<void()> completion)
    : m_canvas(canvasViewController), m_duration(duration), m_changes(std::move(changes)), m_completion(std::move(completion))
{
}

void PreservedScrollOperation::main_logic()
{
    if (!m_canvas) {
        finish();
        return;
    }
    const ScrollLocation location = m_canvas->pageScroller().currentScrollLocation();
    if (m_changes)
        m_changes();
    CanvasView *canvas = m_canvas ? m_canvas->canvasView() : nullptr;
    if (!canvas) {
        if (m_completion)
            m_completion();
        finish();
        return;
    }
    QPointer<CardVC> card = location.card;
    const double fraction = location.percent;
    QPointer<PreservedScrollOperation> self(this);
    canvas->layoutCards(m_duration, [self, card, fraction]() {
        if (self)
            self->restore(card, fraction);
    });
}

void PreservedScrollOperation::restore(CardVC *card, double fraction)
{
    if (!card || !card->view() || !m_canvas) {
        if (m_completion)
            m_completion();
        finish();
        return;
    }
    // Over the span the fraction was read in: a span widened otherwise would move the
    // reader a little further down with every relayout.
    const QRect frame = card->view()->frame().isNull() ? card->view()->geometry() : card->view()->frame();
    const auto [start, end] = m_canvas->pageScroller().readingSpan(frame);
    const double y = start + (end - start) * fraction;
    QPointer<PreservedScrollOperation> self(this);
    m_canvas->pageScroller().animateScroll(QPointF(0, y), 0, [self]() {
        if (!self)
            return;
        if (self->m_canvas)
            self->m_canvas->pageScroller().visibleAreaDidChange();
        if (self->m_completion)
            self->m_completion();
        self->finish();
    });
}

} // namespace quillmark
