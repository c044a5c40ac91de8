#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QVariantAnimation;

namespace quillmark {

// The find indicator: a yellow box that pops up over a match, with the match's characters
// drawn on it, and fades away a moment later. One per view it is shown in.
class FindIndicatorView : public QWidget {
    Q_OBJECT

public:
    // Draws the match's characters, in the coordinates of the view shown in.
    using Drawing = std::function<void(QPainter &)>;

    // Shows the indicator over rects (in host's coordinates), popping it up anew.
    static FindIndicatorView *showIn(QWidget *host, const QList<QRectF> &rects, Drawing drawCharacters);
    static FindIndicatorView *of(const QWidget *host);

    const QList<QRectF> &rects() const { return m_rects; }
    int timesShown() const { return m_timesShown; }
    void dismiss();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    explicit FindIndicatorView(QWidget *host);
    void popUp(const QList<QRectF> &rects, Drawing drawCharacters);

    QList<QRectF> m_rects;
    Drawing m_drawCharacters;
    QPointer<QVariantAnimation> m_animation;
    qreal m_scale = 1.0;
    qreal m_opacity = 1.0;
    int m_timesShown = 0;
};

} // namespace quillmark
