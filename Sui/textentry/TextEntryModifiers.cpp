// The text-entry members of the data-flow modifiers: they write the environment the text fields below read.
#include "Sui/views/View.h"
#include "Sui/textentry/TextEntryEnvironment.h"
#include "Sui/textentry/TextField.h"

namespace sui {

View DataFlowModifiers::textFieldStyle(TextFieldStyle style) const
{
    return self().environment(env::textFieldStyle, style, "textFieldStyle");
}

View DataFlowModifiers::onSubmit(std::function<void()> action) const
{
    return self().transformEnvironment(env::submitActions, [action](env::SubmitActions &submit) { submit.actions.push_back(action); });
}

} // namespace sui
