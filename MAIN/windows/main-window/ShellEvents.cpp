#include "MAIN/windows/main-window/ShellEvents.h"

ShellEvents &ShellEvents::shared()
{
    static ShellEvents *instance = new ShellEvents;
    return *instance;
}
