#pragma once

#include "MAIN/canvas/CanvasVC.h"
#include "MAIN/canvas/CanvasTextView.h"
#include "MAIN/canvas/CanvasView.h"
#include "MAIN/canvas/CardDocument.h"
#include "MAIN/canvas/CardView.h"
#include "MAIN/canvas/CardVC.h"
#include "MAIN/preferences/settings/Preferences.h"
#include "MAIN/windows/state/TextSizeRelayouts.h"

#include <QWidget>

// What the View menu asks of a canvas. The canvas grows these commands in its second
// part (text zoom, live-example rebuild, card decorations); until a canvas offers one,
// the command falls back to what the canvas already does.
namespace CanvasCommands {

template<typename Canvas = CanvasVC>
void applyTextZoom(Canvas *canvas)
{
    if constexpr (requires { canvas->applyTextZoom(); }) {
        canvas->applyTextZoom();
    } else if (CanvasView *view = canvas->canvasView()) {
        // Every card text goes from the factor it was drawn with to the one of the level.
        const double factor = Preferences::textZoomLevel() + 0.2;
        for (CardVC *card : view->cardVCs()) {
            CanvasTextView *text = card->view() ? card->view()->textView() : nullptr;
            if (!text || !text->document())
                continue;
            scaleFonts(*text->document(), text->effectiveFontFactor(), factor);
            text->setEffectiveFontFactor(factor);
            card->view()->layoutExamples();
        }
        view->layoutCards(false);
    }
}

template<typename Canvas = CanvasVC>
void redisplayCards(Canvas *canvas)
{
    if constexpr (requires { canvas->redisplayCards(); }) {
        canvas->redisplayCards();
    } else {
        TextSizeRelayouts::lower();
        if (CanvasView *view = canvas->canvasView())
            view->update();
    }
}

template<typename Canvas = CanvasVC>
void rebuildLiveExamples(Canvas *canvas)
{
    if constexpr (requires { canvas->rebuildLiveExamples(); })
        canvas->rebuildLiveExamples();
}

template<typename Canvas = CanvasVC>
void refreshCards(Canvas *canvas)
{
    if constexpr (requires { canvas->refreshCards(); }) {
        canvas->refreshCards();
    } else if (CanvasView *view = canvas->canvasView()) {
        view->update();
        for (QWidget *child : view->findChildren<QWidget *>())
            child->update();
    }
}

} // namespace CanvasCommands
