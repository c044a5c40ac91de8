#include "Vivantry/runtime/ExampleAlertSink.h"

#include <cstdio>

namespace {

ExampleAlertSink *installedSink = nullptr;

} // namespace

ExampleAlertSink::~ExampleAlertSink() = default;

void ExampleAlertSink::showAlert(const Alert &alert, std::function<void()> dismissed)
{
    if (installedSink) {
        installedSink->show(alert, std::move(dismissed));
        return;
    }
    std::printf("%s: %s\n", qPrintable(alert.messageText), qPrintable(alert.informativeText));
    if (dismissed)
        dismissed();
}

void ExampleAlertSink::setCurrent(ExampleAlertSink *sink)
{
    installedSink = sink;
}
