#include "MAIN/windows/main-window/AppServices.h"

#include "MAIN/windows/main-window/TabService.h"

namespace {

struct State
{
    std::unique_ptr<TabService> tabService;
    bool booting = true;
};

State &state()
{
    static State instance;
    return instance;
}

} // namespace

TabService *AppServices::tabService()
{
    return state().tabService.get();
}

void AppServices::setTabService(std::unique_ptr<TabService> service)
{
    state().tabService = std::move(service);
}

TabService &AppServices::ensureTabService()
{
    if (!state().tabService)
        state().tabService = std::make_unique<TabService>();
    return *state().tabService;
}

bool AppServices::isBooting()
{
    return state().booting;
}

void AppServices::setBooting(bool booting)
{
    state().booting = booting;
}


ShellEvents &ShellEvents::shared()
{
    static ShellEvents *instance = new ShellEvents;
    return *instance;
}
