#pragma once

namespace quillmark {

class CanvasVC;

// Every card of a tab's page collapsed or expanded at once, the reader's place kept.
class PageCollapse {
public:
    explicit PageCollapse(CanvasVC &canvas) : m_canvas(canvas) {}

    // Both keep the reader's place (a relayout operation on the main queue).
    void expandAllCards();
    void collapseAllCards();
    void setAllCardsCollapsed(bool collapsed);

private:
    void addAllCardsCollapsedOperation(bool collapsed);

    CanvasVC &m_canvas;
};

} // namespace quillmark
