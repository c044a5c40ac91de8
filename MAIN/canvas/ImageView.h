#pragma once

#include "MAIN/canvas/FadingView.h"

#include <QImage>

#include <functional>

namespace trestle {
class DarkModeState;
}

namespace quillmark {

// A fading view that shows one image, drawn for the appearance darkMode tells at the view's size
// (scaled down to fit, never up, and centred).
class ImageView : public FadingView {
    Q_OBJECT

public:
    // Draws the picture for a size, an appearance and a device pixel ratio.
    using Drawing = std::function<QImage(const QSize &size, bool dark, qreal devicePixelRatio)>;

    // darkMode: not owned.
    ImageView(Drawing drawing, const QSize &imageSize, const trestle::DarkModeState &darkMode, QWidget *parent = nullptr);
    // The named image of the asset catalogue.
    static Drawing assetImage(const QString &name);

    QSize imageSize() const { return m_imageSize; }
    QSize sizeHint() const override { return m_imageSize; }
    // Draws the picture anew, for a drawing whose result changed.
    void redraw();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Drawing m_drawing;
    QSize m_imageSize;
    const trestle::DarkModeState &m_darkMode;
    QImage m_cached;
    bool m_cachedDark = false;
};

} // namespace quillmark
