#include "MAIN/canvas/CanvasScrollBar.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quillmark {

void CanvasScrollBar::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QTransform toDevice = painter.deviceTransform();
    const qreal scale = toDevice.m22();
    QStyleOptionSlider option;
    initStyleOption(&option);
    // What QScrollBar gives the style while no pointer is on the bar.
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    const bool pointerOnBar = underMouse() || isSliderDown() || QWidget::mouseGrabber() == this;
    if (orientation() != Qt::Vertical || pointerOnBar || toDevice.type() > QTransform::TxScale || toDevice.m11() != scale || scale < 1 ||
        scale != std::round(scale) || style()->styleHint(QStyle::SH_ScrollBar_Transient, &option, this)) {
        painter.end();
        QScrollBar::paintEvent(event);
        return;
    }
    // Bands drawn apart and laid side by side: the style's own clipping stays within a band.
    // The style gets the pixel ratio, the transformation and the painter's settings it would
    // get drawing on the bar, so the bands are the bar's pixels. (Rendered into a picture of
    // another scale than its screen's, the bar comes out drawn at the picture's scale, where
    // Qt would enlarge parts drawn at the screen's.)
    const int band = std::max(1, 32 / int(scale));
    const QSize bandSize = QSize(width(), band) * int(scale);
    const qreal deviceRatio = painter.device()->devicePixelRatio();
    for (QImage *image : {&m_band, &m_groove}) {
        if (image->size() != bandSize)
            *image = QImage(bandSize, QImage::Format_ARGB32_Premultiplied);
        image->setDevicePixelRatio(deviceRatio);
    }
    const auto drawBand = [&](QImage &image, int top) {
        image.fill(Qt::transparent);
        QPainter bandPainter(&image);
        bandPainter.setRenderHints(painter.renderHints());
        bandPainter.setFont(painter.font());
        bandPainter.setPen(painter.pen());
        bandPainter.setBrush(painter.brush());
        bandPainter.scale(scale / deviceRatio, scale / deviceRatio);
        bandPainter.translate(0, -top);
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &bandPainter, this);
    };
    // Most bands show the groove alone, the same all along the bar in most styles: one such
    // band is drawn and laid down for all of them, once the first and last of them came out
    // alike. A band of groove alone stays a few points clear of the groove's ends, the knob
    // and the arrows, whose outlines and shading may reach beyond their rectangles. With
    // nothing to scroll (an empty page) the knob fills the groove and is as even along it.
    constexpr int clearance = 4;
    const auto partRect = [&](QStyle::SubControl part) { return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this); };
    const QRect groove = partRect(QStyle::SC_ScrollBarGroove).adjusted(0, clearance, 0, -clearance);
    QRegion others;
    for (const QStyle::SubControl part : {QStyle::SC_ScrollBarSlider, QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine}) {
        if (part != QStyle::SC_ScrollBarSlider || minimum() != maximum())
            others += partRect(part).adjusted(0, -clearance, 0, clearance);
    }
    std::vector<int> plainTops;
    for (int top = 0; top < height(); top += band) {
        const QRect place(0, top, width(), band);
        if (groove.contains(place) && !others.intersects(place) && event->region().intersects(place))
            plainTops.push_back(top);
    }
    bool grooveServes = false;
    if (plainTops.size() > 2) {
        drawBand(m_groove, plainTops.front());
        drawBand(m_band, plainTops.back());
        grooveServes = m_groove == m_band;
    }
    for (int top = 0; top < height(); top += band) {
        const QRect place(0, top, width(), band);
        if (!event->region().intersects(place))
            continue;
        if (grooveServes && std::binary_search(plainTops.cbegin(), plainTops.cend(), top)) {
            painter.drawImage(place, m_groove, m_groove.rect());
            continue;
        }
        drawBand(m_band, top);
        painter.drawImage(place, m_band, m_band.rect());
    }
}

} // namespace quillmark
