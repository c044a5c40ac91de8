#pragma once

#include "Sui/hosting/HostingView.h"

namespace vivantry {

class AnyViewWithModel;
class ExampleHost;

// The widget in which a live example runs inside a card. A mouse press goes to the example
// first; then the content controller of the window hears of it (when it answers
// "mouseDownOnClickableHostingControllerWithCallingView"), so a click into an example can
// end a selection of card text as a click into the card would. The example sees the
// program's appearance as its colour scheme and follows it when it changes, and finds its
// host and the host's platform services in its environment (exampleEnvironment).
class ClickableHostingController : public sui::HostingView {
    Q_OBJECT

public:
    // Without a clock the view runs on exampleHost's (ExampleHost::clock), else on the system's.
    // exampleHost outlives the view.
    ClickableHostingController(const sui::View &rootView, ExampleHost &exampleHost, QWidget *parent = nullptr, sui::Clock *clock = nullptr);
    // environment is exampleEnvironment(exampleHost), made already by the caller.
    ClickableHostingController(const sui::View &rootView, const sui::EnvironmentValues &environment, ExampleHost &exampleHost,
                               QWidget *parent = nullptr, sui::Clock *clock = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void applyAppearance(bool dark);

    ExampleHost &m_exampleHost;
};

// The environment of the examples hosted on exampleHost: its appearance as their colour scheme, the host
// itself (exampleHostKey), its platform services (sui::env::platformServices) and its link opener.
sui::EnvironmentValues exampleEnvironment(ExampleHost &exampleHost);

// A new hosting controller showing view on exampleHost, as the registries return it: no snippet text view.
AnyViewWithModel hostedView(const sui::View &view, ExampleHost &exampleHost);
AnyViewWithModel hostedView(const sui::View &view, const sui::EnvironmentValues &environment, ExampleHost &exampleHost);

} // namespace vivantry
