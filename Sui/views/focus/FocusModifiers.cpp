#include "Sui/focus/Focus.h"
#include "Sui/views/View.h"

#include "Sui/focus/FocusEnvironment.h"

namespace sui {

View FocusModifiers::focused(const Binding<bool> &isFocused) const
{
    return self().transformEnvironment(env::focusBindings, [isFocused](env::FocusBindings &focus) { focus.bindings.push_back(isFocused); });
}

View FocusModifiers::focusedValueEntry(const void *key, std::shared_ptr<void> value) const
{
    return self().transformEnvironment(env::publishedFocusValues, [key, value](env::PublishedFocusValues &published) {
        published.values.push_back(FocusedValue{key, value});
    });
}

View FocusModifiers::onCommand(const QString &selector, std::function<void()> action) const
{
    return self().transformEnvironment(
        env::commandHandlers, [selector, action](env::CommandHandlers &commands) { commands.handlers.emplace_back(selector, action); });
}

} // namespace sui
