#pragma once

#include "MAIN/windows/services/AlertPresenter.h"

// Every alert of the program goes through showAlert, which hands it to the current presenter.
void showAlert(QWidget *window,
               const QString &informativeText,
               const QString &messageText,
               const QStringList &buttonTitles = {},
               AlertStyle style = AlertStyle::warning,
               const std::optional<QString> &suppressionTitle = std::nullopt,
               AlertCompletion completion = {});

// "Tab Restoration": asked, modally, after the last run ended abnormally.
void askTabRestoration(AlertCompletion completion);
void folderExistsInDestinationAlert(QWidget *window, const QString &folderName, AlertCompletion completion);
void folderNameTakenAlert(QWidget *window, const QString &folderName, AlertCompletion completion);
