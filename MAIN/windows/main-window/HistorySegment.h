#pragma once

#include <QWidget>

class QToolButton;

namespace quillmark {

// The back and forward control of the main window's toolbar: two joined buttons,
// segment 0 goes back, segment 1 forward.
class HistorySegment : public QWidget {
    Q_OBJECT

public:
    explicit HistorySegment(QWidget *parent = nullptr);

    void setEnabled(int segment, bool enabled);
    bool isEnabled(int segment) const;
    // The segment last pressed (0 or 1; -1 before the first press).
    int selectedSegment() const { return m_selected; }

    QToolButton *button(int segment) const;

signals:
    void pressed(int segment);

protected:
    void changeEvent(QEvent *event) override;

private:
    // Again after the palette or the direction changed: the style draws them in its colours.
    void updateIcons();

    QToolButton *m_back = nullptr;
    QToolButton *m_forward = nullptr;
    int m_selected = -1;
};

} // namespace quillmark
