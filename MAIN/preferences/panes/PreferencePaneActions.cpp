#include "MAIN/preferences/panes/PreferencePaneActions.h"

void PreferencePaneActions::refreshCanvases(bool animated) const
{
    if (refreshAllCanvases)
        refreshAllCanvases(animated);
}
