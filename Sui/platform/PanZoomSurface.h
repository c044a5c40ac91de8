#pragma once

#include <QPointF>
#include <QWidget>

#include <functional>

namespace sui::platform {

// A transparent widget laid over a platform view (a map, a 3D scene) that turns mouse drags and wheel
// turns into pans and zooms. The view draws itself through the view graph; this widget only listens.
class PanZoomSurface final : public QWidget {
    Q_OBJECT
public:
    explicit PanZoomSurface(QWidget *parent = nullptr);

    // `delta` in points, the way the content should move; `factor` > 1 zooms in about `at`.
    std::function<void(QPointF delta)> onPan;
    std::function<void(QPointF at, double factor)> onZoom;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QPointF m_last;
    bool m_dragging = false;
};

} // namespace sui::platform
