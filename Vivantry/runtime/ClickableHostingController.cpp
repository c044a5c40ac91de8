#include "Vivantry/runtime/ClickableHostingController.h"

#include "Vivantry/runtime/AnyViewWithModel.h"
#include "Vivantry/runtime/ExampleHost.h"
#include "Vivantry/runtime/ResponderMessages.h"

#include "Sui/environment/Environment.h"
#include "Sui/environment/OpenURLAction.h"
#include "Sui/environment/PlatformServices.h"
#include "Sui/graph/ViewGraph.h"
#include "Trestle/DarkModeState.h"

namespace vivantry {

ClickableHostingController::ClickableHostingController(const sui::View &rootView, ExampleHost &exampleHost, QWidget *parent,
                                                       sui::Clock *clock)
    : ClickableHostingController(rootView, exampleEnvironment(exampleHost), exampleHost, parent, clock)
{
}

ClickableHostingController::ClickableHostingController(const sui::View &rootView, const sui::EnvironmentValues &environment,
                                                       ExampleHost &exampleHost, QWidget *parent, sui::Clock *clock)
    : sui::HostingView(rootView, environment, parent, clock ? clock : exampleHost.clock()), m_exampleHost(exampleHost)
{
    connect(&exampleHost.darkMode(), &trestle::DarkModeState::changed, this, &ClickableHostingController::applyAppearance);
}

void ClickableHostingController::applyAppearance(bool)
{
    setEnvironment(exampleEnvironment(m_exampleHost));
    update();
}

void ClickableHostingController::mousePressEvent(QMouseEvent *event)
{
    sui::HostingView::mousePressEvent(event);
    ResponderMessages::sendToContentViewController(this, ResponderMessages::mouseDownOnClickableHostingControllerWithCallingView, this);
}

sui::EnvironmentValues exampleEnvironment(ExampleHost &exampleHost)
{
    sui::EnvironmentValues environment;
    environment.set(sui::env::colorScheme, exampleHost.darkMode().isDark() ? sui::ColorScheme::dark : sui::ColorScheme::light);
    environment.set(exampleHostKey, &exampleHost);
    environment.set(sui::env::platformServices, exampleHost.platformServices());
    // The example's links leave through the program, which opens an address whole or not at all. A relative
    // address is no link: it is turned down without a word, as the system's action does.
    environment.set(sui::env::openURL,
                    sui::OpenURLAction([host = &exampleHost](const QUrl &url) { return !url.isRelative() && host->openUrl(url); }));
    return environment;
}

AnyViewWithModel hostedView(const sui::View &view, ExampleHost &exampleHost)
{
    return AnyViewWithModel(new ClickableHostingController(view, exampleHost));
}

AnyViewWithModel hostedView(const sui::View &view, const sui::EnvironmentValues &environment, ExampleHost &exampleHost)
{
    return AnyViewWithModel(new ClickableHostingController(view, environment, exampleHost));
}

} // namespace vivantry
