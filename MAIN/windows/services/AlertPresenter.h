#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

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
    QPointer<QWidget> window; // none: modal for the whole application; else a sheet on that window
    QString informativeText;  // the body
    QString messageText;      // the title
    QStringList buttonTitles; // empty: one default button
    AlertStyle style = AlertStyle::warning;
    std::optional<QString> suppressionTitle; // present: a checkbox; empty: the standard wording
};

using AlertCompletion = std::function<void(int response, bool suppressionChecked)>;

// Shows alerts. The program uses one presenter at a time; tests install their own so
// that no real dialog ever opens.
class AlertPresenter
{
public:
    virtual ~AlertPresenter();
    virtual void present(const AlertRequest &request, AlertCompletion completion) = 0;

    static AlertPresenter &current();
    // nullptr puts the message-box presenter back. The caller keeps ownership.
    static void setCurrent(AlertPresenter *presenter);

    static QString defaultSuppressionTitle();
};

// A presenter for tests: records every request and answers each with a chosen response.
// It installs itself while it lives.
class RecordingAlertPresenter : public AlertPresenter
{
public:
    RecordingAlertPresenter();
    ~RecordingAlertPresenter() override;

    void present(const AlertRequest &request, AlertCompletion completion) override;

    QList<AlertRequest> requests;
    int response = AlertResponse::firstButton;
    bool suppressionChecked = false;

private:
    AlertPresenter *m_previous = nullptr;
};
