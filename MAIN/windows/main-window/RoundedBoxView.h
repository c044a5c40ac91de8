#pragma once

#include <QWidget>

namespace quillmark {

// The content of the search suggestion window: a panel in the sidebar's colour whose
// corners are rounded by rcvCornerRadius (10) at any size.
class RoundedBoxView : public QWidget {
    Q_OBJECT

public:
    explicit RoundedBoxView(QWidget *parent = nullptr);

    double rcvCornerRadius() const { return m_cornerRadius; }

    // The shape the panel shows: the rectangle with corners of the radius, the radius
    // shrunk to half the shorter side when the panel is smaller than two radii.
    QPainterPath shape() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    double m_cornerRadius = 10;
};

} // namespace quillmark
