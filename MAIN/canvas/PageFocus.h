#pragma once

#include "MAIN/canvas/PageFocusStop.h"

#include <QList>

class QRect;
class QWidget;

namespace quillmark {

class PageWidgets;

// The keyboard focus in a tab's page: where Tab stops, in reading order card by card (the links
// of a card's text and the widgets of its live examples that take the focus), and the page
// scrolled to show the stop that has it.
class PageFocus {
public:
    explicit PageFocus(PageWidgets &page) : m_page(page) {}

    // The page takes the keyboard focus, so that its keys scroll it at once.
    void focusPage();
    // Every stop of the page; cards not built yet are built.
    QList<PageFocusStop> focusStops();
    // Tab into the page: the first stop from the top of the view on (backwards the last one up
    // to its bottom), else the page's first (last), takes the focus and is scrolled into view.
    // False for a page without any.
    bool focusFirstStop(bool forward);
    // Tab inside the page: from the focus widget to the next stop in reading order (the one
    // before backwards); from the page itself as focusFirstStop. False past the last (first)
    // stop: the focus leaves the page then.
    bool moveFocus(QWidget *from, bool forward);
    // Scrolls the page as little as it takes to show rect of widget (in the widget's
    // coordinates), with some room around it.
    void revealInPage(const QWidget *widget, const QRect &rect);

private:
    void focusStop(const PageFocusStop &stop, bool forward);

    PageWidgets &m_page;
};

} // namespace quillmark
