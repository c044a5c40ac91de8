#include "MAIN/windows/services/tests/RecordingAlertPresenter.h"

RecordingAlertPresenter::RecordingAlertPresenter()
    : m_previous(setCurrent(this))
{
}

RecordingAlertPresenter::~RecordingAlertPresenter()
{
    setCurrent(m_previous);
}

void RecordingAlertPresenter::present(const AlertRequest &request, AlertCompletion completion)
{
    requests.append(request);
    if (completion)
        completion(response, request.suppressionTitle ? suppressionChecked : false);
}
