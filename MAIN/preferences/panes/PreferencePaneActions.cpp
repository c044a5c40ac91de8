#include "MAIN/preferences/panes/PreferencePaneActions.h"

namespace {
PreferencePaneActions &installed()
{
    static PreferencePaneActions actions;
    return actions;
}
} // namespace

const PreferencePaneActions &PreferencePaneActions::current()
{
    return installed();
}

void PreferencePaneActions::set(PreferencePaneActions actions)
{
    installed() = std::move(actions);
}

void PreferencePaneActions::refreshCanvases(bool animated)
{
    if (installed().refreshAllCanvases)
        installed().refreshAllCanvases(animated);
}
