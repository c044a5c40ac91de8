#pragma once

#include "Sui/colors/ColorValue.h"
#include "Sui/graph/GraphPart.h"
#include "Sui/layout/Geometry.h"

#include <QPainterPath>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace sui {

class Node;
class ViewGraph;
class GestureArena;
struct GestureAttachment;

// Where a press that a control follows is: going down, moving while held, coming up.
enum class PointerPhase { began, moved, ended };

// A place that reacts to a tap: in root coordinates, with the action to run.
struct TapTarget {
    QPainterPath area;
    Node *node = nullptr;
    std::function<void()> action;
    int count = 1;
    bool isButton = false;
    // A control that follows the pointer from press to release (sliders, steppers) gets every phase at a
    // root point here instead of the action on release.
    std::function<void(PointerPhase, const Point &)> track = {};
    // Controls: Tab reaches a focusable target, Space runs its action, and its own keys (arrows) go to
    // onKey while it has the focus (true when it took the key).
    bool focusable = false;
    std::function<bool(int key, Qt::KeyboardModifiers modifiers)> onKey = {};
    // Gestures: a gesture attached with gesture(), simultaneousGesture() or highPriorityGesture().
    std::shared_ptr<const GestureAttachment> gesture = {};
    // Gestures: an onTapGesture, which the gestures around it wait for.
    bool isTapGesture = false;
};

// A view that follows the pointer while no button is held, in root coordinates; `moved` gets the pointer's
// root point, or none when it leaves.
struct HoverTarget {
    QPainterPath area;
    Node *node = nullptr;
    std::function<void(std::optional<Point>)> moved;
};

// A view's context menu and its help tag, in root coordinates. `open` shows the
// menu for a right click at a root point.
struct ContextMenuTarget {
    QPainterPath area;
    Node *node = nullptr;
    std::function<void(const Point &)> open;
};
struct HelpTag {
    QPainterPath area;
    QString text;
    ColorScheme scheme = ColorScheme::light; // the appearance of the view it describes
};

// A scroll view's viewport in root coordinates; scrollBy moves its content by a delta in points and
// says whether it moved.
struct ScrollTarget {
    QPainterPath area;
    Node *node = nullptr;
    std::function<bool(const Point &delta)> scrollBy;
};

// What the pointer reaches in one view graph: the tap, hover, scroll and context-menu targets and the
// help tags its views record in the input pass over the laid-out tree, the press being followed and the
// gestures competing for it. A question brings the record up to date with the tree before it is answered
// (ViewGraph::recordInput). What views record while they are painted is not kept.
class InputTargets final : public GraphPart {
public:
    explicit InputTargets(ViewGraph &graph);
    ~InputTargets() override;
    InputTargets(const InputTargets &) = delete;
    InputTargets &operator=(const InputTargets &) = delete;

    // Forgets what the last input pass recorded, before the next one records it again.
    void clearInput() override;
    // A node that goes takes its targets, its hover and the press on it along.
    void forget(Node *node) override;

    // ---- taps and controls that follow a press
    std::vector<TapTarget> tapTargets() const;
    void addTapTarget(TapTarget target);
    // A mask that leaves out the subviews takes away the targets they added from `index` on.
    std::size_t tapTargetCount() const { return m_tapTargets.size(); }
    void removeTapTargetsFrom(std::size_t index);
    void setTapTargetArea(std::size_t index, const QPainterPath &area);
    // Tap targets drawn inside a viewport take taps only inside it.
    void clipTapTargets(std::size_t from, const QPainterPath &viewport);
    // A mouse press and release at a root point; the release runs the action of the target it hits.
    bool press(const Point &point);
    bool release(const Point &point);
    // The pointer moved while held: the pressed control that follows the pointer sees it.
    bool drag(const Point &point);
    Node *pressedNode() const { return m_pressed; }
    // Whether a button shows pressed: it is held and the pointer is on it.
    bool showsPressed(const Node &node) const { return m_pressed == &node && m_pressedUnderPointer; }
    // Forgets the press being followed: the system took over the drag it started.
    void cancelPress() { m_pressed = nullptr; }
    // Modifier keys held with the next pointer events (the host sets them from its mouse events).
    void setPointerModifiers(Qt::KeyboardModifiers modifiers);

    // ---- hover
    void addHoverTarget(HoverTarget target);
    // The pointer moved with no button held (none: it left the host).
    void hover(std::optional<Point> point);

    // ---- scroll views
    void addScrollTarget(ScrollTarget target);
    // A wheel turn at a root point: the innermost scroll view under it that can still move takes it (true).
    bool scroll(const Point &point, const Point &delta);

    // ---- context menus and help tags
    void addContextMenu(ContextMenuTarget target);
    // Opens the context menu of the innermost view under a root point; false when none there has one.
    bool openContextMenu(const Point &point);
    bool hasContextMenuAt(const Point &point) const;
    // How many clicks in a row the latest press makes (2 for a double-click).
    int clickCount() const;
    void addHelpTag(HelpTag tag);
    // The help text of the innermost view under a root point (empty when none has one).
    QString helpAt(const Point &point) const;
    // The help tag under `point`, if any.
    const HelpTag *helpTagAt(const Point &point) const;

private:
    std::function<void(PointerPhase, const Point &)> pressedTracker() const;
    bool followPressedButton(const Point &point);
    ViewGraph &m_graph;
    std::vector<TapTarget> m_tapTargets;
    Node *m_pressed = nullptr;
    bool m_pressedIsButton = false;
    bool m_pressedTracks = false;
    std::size_t m_pressedTracker = 0; // which of the pressed node's targets that follow the pointer, in drawing order
    bool m_pressedUnderPointer = false;
    std::unique_ptr<GestureArena> m_gestures;
    std::vector<HoverTarget> m_hoverTargets;
    std::set<Node *> m_hovered;
    std::vector<ScrollTarget> m_scrollTargets;
    std::vector<ContextMenuTarget> m_contextMenus;
    std::vector<HelpTag> m_helpTags;
};

} // namespace sui
