#include "Sui/state/DataFlowModifiers.h"
#include "Sui/views/View.h"
#include "Sui/graph/Node.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/layout/LayoutSupport.h"

namespace sui {

namespace {

struct ObservedValue {
    std::shared_ptr<const void> value;
    std::function<void(const void *)> action;
};

// onChange(of:): compares the value with the one of the previous update and, when it differs, runs the
// action once that update is done (so the action's own state writes start a new one). As in SwiftUI the
// action is the one the previous evaluation made: what it captured is what the view showed before.
class OnChangeModifier final : public PassThrough<OnChangeModifier> {
public:
    OnChangeModifier(const View &content, std::shared_ptr<const void> value, bool (*equals)(const void *, const void *),
                     std::function<void(const void *)> action)
        : PassThrough(content), m_value(std::move(value)), m_equals(equals), m_action(std::move(action))
    {
    }
    const char *name() const override { return "onChange"; }
    bool sameParameters(const ModifierImpl &) const override { return false; }
    void updateChildren(Node &node) const override
    {
        ObservedValue &seen = node.storage<ObservedValue>();
        if (seen.value && !m_equals(seen.value.get(), m_value.get()))
            node.graph().enqueueAction([action = seen.action, value = m_value] { action(value.get()); });
        seen.value = m_value;
        seen.action = m_action;
        ModifierImpl::updateChildren(node);
    }

private:
    std::shared_ptr<const void> m_value;
    bool (*m_equals)(const void *, const void *);
    std::function<void(const void *)> m_action;
};

} // namespace

View DataFlowModifiers::onChangeEntry(std::shared_ptr<const void> value, bool (*equals)(const void *, const void *),
                                      std::function<void(const void *)> action) const
{
    return View(std::make_shared<OnChangeModifier>(self(), std::move(value), equals, std::move(action)));
}

} // namespace sui
