#pragma once

#include "MAIN/preferences/shortcuts/KeyboardSetup.h"

// Where the application's shortcut table keeps "Shortcuts", and how it tells the program that
// the table was saved.
struct ShortcutSettings
{
    static KeyboardSetup::Storage storage();
    static void postMappingsChanged();
};
