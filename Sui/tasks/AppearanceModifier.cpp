#include "Sui/views/View.h"
#include "Sui/graph/Node.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/layout/LayoutSupport.h"

namespace sui {

namespace {

// onAppear / onDisappear: the action runs after the update that inserted (or removed) the view.
class AppearanceModifier final : public PassThrough<AppearanceModifier> {
public:
    AppearanceModifier(const View &content, std::function<void()> action, bool appear)
        : PassThrough(content), m_action(std::move(action)), m_appear(appear)
    {
    }
    const char *name() const override { return m_appear ? "onAppear" : "onDisappear"; }
    bool sameParameters(const ModifierImpl &) const override { return false; }
    void didMount(Node &node) const override
    {
        if (m_appear)
            node.graph().enqueueAction(m_action);
    }
    void willUnmount(Node &node) const override
    {
        if (!m_appear)
            node.graph().enqueueAction(m_action);
    }

private:
    std::function<void()> m_action;
    bool m_appear;
};

} // namespace

View TaskModifiers::onAppear(std::function<void()> action) const
{
    return View(std::make_shared<AppearanceModifier>(self(), std::move(action), true));
}

View TaskModifiers::onDisappear(std::function<void()> action) const
{
    return View(std::make_shared<AppearanceModifier>(self(), std::move(action), false));
}

} // namespace sui
