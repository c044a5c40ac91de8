#pragma once

#include "Sui/views/View.h"

#include <QString>

#include <functional>
#include <optional>

namespace vivantry {

class ExampleHost;

// A button that saves one of the files the documentation offers for download
// ("DOCS/Downloadables/<filename>") where the user chooses, and reports a missing file or a
// failed copy in an alert with the one button "Continue".
struct PromptAndSaveFile {
    QString filename;
    QString buttonText;

    // A push button titled buttonText (shown as it stands) that runs the save procedure.
    sui::View body() const;

    enum class Error { fileNotFound };
    // What went wrong: the missing resource, or the file system's description of a failed copy.
    struct Failure {
        std::optional<Error> error;
        QString description;
    };

    // The button's action, with the save panel of host (ExampleHost::chooseSaveLocation). finished
    // receives nothing after a successful copy and the failure otherwise; it is not called when the
    // user cancels. A missing file is reported at once, without a save panel. The copy replaces an
    // existing file in one step.
    static void save(ExampleHost &host, const QString &filename, std::function<void(const std::optional<Failure> &)> finished);

    static QString alertTitle(const Failure &failure);
    static QString alertMessage(const Failure &failure);
    // Shows the alert of failure with host; dismissed with "Continue".
    static void showAlert(ExampleHost &host, const Failure &failure, std::function<void()> dismissed = {});

    // Named in the message about a missing file.
    static QString supportAddress();
};

} // namespace vivantry
