#include "Sui/animation/MatchedGeometry.h"

#include "Sui/animation/MatchedGeometryGroups.h"
#include "Sui/animation/MatchedGeometryModifier.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/layout/LayoutSupport.h"

#include <algorithm>
#include <map>
#include <vector>

namespace sui {

namespace {

struct GroupKey {
    std::uintptr_t nspace;
    std::size_t id;
    bool operator<(const GroupKey &o) const { return nspace != o.nspace ? nspace < o.nspace : id < o.id; }
};

// One view of a group: where its layout put it in the root's coordinates (sources only).
struct Member {
    Node *node = nullptr;
    bool isSource = true;
    bool placed = false;
    Rect frameInRoot;
};

struct GraphGroups {
    std::map<GroupKey, std::vector<Member>> groups;
    bool changed = false; // a source moved: the views that follow it must be laid out again
};

std::map<const ViewGraph *, GraphGroups> &allGroups()
{
    static std::map<const ViewGraph *, GraphGroups> groups;
    return groups;
}

bool isLeaving(const Node &node)
{
    for (const Node *n = &node; n; n = n->parent())
        if (n->isRemoved())
            return true;
    return false;
}

// The insertion or removal that `node` is part of, if one runs.
const TransitionRun *transitionAround(const Node &node)
{
    for (const Node *n = &node; n; n = n->parent())
        if (const TransitionRun *run = n->transitionRun())
            return run;
    return nullptr;
}

Rect lerp(const Rect &from, const Rect &to, double t, MatchedGeometryProperties properties, UnitPoint anchor)
{
    Size size = to.size();
    if (includes(properties, MatchedGeometryProperties::size))
        size = Size(from.width() + (to.width() - from.width()) * t, from.height() + (to.height() - from.height()) * t);
    Point at = anchor.in(to);
    if (includes(properties, MatchedGeometryProperties::position)) {
        const Point a = anchor.in(from);
        at = a + (at - a) * t;
    }
    return Rect(at - anchor.in(size), size);
}

class MatchedGeometryModifier final : public ModifierOf<MatchedGeometryModifier> {
public:
    MatchedGeometryModifier(const ViewBase &content, ViewID id, NamespaceID nspace, MatchedGeometryProperties properties, UnitPoint anchor,
                            bool isSource)
        : ModifierOf(content), m_key{nspace.value, id.hash}, m_properties(properties), m_anchor(anchor), m_isSource(isSource)
    {
    }
    const char *name() const override { return "matchedGeometryEffect"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const MatchedGeometryModifier &>(other);
        return !(o.m_key < m_key) && !(m_key < o.m_key) && o.m_properties == m_properties && o.m_anchor == m_anchor &&
               o.m_isSource == m_isSource;
    }
    void updateChildren(Node &node) const override
    {
        join(node);
        ModifierImpl::updateChildren(node);
    }
    void willUnmount(Node &node) const override { leave(node); }

    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        return node.child(0)->sizeThatFits(childProposal(node, proposal));
    }
    void placeChildren(Node &node, const Size &size, const ProposedSize &proposal) const override
    {
        Node &child = *node.child(0);
        const ProposedSize p = childProposal(node, proposal);
        const Size childSize = child.sizeThatFits(p);
        Point origin = m_anchor.in(size)-m_anchor.in(childSize);
        if (const Member *source = sourceFor(node); source && includes(m_properties, MatchedGeometryProperties::position)) {
            bool invertible = false;
            const QTransform fromRoot = node.transformToRoot().inverted(&invertible);
            if (invertible)
                origin = fromRoot.map(m_anchor.in(source->frameInRoot)) - m_anchor.in(childSize);
        }
        child.place(origin, p);
        if (m_isSource)
            record(node, node.transformToRoot().mapRect(Rect(Point(0, 0), size)));
    }
    void render(Node &node, RenderContext &context) const override
    {
        context.save();
        if (const auto morph = morphed(node, context.transform()))
            context.concat(*morph);
        context.renderChildren(node);
        context.restore();
    }

private:
    std::vector<Member> &group(const Node &node) const { return allGroups()[&node.graph()].groups[m_key]; }
    Member *memberOf(Node &node) const
    {
        auto &members = group(node);
        auto it = std::find_if(members.begin(), members.end(), [&node](const Member &m) { return m.node == &node; });
        return it == members.end() ? nullptr : &*it;
    }
    void join(Node &node) const
    {
        if (Member *self = memberOf(node)) {
            self->isSource = m_isSource;
            return;
        }
        // A view whose id or namespace changed leaves its old group.
        leave(node);
        group(node).push_back({&node, m_isSource, false, {}});
        followersMustMove(allGroups()[&node.graph()], group(node));
    }
    void leave(Node &node) const
    {
        auto graphIt = allGroups().find(&node.graph());
        if (graphIt == allGroups().end())
            return;
        for (auto groupIt = graphIt->second.groups.begin(); groupIt != graphIt->second.groups.end();) {
            auto &members = groupIt->second;
            const auto before = members.size();
            members.erase(std::remove_if(members.begin(), members.end(), [&node](const Member &m) { return m.node == &node; }),
                          members.end());
            if (members.size() != before)
                followersMustMove(graphIt->second, members);
            groupIt = members.empty() ? graphIt->second.groups.erase(groupIt) : std::next(groupIt);
        }
        if (graphIt->second.groups.empty())
            allGroups().erase(graphIt);
    }
    static void followersMustMove(GraphGroups &groups, const std::vector<Member> &members)
    {
        for (const Member &m : members) {
            if (!m.isSource) {
                m.node->invalidateLayout();
                groups.changed = true;
            }
        }
    }
    void record(Node &node, const Rect &frame) const
    {
        Member *self = memberOf(node);
        if (!self || (self->placed && self->frameInRoot == frame))
            return;
        self->placed = true;
        self->frameInRoot = frame;
        followersMustMove(allGroups()[&node.graph()], group(node));
    }
    // The source this view follows: the last placed source of the group that is not on its way out.
    const Member *sourceFor(Node &node) const
    {
        if (m_isSource)
            return nullptr;
        const auto &members = group(node);
        for (auto it = members.rbegin(); it != members.rend(); ++it)
            if (it->isSource && it->placed && it->node != &node && !isLeaving(*it->node))
                return &*it;
        return nullptr;
    }
    ProposedSize childProposal(Node &node, const ProposedSize &proposal) const
    {
        const Member *source = sourceFor(node);
        if (source && includes(m_properties, MatchedGeometryProperties::size))
            return ProposedSize::of(source->frameInRoot.size());
        return proposal;
    }
    // While one view of a group arrives and another leaves in the same animated change, each is drawn on its
    // way from the other's frame to its own (the arriving one) or from its own to the other's (the leaving one).
    std::optional<QTransform> morphed(Node &node, const QTransform &drawnToRoot) const
    {
        const TransitionRun *run = transitionAround(node);
        const Member *self = memberOf(node);
        if (!run || !self || !self->placed)
            return std::nullopt;
        const Member *other = nullptr;
        for (const Member &m : group(node))
            if (m.node != &node && m.isSource && m.placed && isLeaving(*m.node) != run->removal)
                other = &m;
        if (!other)
            return std::nullopt;
        const double progress = run->animation.progress(node.graph().now() - run->start);
        const Rect own = self->frameInRoot;
        const Rect drawn = run->removal ? lerp(own, other->frameInRoot, progress, m_properties, m_anchor)
                                        : lerp(other->frameInRoot, own, progress, m_properties, m_anchor);
        if (!(own.width() > 0) || !(own.height() > 0))
            return std::nullopt;
        // From the view's own frame to the drawn one, in the root; back into the view's coordinates as they
        // are drawn now (the containers around it may be moving too).
        bool invertible = false;
        // A leaving view keeps the frame it last had, though its container may since have moved.
        const QTransform placed = node.transformToRoot();
        const Point shift = own.topLeft() - placed.map(Point(0, 0));
        const QTransform toRoot = placed * QTransform::fromTranslate(shift.x(), shift.y());
        const QTransform fromRoot = drawnToRoot.inverted(&invertible);
        if (!invertible)
            return std::nullopt;
        const QTransform rootMove = QTransform::fromTranslate(-own.x(), -own.y()) *
                                    QTransform::fromScale(drawn.width() / own.width(), drawn.height() / own.height()) *
                                    QTransform::fromTranslate(drawn.x(), drawn.y());
        return toRoot * rootMove * fromRoot;
    }

    GroupKey m_key;
    MatchedGeometryProperties m_properties;
    UnitPoint m_anchor;
    bool m_isSource;
};

} // namespace

bool takeMatchedGeometryChange(const ViewGraph &graph)
{
    auto it = allGroups().find(&graph);
    if (it == allGroups().end() || !it->second.changed)
        return false;
    it->second.changed = false;
    return true;
}

ViewBase make::matchedGeometry(const ViewBase &content, ViewID id, const NamespaceID &nspace, MatchedGeometryProperties properties,
                               UnitPoint anchor, bool isSource)
{
    return ViewBase(std::make_shared<MatchedGeometryModifier>(content, id, nspace, properties, anchor, isSource));
}

} // namespace sui
