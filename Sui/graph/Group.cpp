#include "Sui/graph/Modifiers.h"
#include "Sui/graph/Node.h"
#include "Sui/graph/ViewImpl.h"
#include "Sui/layout/Layout.h"

namespace sui {

namespace {

// At the root of its host, with only custom views' nodes above it, a list of views stands one below the
// other, as a hosting view on macOS arranges a list of views.
bool standsAtHostRoot(const Node &node)
{
    for (const Node *p = node.parent(); p; p = p->parent())
        if (!p->instance())
            return false;
    return true;
}

const VStackLayout &rootStack()
{
    static const VStackLayout stack;
    return stack;
}

// Views that stand for a list of views: inside a container they are replaced by their members; on their
// own they stack their members like a ZStack, or like a VStack at the root of their host.
class MultiView : public ViewImpl {
public:
    void updateChildren(Node &node) const override
    {
        std::vector<FlatChild> list;
        flatten(list, ViewID{0});
        EnvironmentValues environment = node.environment();
        if (standsAtHostRoot(node))
            environment.set(stackAxisKey, std::optional<Axis>(Axis::vertical));
        node.updateChildList(list, environment);
    }
    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        if (!standsAtHostRoot(node))
            return ViewImpl::sizeThatFits(node, proposal);
        LayoutCache cache;
        return rootStack().sizeThatFits(proposal, node.subviews(), cache);
    }
    void placeChildren(Node &node, const Size &size, const ProposedSize &proposal) const override
    {
        if (!standsAtHostRoot(node))
            return ViewImpl::placeChildren(node, size, proposal);
        LayoutCache cache;
        rootStack().placeSubviews(Rect(Point(0, 0), size), proposal, node.subviews(), cache);
    }
    std::optional<double> explicitAlignment(Node &node, const AlignmentKey *key, const Size &size) const override
    {
        if (!standsAtHostRoot(node))
            return std::nullopt;
        LayoutCache cache;
        return rootStack().explicitAlignment(key, Rect(Point(0, 0), size), node.proposalFor(size), node.subviews(), cache);
    }
};

class EmptyViewImpl final : public MultiView {
public:
    const char *name() const override { return "EmptyView"; }
    bool equals(const ViewImpl &other) const override { return dynamic_cast<const EmptyViewImpl *>(&other); }
    bool flatten(std::vector<FlatChild> &, ViewID) const override { return true; }
};

class GroupImpl final : public MultiView {
public:
    explicit GroupImpl(ViewBaseList content) : m_content(std::move(content)) {}
    const char *name() const override { return "Group"; }
    bool equals(const ViewImpl &other) const override
    {
        auto o = dynamic_cast<const GroupImpl *>(&other);
        if (!o || o->m_content.size() != m_content.size())
            return false;
        for (std::size_t i = 0; i < m_content.size(); ++i)
            if (!sameView(o->m_content[i], m_content[i]))
                return false;
        return true;
    }
    bool flatten(std::vector<FlatChild> &out, ViewID base) const override
    {
        flattenInto(m_content, out, base);
        return true;
    }

private:
    ViewBaseList m_content;
};

class ForEachImpl final : public MultiView {
public:
    explicit ForEachImpl(std::vector<std::pair<ViewID, ViewBase>> items, std::vector<TagValue> tags = {})
        : m_items(std::move(items)), m_tags(std::move(tags))
    {
    }
    const char *name() const override { return "ForEach"; }
    bool equals(const ViewImpl &other) const override
    {
        auto o = dynamic_cast<const ForEachImpl *>(&other);
        if (!o || o->m_items.size() != m_items.size())
            return false;
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (!(o->m_items[i].first == m_items[i].first) || !sameView(o->m_items[i].second, m_items[i].second))
                return false;
        return true;
    }
    bool flatten(std::vector<FlatChild> &out, ViewID base) const override
    {
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            const auto &[id, view] = m_items[i];
            const ViewID key{combineIds(base.hash, id.hash)};
            const std::size_t first = out.size();
            if (!view.impl()->flatten(out, key))
                out.push_back({view, key, -1});
            // A list's selection holds the element's id: each member carries it as its tag.
            if (i < m_tags.size())
                for (std::size_t m = first; m < out.size(); ++m)
                    if (out[m].tag.isEmpty())
                        out[m].tag = m_tags[i];
        }
        return true;
    }

private:
    std::vector<std::pair<ViewID, ViewBase>> m_items;
    std::vector<TagValue> m_tags;
};

class ConditionalImpl final : public MultiView {
public:
    ConditionalImpl(bool condition, ViewBase then, ViewBase otherwise)
        : m_condition(condition), m_then(std::move(then)), m_otherwise(std::move(otherwise))
    {
    }
    const char *name() const override { return "If"; }
    bool equals(const ViewImpl &other) const override
    {
        auto o = dynamic_cast<const ConditionalImpl *>(&other);
        return o && o->m_condition == m_condition && sameView(o->m_then, m_then) && sameView(o->m_otherwise, m_otherwise);
    }
    bool flatten(std::vector<FlatChild> &out, ViewID base) const override
    {
        const ViewID key{combineIds(base.hash, m_condition ? 1 : 2)};
        const ViewBase &branch = m_condition ? m_then : m_otherwise;
        if (!branch.impl()->flatten(out, key))
            out.push_back({branch, key, -1});
        return true;
    }

private:
    bool m_condition;
    ViewBase m_then;
    ViewBase m_otherwise;
};

} // namespace

ViewBase make::empty()
{
    static const ViewBase empty(std::make_shared<EmptyViewImpl>());
    return empty;
}

ViewBase::ViewBase() : ViewBase(make::empty().impl()) {}

ViewBase make::group(ViewBaseList content) { return ViewBase(std::make_shared<GroupImpl>(std::move(content))); }

ViewBase make::forEach(std::vector<std::pair<ViewID, ViewBase>> items, std::vector<TagValue> tags)
{
    return ViewBase(std::make_shared<ForEachImpl>(std::move(items), std::move(tags)));
}

ViewBase make::conditional(bool condition, const ViewBase &then, const ViewBase &otherwise)
{
    return ViewBase(std::make_shared<ConditionalImpl>(condition, then, otherwise));
}

} // namespace sui
