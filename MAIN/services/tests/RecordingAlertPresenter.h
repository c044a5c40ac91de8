#pragma once

#include "MAIN/services/AlertPresenter.h"

#include <QList>

namespace quillmark {

// A presenter for tests: records every request and answers each with a chosen response.
class RecordingAlertPresenter : public AlertPresenter {
public:
    void present(const AlertRequest &request, AlertCompletion completion) override;

    QList<AlertRequest> requests;
    int response = AlertResponse::firstButton;
    bool suppressionChecked = false;
};

} // namespace quillmark
