#pragma once

#include <QWidget>

#include <memory>

class QPainter;

namespace quillmark {

// A view with an opacity of its own, as the platform's views have: it and its subviews
// draw with the product of its alpha and that of its fading ancestors. A view at alpha 0
// is invisible but still takes the pointer.
class FadingView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal alpha READ alpha WRITE setAlpha)

public:
    explicit FadingView(QWidget *parent = nullptr);

    qreal alpha() const { return m_alpha; }
    void setAlpha(qreal alpha);
    // The opacity to paint with.
    qreal drawingAlpha() const;

protected:
    // A smooth painter at the opacity to paint with, for a paint event; none while the
    // view is invisible.
    std::unique_ptr<QPainter> fadingPainter();

private:
    qreal m_alpha = 1.0;
};

} // namespace quillmark
