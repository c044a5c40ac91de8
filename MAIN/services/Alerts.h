#pragma once

#include "MAIN/services/AlertPresenter.h"

namespace quillmark {

// Every alert of the program goes through showAlert, which hands it to the presenter.
// window: a widget whose window the alert is a sheet on; nullptr for an application-modal alert.
void showAlert(AlertPresenter &alerts, QObject *window, const QString &informativeText, const QString &messageText,
               const QStringList &buttonTitles = {}, AlertStyle style = AlertStyle::warning,
               const std::optional<QString> &suppressionTitle = std::nullopt, AlertCompletion completion = {});

// "Tab Restoration": asked, modally, after the last run ended abnormally.
void askTabRestoration(AlertPresenter &alerts, AlertCompletion completion);
void folderExistsInDestinationAlert(AlertPresenter &alerts, QObject *window, const QString &folderName, AlertCompletion completion);
void folderNameTakenAlert(AlertPresenter &alerts, QObject *window, const QString &folderName, AlertCompletion completion);

} // namespace quillmark
