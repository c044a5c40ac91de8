#pragma once

#include "Sui/views/View.h"

#include <QUrl>

namespace vivantry {

class ExampleHost;

// The message of NotSupported, with a "Learn More" button that opens the help page about
// examples that cannot run, naming the system and program versions, through the example's host.
struct NotAvailableMessage {
    sui::View body() const;

    // ".../live-examples-unavailable?macOS=<system host emulates>&appVersion=<bundle version>".
    static QUrl helpPageAddress(const ExampleHost &host);
    // Opens the help page with host.
    static void learnMore(ExampleHost &host);
};

} // namespace vivantry
