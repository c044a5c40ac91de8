#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

enum class AlertStyle { warning = 0, informational = 1, critical = 2 };

// Responses count the buttons in the order they were given, from 1000.
namespace AlertResponse {
constexpr int firstButton = 1000;
constexpr int secondButton = 1001;
constexpr int thirdButton = 1002;
}

struct AlertRequest
{
    QPointer<QObject> window; // none: modal for the whole application; else a sheet on that widget's window
    QString informativeText;  // the body
    QString messageText;      // the title
    QStringList buttonTitles; // empty: one default button
    AlertStyle style = AlertStyle::warning;
    std::optional<QString> suppressionTitle; // present: a checkbox; empty: the standard wording
};

using AlertCompletion = std::function<void(int response, bool suppressionChecked)>;

// Shows alerts. The program installs one presenter at a time; tests install their own so
// that no real dialog ever opens. With none installed an alert is logged and takes the first
// button.
class AlertPresenter
{
public:
    virtual ~AlertPresenter();
    virtual void present(const AlertRequest &request, AlertCompletion completion) = 0;

    static AlertPresenter &current();
    // nullptr removes the installed presenter. The caller keeps ownership. Returns the
    // presenter installed before, or nullptr.
    static AlertPresenter *setCurrent(AlertPresenter *presenter);

    static QString defaultSuppressionTitle();
};
