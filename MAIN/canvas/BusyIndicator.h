#pragma once

#include <QBasicTimer>
#include <QWidget>

namespace quillmark {

// A small spinning progress indicator, in a regular or a mini variant.
class BusyIndicator : public QWidget {
    Q_OBJECT

public:
    enum class ControlSize { regular, mini };

    explicit BusyIndicator(ControlSize size, QWidget *parent = nullptr);

    ControlSize controlSize() const { return m_size; }
    bool isAnimating() const { return m_timer.isActive(); }
    void startAnimation();

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    ControlSize m_size;
    QBasicTimer m_timer;
    int m_step = 0;
};

} // namespace quillmark
