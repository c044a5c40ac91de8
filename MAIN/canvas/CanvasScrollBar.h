#pragma once

#include <QImage>
#include <QScrollBar>

namespace quillmark {

// The canvas's scroll bar, drawn as the style draws any scroll bar. Qt fills a shape of more
// than about 96 spans (device rows, two per row for an outline) through a thread pool, in
// slices; on a busy machine the wait for the pool costs more than the whole bar, and the bar
// is drawn at every step of a scroll. While the pointer neither hovers over nor presses a
// vertical bar, the style draws it into a band of 32 device rows at a time, which Qt fills on
// the painting thread, and one band of bare groove serves wherever the bar shows nothing
// else; otherwise, and on a scale that is not a whole number, it draws as QScrollBar does.
class CanvasScrollBar : public QScrollBar {
    Q_OBJECT

public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Kept from one paint to the next: the band under way and the band of groove alone.
    QImage m_band;
    QImage m_groove;
};

} // namespace quillmark
