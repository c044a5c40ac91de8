#include "MAIN/canvas/PageFocus.h"

#include "MAIN/canvas/CanvasTextView.h"
#include "MAIN/canvas/CanvasView.h"
#include "MAIN/canvas/CardVC.h"
#include "MAIN/canvas/CardView.h"
#include "MAIN/canvas/PageWidgets.h"
#include "MAIN/canvas/TextGeometry.h"

#include "Sui/hosting/HostingView.h"

#include <QScrollArea>
#include <QScrollBar>

namespace quillmark {

namespace {

// Where a focus stop is drawn in its widget: the link's glyphs, or the whole widget.
QRect placeOfFocusStop(const PageFocusStop &stop)
{
    auto *text = qobject_cast<CanvasTextView *>(stop.widget.data());
    if (text && stop.link)
        if (const std::optional<QRectF> place = text->glyphRect(*stop.link))
            return place->translated(TextGeometry::textToView(*text, QPointF())).toAlignedRect();
    return stop.widget->rect();
}

} // namespace

void PageFocus::focusPage()
{
    if (CanvasView *canvas = m_page.canvasView())
        canvas->setFocus(Qt::OtherFocusReason);
}

QList<PageFocusStop> PageFocus::focusStops()
{
    QList<PageFocusStop> stops;
    CanvasView *canvas = m_page.canvasView();
    if (!canvas)
        return stops;
    // Tab walks the whole page, not the part built so far.
    canvas->buildPendingCards();
    const QList<CardVC *> cards = canvas->cardVCs();
    for (qsizetype i = 0; i < cards.size(); ++i)
        if (const CardView *view = cards.at(i)->view())
            stops += view->focusStops(i);
    return stops;
}

bool PageFocus::focusFirstStop(bool forward)
{
    const QList<PageFocusStop> stops = focusStops();
    CanvasView *canvas = m_page.canvasView();
    QScrollArea *scrollView = m_page.scrollView();
    if (stops.isEmpty() || !canvas || !scrollView)
        return false;
    // From where the reader is: the first stop from the view's top on (backwards the last one
    // up to its bottom); the page's first (last) when there is none.
    const QRect visible(QPoint(0, scrollView->verticalScrollBar()->value()), scrollView->viewport()->size());
    const auto inReach = [&](const PageFocusStop &stop) {
        if (!stop.widget)
            return false;
        const QRect place = placeOfFocusStop(stop);
        const QRect inCanvas(stop.widget->mapTo(canvas, place.topLeft()), place.size());
        return forward ? inCanvas.top() >= visible.top() : inCanvas.bottom() <= visible.bottom();
    };
    qsizetype chosen = forward ? 0 : stops.size() - 1;
    for (qsizetype i = chosen; i >= 0 && i < stops.size(); i += forward ? 1 : -1) {
        if (inReach(stops.at(i))) {
            chosen = i;
            break;
        }
    }
    focusStop(stops.at(chosen), forward);
    return true;
}

bool PageFocus::moveFocus(QWidget *from, bool forward)
{
    CanvasView *canvas = m_page.canvasView();
    if (!canvas || !from)
        return false;
    // The page itself holds the keys (after a click beside the cards or a new page): Tab goes
    // on from where the reader is, as it does into the page.
    if (from == canvas)
        return focusFirstStop(forward);
    const QList<PageFocusStop> stops = focusStops();
    const QList<CardVC *> cards = canvas->cardVCs();
    // Where the focus stands in reading order; the page itself stands before its cards.
    qsizetype card = -1;
    qsizetype position = 0;
    for (qsizetype i = 0; i < cards.size() && card < 0; ++i) {
        const CardView *view = cards.at(i)->view();
        if (view && (view == from || view->isAncestorOf(from))) {
            card = i;
            position = view->readingPositionOf(from);
        }
    }
    auto *text = qobject_cast<CanvasTextView *>(from);
    static const std::optional<trestle::TextRange> noLink;
    const std::optional<trestle::TextRange> &link = text ? text->focusedLink() : noLink;
    std::optional<qsizetype> target;
    for (qsizetype i = 0; i < stops.size() && !target; ++i)
        if (stops.at(i).isAt(from, link))
            target = i + (forward ? 1 : -1);
    if (!target) {
        // Between stops (a click put the cursor there): the next one from there on.
        qsizetype first = 0;
        while (first < stops.size() && stops.at(first).precedes(card, position))
            ++first;
        target = forward ? first : first - 1;
    }
    // A live example moves Tab among its own fields and controls; once it hands Tab on, the page goes past
    // everything it holds.
    const QWidget *example = from;
    while (example && !qobject_cast<const sui::HostingView *>(example))
        example = example->parentWidget();
    const auto inExample = [example](const QWidget *widget) {
        return example && widget && (widget == example || example->isAncestorOf(widget));
    };
    while (*target >= 0 && *target < stops.size() && inExample(stops.at(*target).widget))
        *target += forward ? 1 : -1;
    const bool leaves = *target < 0 || *target >= stops.size();
    // A text the focus leaves forgets its link: Return there follows no link later.
    if (text && (leaves || stops.at(*target).widget != text))
        text->setFocusedLink(std::nullopt);
    if (leaves)
        return false;
    const PageFocusStop &stop = stops.at(*target);
    focusStop(stop, forward);
    return true;
}

void PageFocus::focusStop(const PageFocusStop &stop, bool forward)
{
    if (!stop.widget)
        return;
    const Qt::FocusReason reason = forward ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    auto *text = qobject_cast<CanvasTextView *>(stop.widget.data());
    if (text && stop.link)
        text->setFocusedLink(stop.link);
    // Into a live example: it gives the focus to its first field or control (its last backwards).
    QWidget *taker = stop.widget;
    for (QWidget *widget = stop.widget; widget; widget = widget->parentWidget())
        if (qobject_cast<sui::HostingView *>(widget))
            taker = widget;
    taker->setFocus(reason);
    revealInPage(stop.widget, placeOfFocusStop(stop));
}

void PageFocus::revealInPage(const QWidget *widget, const QRect &rect)
{
    CanvasView *canvas = m_page.canvasView();
    QScrollArea *scrollView = m_page.scrollView();
    if (!scrollView || !canvas || !widget || !canvas->isAncestorOf(widget))
        return;
    constexpr int room = 20;
    const QRect place(widget->mapTo(canvas, rect.topLeft()), rect.size());
    scrollView->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + room, place.height() / 2 + room);
}

} // namespace quillmark
