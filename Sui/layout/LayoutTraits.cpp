#include "Sui/layout/LayoutSupport.h"

namespace sui {

namespace {

// layoutPriority: stacks offer space to higher priorities first.
class LayoutPriorityTrait final : public ModifierOf<LayoutPriorityTrait> {
public:
    LayoutPriorityTrait(const View &content, double priority) : ModifierOf(content), m_priority(priority) {}
    const char *name() const override { return "layoutPriority"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        return static_cast<const LayoutPriorityTrait &>(other).m_priority == m_priority;
    }
    double layoutPriority(const Node &) const override { return m_priority; }
    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        return node.child(0)->sizeThatFits(proposal);
    }
    void placeChildren(Node &node, const Size &, const ProposedSize &proposal) const override
    {
        node.child(0)->place(Point(0, 0), proposal);
    }

private:
    double m_priority;
};

// layoutValue: a value a custom layout reads from the subview.
class LayoutValueTrait final : public ModifierOf<LayoutValueTrait> {
public:
    LayoutValueTrait(const View &content, const void *key, std::shared_ptr<const void> value)
        : ModifierOf(content), m_key(key), m_value(std::move(value))
    {
    }
    const char *name() const override { return "layoutValue"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const LayoutValueTrait &>(other);
        return o.m_key == m_key && o.m_value == m_value;
    }
    const void *layoutValue(const Node &node, const void *key) const override
    {
        if (key == m_key)
            return m_value.get();
        return ModifierImpl::layoutValue(node, key);
    }
    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        return node.child(0)->sizeThatFits(proposal);
    }
    void placeChildren(Node &node, const Size &, const ProposedSize &proposal) const override
    {
        node.child(0)->place(Point(0, 0), proposal);
    }

private:
    const void *m_key;
    std::shared_ptr<const void> m_value;
};

} // namespace

View make::layoutPriority(const View &content, double priority)
{
    return View(std::make_shared<LayoutPriorityTrait>(content, priority));
}

View make::layoutValue(const View &content, const void *key, std::shared_ptr<const void> value)
{
    return View(std::make_shared<LayoutValueTrait>(content, key, std::move(value)));
}

} // namespace sui
