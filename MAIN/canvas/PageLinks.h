#pragma once

#include <QString>
#include <Qt>

namespace quillmark {

class CanvasVC;

// Where the links of a tab's page lead: "anchor://" links to their topic (in this tab or a new
// one, or a place on this page), https links to the desktop's browser; anything else is refused.
class PageLinks {
public:
    explicit PageLinks(CanvasVC &canvas) : m_canvas(canvas) {}

    // A link activated in a card's text (see CanvasTextView::linkActivated). Ctrl or the
    // middle button asks for a new tab: a topic link opens in one; a click asking for a new
    // tab on any other link does nothing.
    void activateLink(const QString &href, Qt::KeyboardModifiers modifiers, Qt::MouseButton button);
    void openLink(const QString &href);
    // An "anchor://" link: its topic loads in this tab or a new one, a place on this page is
    // scrolled to, a topic the tab's filter hides opens in a new unfiltered tab (after a
    // warning unless it was switched off), and a link to no topic beeps.
    void followLink(const QString &href, bool newTab);

private:
    CanvasVC &m_canvas;
};

} // namespace quillmark
