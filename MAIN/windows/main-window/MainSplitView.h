#pragma once

#include <QSplitter>

namespace quillmark {

// The main window's split view: the sidebar on the left, the page on the right. It
// remembers the sidebar's width at the start of the last divider drag or when the
// sidebar was last hidden (lastWidth, the initial width until then), which the sidebar
// uses when it is shown again.
class MainSplitView : public QSplitter {
    Q_OBJECT

public:
    // A new window's sidebar: it leaves a window of the default size the card text width the
    // examples are made for (CustomMarker::defaultWidth).
    static constexpr int initialSidebarWidth = 200;

    explicit MainSplitView(QWidget *parent = nullptr);

    double lastWidth() const { return m_lastWidth; }

    // Called when the mouse goes down on a divider.
    void dividerPressed();
    // Keeps the sidebar's width now as lastWidth (not while it is hidden).
    void rememberSidebarWidth();

protected:
    QSplitterHandle *createHandle() override;

private:
    double m_lastWidth = initialSidebarWidth;
};

} // namespace quillmark
