#include "Sui/gestures/InputTargets.h"

#include "Sui/gestures/GestureArena.h"
#include "Sui/graph/Node.h"
#include "Sui/gestures/PointerModifiers.h"
#include "Sui/graph/ViewGraph.h"

#include <algorithm>

namespace sui {

InputTargets::InputTargets(ViewGraph &graph) : m_graph(graph), m_gestures(std::make_unique<GestureArena>(graph)) {}

InputTargets::~InputTargets() = default;

InputTargets &ViewGraph::input() const { return part<InputTargets>(); }

void InputTargets::clearInput()
{
    m_tapTargets.clear();
    m_scrollTargets.clear();
    m_contextMenus.clear();
    m_helpTags.clear();
    m_hoverTargets.clear();
}

void InputTargets::forget(Node *node)
{
    m_gestures->forget(node);
    m_hovered.erase(node);
    std::erase_if(m_hoverTargets, [node](const HoverTarget &t) { return t.node == node; });
    if (m_pressed == node)
        m_pressed = nullptr;
    std::erase_if(m_tapTargets, [node](const TapTarget &t) { return t.node == node; });
    std::erase_if(m_contextMenus, [node](const ContextMenuTarget &t) { return t.node == node; });
}

std::vector<TapTarget> InputTargets::tapTargets() const
{
    m_graph.recordInput();
    return m_tapTargets;
}

void InputTargets::addTapTarget(TapTarget target)
{
    if (!m_graph.recordsInput())
        return;
    // A view on its way out is only drawn: it takes no taps.
    for (const Node *n = target.node; n; n = n->parent())
        if (n->isRemoved())
            return;
    m_tapTargets.push_back(std::move(target));
}

void InputTargets::removeTapTargetsFrom(std::size_t index)
{
    if (m_graph.recordsInput() && index < m_tapTargets.size())
        m_tapTargets.erase(m_tapTargets.begin() + std::ptrdiff_t(index), m_tapTargets.end());
}

void InputTargets::setTapTargetArea(std::size_t index, const QPainterPath &area)
{
    if (m_graph.recordsInput() && index < m_tapTargets.size())
        m_tapTargets[index].area = area;
}

void InputTargets::clipTapTargets(std::size_t from, const QPainterPath &viewport)
{
    if (!m_graph.recordsInput())
        return;
    for (std::size_t i = from; i < m_tapTargets.size(); ++i)
        m_tapTargets[i].area = m_tapTargets[i].area.intersected(viewport);
}

bool InputTargets::press(const Point &point)
{
    m_graph.recordInput();
    if (m_gestures->press(m_tapTargets, point, pointerModifiers().toInt()))
        return true;
    for (auto it = m_tapTargets.rbegin(); it != m_tapTargets.rend(); ++it) {
        if (it->area.contains(point)) {
            m_pressed = it->node;
            m_pressedIsButton = it->isButton;
            m_pressedUnderPointer = true;
            m_pressedTracks = bool(it->track);
            m_pressedTracker = std::size_t(
                std::count_if(std::next(it), m_tapTargets.rend(), [&](const TapTarget &t) { return t.node == m_pressed && t.track; }));
            if (it->isButton)
                m_pressed->setNeedsUpdate(); // a button style draws from isPressed
            if (it->track) {
                auto track = it->track;
                track(PointerPhase::began, point);
                m_graph.flush();
            }
            if (it->isButton || it->track)
                m_graph.needsDisplay();
            return true;
        }
    }
    m_pressed = nullptr;
    return false;
}

// The tracking handler the pressed node drew last, if the target pressed follows the pointer (a node may
// record other targets beside it, such as a list's disclosure chevrons, or several that follow the pointer,
// such as a list's rows and its scroll knob: the pressed one is found by its place among them).
std::function<void(PointerPhase, const Point &)> InputTargets::pressedTracker() const
{
    if (!m_pressed || !m_pressedTracks)
        return {};
    std::size_t seen = 0;
    for (const TapTarget &t : m_tapTargets)
        if (t.node == m_pressed && t.track && seen++ == m_pressedTracker)
            return t.track;
    return {};
}

bool InputTargets::drag(const Point &point)
{
    m_graph.recordInput();
    if (m_gestures->isTracking()) {
        m_gestures->move(point, pointerModifiers().toInt());
        return true;
    }
    const auto track = pressedTracker();
    if (!track)
        return followPressedButton(point);
    track(PointerPhase::moved, point);
    m_graph.flush();
    return true;
}

// A held button shows pressed while the pointer is on it, released while it is dragged off.
bool InputTargets::followPressedButton(const Point &point)
{
    if (!m_pressed || !m_pressedIsButton)
        return false;
    auto top = std::find_if(m_tapTargets.rbegin(), m_tapTargets.rend(), [&](const TapTarget &t) { return t.area.contains(point); });
    const bool on = top != m_tapTargets.rend() && top->node == m_pressed;
    if (on != m_pressedUnderPointer) {
        m_pressedUnderPointer = on;
        m_pressed->setNeedsUpdate();
        m_graph.needsDisplay();
        m_graph.flush();
    }
    return true;
}

bool InputTargets::release(const Point &point)
{
    m_graph.recordInput();
    if (m_gestures->isTracking()) {
        m_gestures->release(point, pointerModifiers().toInt());
        m_graph.needsDisplay();
        return true;
    }
    const auto track = pressedTracker();
    Node *pressed = m_pressed;
    m_pressed = nullptr;
    if (!pressed)
        return false;
    if (m_pressedIsButton)
        pressed->setNeedsUpdate();
    m_graph.needsDisplay();
    if (track) {
        track(PointerPhase::ended, point);
        m_graph.flush();
        return true;
    }
    for (auto it = m_tapTargets.rbegin(); it != m_tapTargets.rend(); ++it) {
        if (it->area.contains(point)) {
            if (it->node != pressed)
                return false;
            auto action = it->action;
            action();
            m_graph.flush();
            return true;
        }
    }
    return false;
}

void InputTargets::setPointerModifiers(Qt::KeyboardModifiers modifiers) { pointerModifiers() = modifiers; }

void InputTargets::addHoverTarget(HoverTarget target)
{
    if (!m_graph.recordsInput())
        return;
    for (const Node *n = target.node; n; n = n->parent())
        if (n->isRemoved())
            return;
    m_hoverTargets.push_back(std::move(target));
}

void InputTargets::hover(std::optional<Point> point)
{
    m_graph.recordInput();
    std::set<Node *> inside;
    std::vector<std::function<void(std::optional<Point>)>> calls;
    std::vector<std::optional<Point>> arguments;
    for (const HoverTarget &t : m_hoverTargets) {
        const bool in = point && t.area.contains(*point);
        if (in)
            inside.insert(t.node);
        if (in || m_hovered.count(t.node)) {
            calls.push_back(t.moved);
            arguments.push_back(in ? point : std::nullopt);
        }
    }
    m_hovered = std::move(inside);
    for (std::size_t i = 0; i < calls.size(); ++i)
        calls[i](arguments[i]);
    m_graph.flush();
}

void InputTargets::addScrollTarget(ScrollTarget target)
{
    if (m_graph.recordsInput())
        m_scrollTargets.push_back(std::move(target));
}

bool InputTargets::scroll(const Point &point, const Point &delta)
{
    m_graph.recordInput();
    // Innermost first: scroll views inside others are drawn after them.
    for (auto it = m_scrollTargets.rbegin(); it != m_scrollTargets.rend(); ++it) {
        if (!it->area.contains(point))
            continue;
        if (it->scrollBy(delta)) {
            m_graph.layoutAgain();
            return true;
        }
    }
    return false;
}

void InputTargets::addContextMenu(ContextMenuTarget target)
{
    if (m_graph.recordsInput())
        m_contextMenus.push_back(std::move(target));
}

bool InputTargets::openContextMenu(const Point &point)
{
    m_graph.recordInput();
    for (auto it = m_contextMenus.rbegin(); it != m_contextMenus.rend(); ++it) {
        if (it->area.contains(point)) {
            const std::function<void(const Point &)> open = it->open; // the menu may redraw the host
            open(point);
            return true;
        }
    }
    return false;
}

int InputTargets::clickCount() const { return m_gestures->clickCount(); }

bool InputTargets::hasContextMenuAt(const Point &point) const
{
    m_graph.recordInput();
    return std::any_of(m_contextMenus.begin(), m_contextMenus.end(), [&](const ContextMenuTarget &t) { return t.area.contains(point); });
}

void InputTargets::addHelpTag(HelpTag tag)
{
    if (m_graph.recordsInput())
        m_helpTags.push_back(std::move(tag));
}

QString InputTargets::helpAt(const Point &point) const
{
    const HelpTag *tag = helpTagAt(point);
    return tag ? tag->text : QString();
}

const HelpTag *InputTargets::helpTagAt(const Point &point) const
{
    m_graph.recordInput();
    for (auto it = m_helpTags.rbegin(); it != m_helpTags.rend(); ++it)
        if (it->area.contains(point))
            return &*it;
    return nullptr;
}

} // namespace sui
