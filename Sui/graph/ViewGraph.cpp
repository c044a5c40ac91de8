#include "Sui/graph/ViewGraph.h"

#include "Sui/environment/ControlActiveState.h"
#include "Sui/animation/MatchedGeometryGroups.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/animation/TransactionCommits.h"
#include "Sui/state/EvaluationContext.h"

#include <utility>

#include <cxxabi.h>

#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace sui {

namespace {
const EnvironmentValues &defaultEnvironment()
{
    static const EnvironmentValues values;
    return values;
}
} // namespace

const EnvironmentValues &currentEnvironment()
{
    const EnvironmentValues *environment = evaluationContext().environment;
    return environment ? *environment : defaultEnvironment();
}

void noteEnvironmentRead(const void *key)
{
    if (key != &env::controlActiveState)
        return;
    // A body under a view that sets the state itself does not follow the window's.
    if (const auto *node = dynamic_cast<const Node *>(currentDependent()))
        if (currentEnvironment().inherits(key, node->graph().environment()))
            node->graph().drawnValueReads().noteRead();
}

namespace {

// Graphs alive, for the commits a new transaction asks of them.
std::vector<ViewGraph *> &liveGraphs()
{
    static std::vector<ViewGraph *> graphs;
    return graphs;
}

void commitLiveGraphsBefore(const Transaction &transaction)
{
    const std::vector<ViewGraph *> graphs = liveGraphs();
    for (ViewGraph *graph : graphs)
        graph->commitBefore(transaction);
}

// Updating, laying out and drawing each walk the tree another of them changes: none starts inside another.
struct BusyScope {
    explicit BusyScope(int &busy) : m_busy(busy)
    {
        Q_ASSERT_X(m_busy == 0, "ViewGraph", "the graph is entered again while it updates, lays out or draws");
        ++m_busy;
    }
    ~BusyScope() { --m_busy; }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;
    int &m_busy;
};

} // namespace

ViewGraph::ViewGraph(Clock *clock) : m_clock(clock ? clock : &m_fallbackClock)
{
    detail::setTransactionStartHook(&commitLiveGraphsBefore);
    liveGraphs().push_back(this);
}

ViewGraph::~ViewGraph()
{
    Q_ASSERT_X(m_busy == 0, "ViewGraph", "a graph is destroyed while it updates, lays out or draws");
    std::erase(liveGraphs(), this);
    m_tornDown = true;
    m_root.reset();
}

// Writes made under one animation and then under another in the same action are two updates, each with
// its own transaction, as each write in SwiftUI carries the transaction it was made in: one body
// evaluation for both would give every change the last animation. Writes without an animation still
// join the pending update.
void ViewGraph::commitBefore(const Transaction &transaction)
{
    if (m_busy || !m_updateScheduled || !m_pendingTransaction.animation || m_pendingTransaction == transaction)
        return;
    runUpdate();
    scheduleUpdate({}); // what the commit changed is laid out with the rest at the next flush
}

void ViewGraph::setClock(Clock *clock) { m_clock = clock ? clock : &m_fallbackClock; }

void ViewGraph::setRootView(const ViewBase &view)
{
    m_rootView = view;
    scheduleUpdate({});
}

void ViewGraph::setEnvironment(const EnvironmentValues &environment)
{
    // The window's activation alone changed: the views take the new state where they had the host's, the
    // bodies that read it update, and the rest are drawn again as they are, not updated and laid out.
    if (m_root && !m_updateScheduled && m_environment.differOnlyIn(&env::controlActiveState, environment)) {
        Node::ReplacedEnvironments replaced;
        m_root->replaceInheritedValue(&env::controlActiveState, m_environment, environment, replaced);
        m_environment = environment;
        m_drawnValueReads.notifyChanged();
        needsDisplay();
        return;
    }
    m_environment = environment;
    scheduleUpdate({});
}

void ViewGraph::scheduleUpdate(const Transaction &transaction)
{
    if (transaction.animation)
        m_pendingTransaction = transaction;
    if (m_updateScheduled)
        return;
    m_updateScheduled = true;
    if (onNeedsUpdate)
        onNeedsUpdate();
}

void ViewGraph::enqueueAction(std::function<void()> action) { m_actions.push_back(std::move(action)); }

void ViewGraph::setAnimating(Node *node, bool animating)
{
    if (animating)
        m_animating.insert(node);
    else
        m_animating.erase(node);
}

void ViewGraph::forget(Node *node)
{
    m_animating.erase(node);
    m_removed.erase(node);
    removeAlarms(node);
    m_preferenceReaders.erase(node);
    for (std::size_t i = 0; i < m_parts.size(); ++i)
        m_parts[i].second->forget(node);
}

void ViewGraph::runUpdate()
{
    const BusyScope busy(m_busy);
    m_updateScheduled = false;
    // A drawing out of date is never painted: what it holds (images, text layouts) goes with it.
    markOutOfDate();
    m_drawing.clear();
    m_placedSinceUpdate = false;
    ++m_cycle;
    m_now = m_clock->now();
    m_cycleTransaction = m_pendingTransaction;
    m_pendingTransaction = {};
    // A root view of another kind is a new view: its node and what the old one kept go.
    if (m_root && m_root->viewPointer() && !m_root->view().sameKind(*m_rootView.impl()))
        m_root.reset();
    if (!m_root)
        m_root = std::make_unique<Node>(*this, nullptr, ViewID{0});
    m_root->update(m_rootView, m_environment, Transaction{});
}

void ViewGraph::flush() { flushPending(); }

bool ViewGraph::flushPending()
{
    bool updated = false;
    bool placed = false;
    bool placedLast = false;
    for (int round = 0; round < 64; ++round) {
        if (m_updateScheduled) {
            runUpdate();
            updated = true;
        }
        if (m_actions.empty()) {
            if (!updated || !m_hasHostSize)
                break;
            // Lay out what the updates changed; preference changes seen there may queue more actions.
            m_placementAnimates = true;
            placeRoot();
            m_placementAnimates = false;
            updated = false;
            placed = true;
            if (m_actions.empty() && !m_updateScheduled) {
                placedLast = true;
                break;
            }
            continue;
        }
        std::vector<std::function<void()>> actions;
        actions.swap(m_actions);
        for (auto &action : actions)
            action();
    }
    if (placed)
        needsDisplay();
    return placedLast;
}

Size ViewGraph::sizeThatFits(const ProposedSize &proposal)
{
    if (m_updateScheduled || !m_root)
        flush();
    return m_root ? m_root->sizeThatFits(proposal) : Size(0, 0);
}

void ViewGraph::layout(const Size &size)
{
    m_hostSize = size;
    m_hasHostSize = true;
    bool laidOut = false;
    if (m_updateScheduled || !m_root || !m_actions.empty()) {
        laidOut = flushPending(); // lays out once the host size is known
        if (!m_root)
            return;
    }
    // A layout the flush ended with, nothing pending after it, is this one: a second pass would only
    // place every view again where it is.
    if (!laidOut)
        placeRoot();
    if (!m_actions.empty())
        flush(); // preference changes seen by this layout
    needsDisplay();
}

void ViewGraph::placeRoot()
{
    const BusyScope busy(m_busy);
    Q_ASSERT_X(m_root, "ViewGraph::placeRoot", "a graph is laid out before its first update");
    const ProposedSize proposal = ProposedSize::of(m_hostSize);
    m_inLayoutPass = true;
    ++m_layoutPass;
    const Size s = m_root->sizeThatFits(proposal);
    m_root->place(Point((m_hostSize.width() - s.width()) / 2, (m_hostSize.height() - s.height()) / 2), proposal);
    // Views that take a matched source's geometry follow it once the source has been placed.
    for (int round = 0; round < 3 && takeMatchedGeometryChange(*this); ++round) {
        ++m_layoutPass;
        const Size again = m_root->sizeThatFits(proposal);
        m_root->place(Point((m_hostSize.width() - again.width()) / 2, (m_hostSize.height() - again.height()) / 2), proposal);
    }
    m_inLayoutPass = false;
    resolvePreferences();
    markOutOfDate();
    m_drawing.clear();
    m_placedSinceUpdate = true;
}

// Preference values depend on the layout (anchors), so readers look at them after it. Inner readers go
// first: what they build may report values to outer ones. A reader that rebuilt its views may change what
// others see, so the pass repeats a few times until nothing changes.
void ViewGraph::resolvePreferences()
{
    for (int round = 0; round < 4 && !m_preferenceReaders.empty(); ++round) {
        std::vector<std::pair<int, Node *>> readers;
        for (Node *n : m_preferenceReaders) {
            int depth = 0;
            for (const Node *p = n->parent(); p; p = p->parent())
                ++depth;
            readers.emplace_back(depth, n);
        }
        std::stable_sort(readers.begin(), readers.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        bool rebuilt = false;
        for (const auto &[depth, node] : readers)
            if (m_preferenceReaders.count(node)) // still there: an earlier reader may have rebuilt it away
                rebuilt = node->view().refreshPreferences(*node) || rebuilt;
        if (!rebuilt)
            break;
    }
}

void ViewGraph::tick()
{
    m_now = m_clock->now();
    runAlarms();
    const std::vector<Node *> nodes(m_animating.begin(), m_animating.end());
    for (Node *n : nodes) {
        if (n->hasRunningValueAnimations())
            n->invalidateLayout();
        n->pruneAnimations(m_now);
    }
    dropFinishedRemovals();
    if (m_root)
        layoutAgain();
}

void ViewGraph::layoutAgain()
{
    if (m_hasHostSize)
        layout(m_hostSize);
}

void ViewGraph::needsDisplay() const
{
    markOutOfDate();
    if (onNeedsDisplay)
        onNeedsDisplay();
}

void ViewGraph::addAlarm(Node *node, double time, std::function<void()> action)
{
    m_alarms.push_back({time, m_alarmOrder++, node, std::move(action)});
}

void ViewGraph::removeAlarms(Node *node)
{
    std::erase_if(m_alarms, [node](const Alarm &a) { return a.node == node; });
}

std::optional<double> ViewGraph::nextAlarm() const
{
    if (m_alarms.empty())
        return std::nullopt;
    return std::min_element(m_alarms.begin(), m_alarms.end(), [](const Alarm &a, const Alarm &b) { return a.time < b.time; })->time;
}

void ViewGraph::runAlarms()
{
    // Bounded, so that a clock that jumps far ahead never holds the GUI thread: past this many the
    // remaining due alarms wait for the next tick.
    constexpr int maximumPerTick = 10000;
    bool ran = false;
    for (int i = 0; i < maximumPerTick; ++i) {
        auto due = std::min_element(m_alarms.begin(), m_alarms.end(), [](const Alarm &a, const Alarm &b) {
            return a.time < b.time || (a.time == b.time && a.order < b.order);
        });
        if (due == m_alarms.end() || due->time > m_now)
            break;
        const std::function<void()> action = std::move(due->action);
        m_alarms.erase(due);
        action();
        ran = true;
    }
    if (ran && m_updateScheduled)
        flush();
}

void ViewGraph::dropFinishedRemovals()
{
    // Dropping a node forgets it and the nodes below it, so look for the next one afresh each time.
    for (;;) {
        auto it = std::find_if(m_removed.begin(), m_removed.end(), [](Node *n) { return n->removalFinished(); });
        if (it == m_removed.end())
            break;
        Node *node = *it;
        m_removed.erase(it);
        node->parent()->dropRemovedChild(node);
    }
}

void ViewGraph::markOutOfDate() const
{
    m_drawingCurrent = false;
    m_inputCurrent = false;
}

const DisplayList &ViewGraph::render()
{
    walk(true, !m_busy && inputDue());
    return m_drawing;
}

const DisplayList &ViewGraph::drawing() { return m_drawingCurrent ? m_drawing : render(); }

void ViewGraph::recordInput()
{
    if (!m_busy && inputDue())
        walk(!m_drawingCurrent, true);
}

bool ViewGraph::inputDue() const { return !m_inputCurrent && m_placedSinceUpdate; }

// The views draw as they would be painted whichever of the two is recorded, so that each target covers what
// its view draws (a shape by its fill, text by its lines, cut by the clips); when only the input is due the
// list is measured for that and thrown away.
void ViewGraph::walk(bool draw, bool input)
{
    const BusyScope busy(m_busy);
    // What the walk itself changes (a drawn value read, a view asking to be drawn again) leaves what it
    // records to be recorded again.
    if (draw)
        m_drawingCurrent = true;
    if (input) {
        m_inputCurrent = true;
        for (std::size_t i = 0; i < m_parts.size(); ++i)
            m_parts[i].second->clearInput();
        m_widgets.clear();
        m_namedSpaces.clear();
    }
    RenderContext context(*this, m_lastDrawnItems + m_lastDrawnItems / 8 + 16);
    m_recordsInput = input;
    if (m_root && m_root->isPlaced())
        context.renderNode(*m_root);
    m_recordsInput = false;
    if (!draw)
        return;
    for (std::size_t i = 0; i < m_parts.size(); ++i)
        m_parts[i].second->drawOver(context);
    m_lastDrawnItems = context.itemCount();
    m_drawing = context.takeList();
}

void ViewGraph::addHostedWidget(const Node &node, QWidget *widget, const Rect &rootFrame, std::size_t tapTargetsBefore)
{
    if (m_recordsInput)
        m_widgets.push_back({widget, &node, rootFrame, tapTargetsBefore});
}

void ViewGraph::nameCoordinateSpace(const QString &name, const QTransform &toRoot)
{
    if (m_recordsInput)
        m_namedSpaces[name] = toRoot;
}

GraphPart *ViewGraph::findPart(const void *key) const
{
    for (const auto &[partKey, part] : m_parts)
        if (partKey == key)
            return part.get();
    return nullptr;
}

GraphPart &ViewGraph::addPart(const void *key, std::unique_ptr<GraphPart> part) const
{
    m_parts.emplace_back(key, std::move(part));
    return *m_parts.back().second;
}

// The input record is a cache of the laid-out tree: bringing it up to date is no change a caller sees.
std::vector<HostedWidget> ViewGraph::hostedWidgets() const
{
    const_cast<ViewGraph *>(this)->recordInput();
    return m_widgets;
}

std::optional<QTransform> ViewGraph::namedSpace(const QString &name) const
{
    const_cast<ViewGraph *>(this)->recordInput();
    const auto it = m_namedSpaces.find(name);
    return it == m_namedSpaces.end() ? std::nullopt : std::optional<QTransform>(it->second);
}

QString ViewGraph::layoutDump(const std::function<QString(Node &)> &note) const
{
    QStringList lines;
    auto fmt = [](const Rect &r) {
        return QStringLiteral("(%1, %2, %3 x %4)")
            .arg(r.x(), 0, 'g', 6)
            .arg(r.y(), 0, 'g', 6)
            .arg(r.width(), 0, 'g', 6)
            .arg(r.height(), 0, 'g', 6);
    };
    std::function<void(Node &, int)> visit = [&](Node &n, int depth) {
        QString line =
            QStringLiteral("%1%2 %3 root %4")
                .arg(QString(depth * 2, QLatin1Char(' ')), QString::fromUtf8(n.view().name()), fmt(n.frame()), fmt(n.frameInRoot()));
        if (const QString said = note ? note(n) : QString(); !said.isEmpty())
            line += u' ' + said;
        lines << line;
        for (const auto &c : n.children())
            visit(*c, depth + 1);
    };
    if (m_root && m_root->isPlaced())
        visit(*m_root, 0);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace sui
