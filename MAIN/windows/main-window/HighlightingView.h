#pragma once

#include <QWidget>

// The background of one suggestion row: the selection colour while highlighted,
// nothing otherwise.
class HighlightingView : public QWidget
{
    Q_OBJECT

public:
    explicit HighlightingView(QWidget *parent = nullptr);

    bool highlighted() const { return m_highlighted; }
    // The suggestion lists set it and ask for a redraw.
    void setHighlighted(bool highlighted);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_highlighted = false;
};
