#include "MAIN/canvas/PageCardSettings.h"

#include "MAIN/canvas/BookmarkIndicatorsView.h"
#include "MAIN/canvas/CanvasTextView.h"
#include "MAIN/canvas/CanvasView.h"
#include "MAIN/canvas/CardDocument.h"
#include "MAIN/canvas/CardVC.h"
#include "MAIN/canvas/CardView.h"
#include "MAIN/canvas/PageFinder.h"
#include "MAIN/canvas/PageWidgets.h"
#include "MAIN/settings/Settings.h"
#include "MAIN/stores/state/TextSizeRelayouts.h"

#include <QTimer>

namespace quillmark {

void PageCardSettings::applyTextZoom()
{
    CanvasView *canvas = m_page.canvasView();
    if (!canvas)
        return;
    const double factor = m_settings.textZoomLevel() + 0.2;
    for (CardVC *card : canvas->cardVCs()) {
        CanvasTextView *text = card->view() ? card->view()->textView() : nullptr;
        if (!text || !text->document())
            continue;
        const double old = text->effectiveFontFactor();
        text->setEffectiveFontFactor(factor);
        scaleFonts(*text->document(), old, factor);
    }
}

void PageCardSettings::redisplayCards()
{
    TextSizeRelayouts::lower();
    CanvasView *canvas = m_page.canvasView();
    if (!canvas)
        return;
    for (CardVC *card : canvas->cardVCs()) {
        if (!card->view())
            continue;
        card->view()->repaint();
        if (CanvasTextView *text = card->view()->textView())
            text->viewport()->repaint();
    }
}

void PageCardSettings::refreshCards()
{
    CanvasView *canvas = m_page.canvasView();
    if (!canvas)
        return;
    for (CardVC *card : canvas->cardVCs()) {
        CardView *view = card->view();
        if (!view)
            continue;
        view->applyDisplayPreferences();
        if (BookmarkIndicatorsView *markers = view->bookmarkIndicators())
            markers->refresh();
        view->update();
    }
    canvas->update();
}

void PageCardSettings::rebuildLiveExamples()
{
    CanvasView *canvas = m_page.canvasView();
    if (!canvas)
        return;
    for (CardVC *card : canvas->cardVCs()) {
        if (CardView *view = card->view()) {
            view->loadExamples();
            view->layoutExamples();
        }
    }
    canvas->layoutCards(false);
    PageFinder *finder = &m_finder;
    QTimer::singleShot(0, finder, [finder] { finder->refreshSearchableBlocks(); });
}

} // namespace quillmark
