#include "MAIN/windows/services/Alerts.h"

#include <QCoreApplication>

void showAlert(QObject *window,
               const QString &informativeText,
               const QString &messageText,
               const QStringList &buttonTitles,
               AlertStyle style,
               const std::optional<QString> &suppressionTitle,
               AlertCompletion completion)
{
    AlertRequest request;
    request.window = window;
    request.informativeText = informativeText;
    request.messageText = messageText;
    request.buttonTitles = buttonTitles;
    request.style = style;
    request.suppressionTitle = suppressionTitle;
    AlertPresenter::current().present(request, std::move(completion));
}

void askTabRestoration(AlertCompletion completion)
{
    QString name = QCoreApplication::applicationName();
    if (name.isEmpty())
        name = QStringLiteral("the application");
    showAlert(nullptr,
              QStringLiteral("It seems ") + name + QStringLiteral(" did not exit gracefully. Do you want to try reopening all tabs?"),
              QStringLiteral("Tab Restoration"),
              {QStringLiteral("Reopen Tabs"), QStringLiteral("Cancel")},
              AlertStyle::critical,
              std::nullopt,
              std::move(completion));
}

namespace {

void alreadyExistsAlert(QObject *window, const QString &informativeText, AlertCompletion completion)
{
    showAlert(window, informativeText, QStringLiteral("Already Exists"), {QStringLiteral("Continue")},
              AlertStyle::critical, std::nullopt, std::move(completion));
}

} // namespace

void folderExistsInDestinationAlert(QObject *window, const QString &folderName, AlertCompletion completion)
{
    alreadyExistsAlert(window,
                       QStringLiteral("A folder named '") + folderName + QStringLiteral("' already exists in the destination folder."),
                       std::move(completion));
}

void folderNameTakenAlert(QObject *window, const QString &folderName, AlertCompletion completion)
{
    alreadyExistsAlert(window,
                       QStringLiteral("A folder named '") + folderName + QStringLiteral("' already exists. Please select a different name."),
                       std::move(completion));
}
