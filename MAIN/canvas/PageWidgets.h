#pragma once

#include <QPointer>
#include <QScrollArea>

namespace quillmark {

class CanvasView;

// The widgets of a tab's page that the page's parts work on: the canvas scroll view, once it is
// set up, and the column of cards it shows.
class PageWidgets {
public:
    QScrollArea *scrollView() const { return m_scrollView; }
    void setScrollView(QScrollArea *scrollView) { m_scrollView = scrollView; }
    CanvasView *canvasView() const;

private:
    QPointer<QScrollArea> m_scrollView;
};

} // namespace quillmark
