#include "MAIN/canvas/PageCollapse.h"

#include "MAIN/canvas/CanvasVC.h"
#include "MAIN/canvas/CanvasView.h"
#include "MAIN/canvas/CardVC.h"
#include "MAIN/canvas/CardView.h"
#include "MAIN/canvas/PageFinder.h"
#include "MAIN/canvas/PreservedScrollOperation.h"
#include "MAIN/services/OperationQueue.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace quillmark {

void PageCollapse::addAllCardsCollapsedOperation(bool collapsed)
{
    QPointer<CanvasVC> canvas(&m_canvas);
    OperationQueue::main().addOperation(std::make_shared<PreservedScrollOperation>(&m_canvas, std::nullopt, [canvas, collapsed] {
        if (canvas)
            canvas->pageCollapse().setAllCardsCollapsed(collapsed);
    }));
}

void PageCollapse::expandAllCards() { addAllCardsCollapsedOperation(false); }

void PageCollapse::collapseAllCards() { addAllCardsCollapsedOperation(true); }

void PageCollapse::setAllCardsCollapsed(bool collapsed)
{
    CanvasView *canvas = m_canvas.canvasView();
    if (!canvas)
        return;
    for (CardVC *card : canvas->cardVCs())
        if (card->view())
            card->view()->setCollapsed(collapsed, false, false);
    if (!m_canvas.host())
        return;
    PageFinder *finder = m_canvas.finder();
    finder->refreshSearchableBlocks();
    const ScrollLocation location = m_canvas.pageScroller().currentScrollLocation();
    finder->updateFirstSelectedRange(location.card ? location.card->view() : nullptr);
}

} // namespace quillmark
