#include "MAIN/windows/services/AlertPresenter.h"

#include <QDebug>

#include <utility>

namespace {

// Stands in while no presenter is installed (tools, tests, the moments before the application
// has started): nobody could answer a dialog, so the first button is taken.
class UnattendedAlertPresenter : public AlertPresenter
{
public:
    void present(const AlertRequest &request, AlertCompletion completion) override
    {
        qWarning().noquote() << "Alert with no presenter installed, answered with its first button:"
                             << request.messageText << "-" << request.informativeText;
        if (completion)
            completion(AlertResponse::firstButton, false);
    }
};

AlertPresenter *currentPresenter = nullptr;

} // namespace

AlertPresenter::~AlertPresenter() = default;

AlertPresenter &AlertPresenter::current()
{
    static UnattendedAlertPresenter unattended;
    return currentPresenter ? *currentPresenter : unattended;
}

AlertPresenter *AlertPresenter::setCurrent(AlertPresenter *presenter)
{
    return std::exchange(currentPresenter, presenter);
}

QString AlertPresenter::defaultSuppressionTitle()
{
    return QObject::tr("Do not show this message again");
}
