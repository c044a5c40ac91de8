#include "MAIN/windows/main-window/MessageBoxAlertPresenter.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

namespace quillmark {

namespace {

QMessageBox::Icon iconFor(AlertStyle style)
{
    switch (style) {
    case AlertStyle::informational: return QMessageBox::Information;
    case AlertStyle::critical: return QMessageBox::Critical;
    case AlertStyle::warning: break;
    }
    return QMessageBox::Warning;
}

bool canShowDialogs()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

void MessageBoxAlertPresenter::present(const AlertRequest &request, AlertCompletion completion)
{
    // A dialog nobody can see would wait forever.
    if (!canShowDialogs()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(request.messageText), qPrintable(request.informativeText));
        if (completion)
            completion(AlertResponse::firstButton, false);
        return;
    }

    QWidget *window = qobject_cast<QWidget *>(request.window.data());
    auto *box = new QMessageBox(window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(iconFor(request.style));
    // The title stands out as a heading, as alerts on the desktop show theirs.
    box->setTextFormat(Qt::RichText);
    box->setText(QStringLiteral("<b>%1</b>").arg(request.messageText.toHtmlEscaped()));
    box->setWindowTitle(QCoreApplication::applicationName());
    box->setInformativeText(request.informativeText);
    if (request.suppressionTitle) {
        const QString title = request.suppressionTitle->isEmpty() ? defaultSuppressionTitle() : *request.suppressionTitle;
        box->setCheckBox(new QCheckBox(title, box));
    }

    const QStringList titles = request.buttonTitles.isEmpty() ? QStringList{QObject::tr("OK")} : request.buttonTitles;
    QList<QAbstractButton *> buttons;
    for (int i = 0; i < titles.size(); ++i) {
        const bool cancels = titles.at(i) == QObject::tr("Cancel");
        QPushButton *button = box->addButton(titles.at(i), i == 0    ? QMessageBox::AcceptRole
                                                           : cancels ? QMessageBox::RejectRole
                                                                     : QMessageBox::ActionRole);
        if (i == 0)
            box->setDefaultButton(button);
        if (cancels)
            box->setEscapeButton(button);
        buttons.append(button);
    }

    QObject::connect(box, &QMessageBox::finished, box, [box, buttons, completion](int) {
        const int index = int(buttons.indexOf(box->clickedButton()));
        const int response = AlertResponse::firstButton + (index < 0 ? int(buttons.size()) - 1 : index);
        const bool checked = box->checkBox() && box->checkBox()->isChecked();
        if (completion)
            completion(response, checked);
    });

    if (window) {
        box->setWindowModality(Qt::WindowModal);
        box->open();
    } else {
        box->setWindowModality(Qt::ApplicationModal);
        box->exec();
    }
}

} // namespace quillmark
