#pragma once

#include <QIcon>
#include <QWidget>

class QToolButton;

namespace trestle {
class DarkModeState;
}

namespace quillmark {

// The sidebar's switch between the table of contents (segment 0) and the bookmarks
// (segment 1). The selected segment shows the filled form of its image, in the form for the
// appearance it is handed.
class TreeSegmentedControl : public QWidget {
    Q_OBJECT

public:
    explicit TreeSegmentedControl(const trestle::DarkModeState &darkMode, QWidget *parent = nullptr);

    int selectedSegment() const { return m_selected; }
    void setSelectedSegment(int segment);

    // The image name each segment shows now.
    QString imageName(int segment) const;

signals:
    // The user picked a segment.
    void segmentActivated(int segment);

private:
    void updateSegmentImages();

    const trestle::DarkModeState &m_darkMode;
    QToolButton *m_segments[2] = {nullptr, nullptr};
    int m_selected = 0;
};

} // namespace quillmark
