#pragma once

class QKeyEvent;

namespace quillmark {

class PageScroller;
class PageWidgets;

// The keys of a tab's page: arrows move it by 50 points, the page keys and Space (Shift+Space
// back) by a screen, Home and End to its ends.
class PageKeys {
public:
    PageKeys(PageWidgets &page, PageScroller &scroller) : m_page(page), m_scroller(scroller) {}

    // False for any other key, which the window then gets.
    bool keyDown(const QKeyEvent *event);

private:
    PageWidgets &m_page;
    PageScroller &m_scroller;
};

} // namespace quillmark
