#include "MAIN/services/Alerts.h"

#include <QCoreApplication>

namespace quillmark {

void showAlert(AlertPresenter &alerts, QObject *window, const QString &informativeText, const QString &messageText,
               const QStringList &buttonTitles, AlertStyle style, const std::optional<QString> &suppressionTitle,
               AlertCompletion completion)
{
    AlertRequest request;
    request.window = window;
    request.informativeText = informativeText;
    request.messageText = messageText;
    request.buttonTitles = buttonTitles;
    request.style = style;
    request.suppressionTitle = suppressionTitle;
    alerts.present(request, std::move(completion));
}

void askTabRestoration(AlertPresenter &alerts, AlertCompletion completion)
{
    QString name = QCoreApplication::applicationName();
    if (name.isEmpty())
        name = QStringLiteral("the application");
    showAlert(alerts, nullptr,
              QStringLiteral("It seems ") + name + QStringLiteral(" did not exit gracefully. Do you want to try reopening all tabs?"),
              QStringLiteral("Tab Restoration"), {QStringLiteral("Reopen Tabs"), QStringLiteral("Cancel")}, AlertStyle::critical,
              std::nullopt, std::move(completion));
}

namespace {

void alreadyExistsAlert(AlertPresenter &alerts, QObject *window, const QString &informativeText, AlertCompletion completion)
{
    showAlert(alerts, window, informativeText, QStringLiteral("Already Exists"), {QStringLiteral("Continue")}, AlertStyle::critical,
              std::nullopt, std::move(completion));
}

} // namespace

void folderExistsInDestinationAlert(AlertPresenter &alerts, QObject *window, const QString &folderName, AlertCompletion completion)
{
    alreadyExistsAlert(alerts, window,
                       QStringLiteral("A folder named '") + folderName + QStringLiteral("' already exists in the destination folder."),
                       std::move(completion));
}

void folderNameTakenAlert(AlertPresenter &alerts, QObject *window, const QString &folderName, AlertCompletion completion)
{
    alreadyExistsAlert(alerts, window,
                       QStringLiteral("A folder named '") + folderName +
                           QStringLiteral("' already exists. Please select a different name."),
                       std::move(completion));
}

} // namespace quillmark
