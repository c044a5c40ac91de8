#pragma once

namespace quillmark {

// The menu-bar popover as the application delegate drives it: the tray icon follows its
// setting, the popover is made once launch is over, takes its colours from its setting, and
// opens or closes on the global hot key. MenuBarPopover is the program's; tests hand one
// that records the calls.
class StatusItemPopover {
public:
    virtual ~StatusItemPopover() = default;

    // The icon per "MenuBarPopoverDisabled" (and the desktop's tray).
    virtual void updateStatusItem() = 0;
    // Makes the popover and its content.
    virtual void setUpPopover() = 0;
    // The popover's colours per "MenuBarPopoverColorSchemeDark" (unset: the application's).
    virtual void applyPopoverAppearance() = 0;
    virtual void togglePopover() = 0;
};

} // namespace quillmark
