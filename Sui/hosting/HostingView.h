#pragma once

#include "Sui/animation/Clock.h"
#include "Sui/views/View.h"

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace sui {

class ViewGraph;

// A QWidget that hosts a view tree: it reports the tree's size for a proposal, lays it out in its own size
// (centred), paints it, forwards clicks, ticks animations while any runs, and can be dimmed and snapshotted.
// Qt widgets placed by WidgetView become its children.
class HostingView : public QWidget {
    Q_OBJECT
public:
    explicit HostingView(const View &root = View(), QWidget *parent = nullptr, Clock *clock = nullptr);
    // With the values of setEnvironment() from the start, so that the graph is handed its environment once.
    HostingView(const View &root, const EnvironmentValues &environment, QWidget *parent = nullptr, Clock *clock = nullptr);
    ~HostingView() override;

    void setRootView(const View &root);
    // Values every view of this host sees (the application's colour scheme...). The host adds its display
    // scale and its window's undo manager unless these set them.
    void setEnvironment(const EnvironmentValues &environment);
    Size sizeThatFits(const ProposedSize &proposal);
    QSize sizeHint() const override;

    void setDimmed(bool dimmed);
    bool isDimmed() const { return m_dimmed; }
    // The view drawn at full opacity, whatever the dimming.
    QImage snapshot();

    // Brings pending updates, layout and animations up to the clock's time (tests and tools call this).
    void advance();
    // Whether the view shows controls that take the keyboard focus, as the host's focus policy then says
    // too. A host not drawn yet lays out and renders its view to know.
    bool takesKeyboardFocus();
    QString layoutDump();
    ViewGraph &graph() const { return *m_graph; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // The wheel scrolls the scroll view under the pointer; what none takes goes on to the parent widget.
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override; // hover ends
    // Keyboard for controls: Tab between them, Space, their own keys and the views' shortcuts.
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Drag and drop: drags from elsewhere (other views, the file manager) reach the drop target under the
    // pointer.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // A hosted widget lies above everything the host draws, yet a view drawn after it stands over it: a left
    // press on the widget (or on what it holds: a text view's viewport, its buttons) where such a view takes
    // presses goes to the views, and so do the moves and the release that follow it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scheduleFlush();
    void syncLayout();
    void updateFrameTimer();
    void placeHostedWidgets();
    void routePressesFrom(QWidget *hosted);
    // Whether a view drawn after the hosted widget holding `widget`, and not one around it, takes a press at
    // a point of the host.
    bool drawnOverAt(const QWidget *widget, const QPointF &point) const;
    void applyEnvironment();
    void updateFocusPolicy();
    void followFocus(QWidget *now);
    void updateFocusProxy();
    // Moves the keyboard focus to the next (or previous) of the controls and hosted fields in the order they
    // are drawn; false past the last one, with no control focused, so that the focus can leave the host.
    bool moveAmongTabStops(bool forward);
    // Drag and drop: a drag begun here that leaves the host goes on as the system's drag; the host may be
    // deleted before it returns.
    void handOffDrag();

    SystemClock m_systemClock;
    std::unique_ptr<ViewGraph> m_graph;
    QTimer m_frameTimer;
    QTimer m_alarmTimer; // wakes the graph for its next timer or timeline entry
    bool m_dimmed = false;
    bool m_flushQueued = false;
    bool m_drawn = false;
    EnvironmentValues m_environment;
    double m_displayScale = 0;
    UndoManager *m_undoManager = nullptr;
    int m_activeState = -1; // the ControlActiveState the graph was last given
    QPointer<QWidget> m_editingField; // the hosted field that has the keyboard focus, if any
    bool m_pointerInside = false;
    QPointer<QWidget> m_pressedThrough; // the widget under a press that went to the views drawn over it
};

// Renders `view` in a host of `size` at clock time `seconds` (appear actions run at time 0); returns the
// picture at the given pixel ratio and, when asked, the layout dump.
QImage renderView(const View &view, const Size &size, double seconds = 0, QString *layoutDump = nullptr, double devicePixelRatio = 1);

} // namespace sui
