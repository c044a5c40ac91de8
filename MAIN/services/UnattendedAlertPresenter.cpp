#include "MAIN/services/UnattendedAlertPresenter.h"

#include <QDebug>

namespace quillmark {

void UnattendedAlertPresenter::present(const AlertRequest &request, AlertCompletion completion)
{
    qWarning().noquote() << "Alert answered with its first button, as nobody is there to answer it:" << request.messageText << "-"
                         << request.informativeText;
    if (completion)
        completion(AlertResponse::firstButton, false);
}

} // namespace quillmark
