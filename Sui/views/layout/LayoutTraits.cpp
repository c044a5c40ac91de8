#include "Sui/views/View.h"
#include "Sui/layout/LayoutSupport.h"

namespace sui {

namespace {

// layoutPriority: stacks offer space to higher priorities first.
class LayoutPriorityTrait final : public PassThrough<LayoutPriorityTrait> {
public:
    LayoutPriorityTrait(const View &content, double priority) : PassThrough(content), m_priority(priority) {}
    const char *name() const override { return "layoutPriority"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        return static_cast<const LayoutPriorityTrait &>(other).m_priority == m_priority;
    }
    double layoutPriority(const Node &) const override { return m_priority; }

private:
    double m_priority;
};

// layoutValue: a value a custom layout reads from the subview.
class LayoutValueTrait final : public PassThrough<LayoutValueTrait> {
public:
    LayoutValueTrait(const View &content, const void *key, std::shared_ptr<const void> value)
        : PassThrough(content), m_key(key), m_value(std::move(value))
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

private:
    const void *m_key;
    std::shared_ptr<const void> m_value;
};

} // namespace

View LayoutModifiers::layoutPriority(double priority) const { return View(std::make_shared<LayoutPriorityTrait>(self(), priority)); }

View LayoutModifiers::layoutValueEntry(const void *key, std::shared_ptr<const void> value) const
{
    return View(std::make_shared<LayoutValueTrait>(self(), key, std::move(value)));
}

} // namespace sui
