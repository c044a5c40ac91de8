#pragma once

#include "MAIN/services/AlertPresenter.h"

namespace quillmark {

// Answers every alert with its first button, with a console line: for programs nobody sits at
// (tools, benchmarks), where no dialog could be answered.
class UnattendedAlertPresenter final : public AlertPresenter {
public:
    void present(const AlertRequest &request, AlertCompletion completion) override;
};

} // namespace quillmark
