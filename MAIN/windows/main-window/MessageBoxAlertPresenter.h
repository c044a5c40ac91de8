#pragma once

#include "MAIN/services/AlertPresenter.h"

namespace quillmark {

// Shows each alert as a message box: a sheet on the request's window, else modal for the
// whole application. Without a screen to show it on (offscreen or minimal platform) the alert
// goes to the console and takes the first button.
class MessageBoxAlertPresenter : public AlertPresenter {
public:
    void present(const AlertRequest &request, AlertCompletion completion) override;
};

} // namespace quillmark
