#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

namespace quillmark {

enum class AlertStyle { warning = 0, informational = 1, critical = 2 };

// Responses count the buttons in the order they were given, from 1000.
namespace AlertResponse {
constexpr int firstButton = 1000;
constexpr int secondButton = 1001;
constexpr int thirdButton = 1002;
} // namespace AlertResponse

struct AlertRequest {
    QPointer<QObject> window; // none: modal for the whole application; else a sheet on that widget's window
    QString informativeText; // the body
    QString messageText; // the title
    QStringList buttonTitles; // empty: one default button
    AlertStyle style = AlertStyle::warning;
    std::optional<QString> suppressionTitle; // present: a checkbox; empty: the standard wording
};

using AlertCompletion = std::function<void(int response, bool suppressionChecked)>;

// Shows alerts. The application context makes the program's presenter and hands it, with the
// stores, to whatever tells the user something; tests hand one that records the alerts, so
// that no real dialog ever opens. GUI thread only.
class AlertPresenter {
public:
    AlertPresenter();
    virtual ~AlertPresenter();
    virtual void present(const AlertRequest &request, AlertCompletion completion) = 0;

    // Presents the request on a later turn of the event loop, awaiting no answer: whoever
    // asks may be in the middle of building a menu or a window. Nothing shows when this
    // presenter is gone by then.
    void presentLater(const AlertRequest &request);
    // Like presentLater, once for each subject until forget(subject).
    void presentLaterOnce(const QString &subject, const AlertRequest &request);
    void forget(const QString &subject);

    static QString defaultSuppressionTitle();

private:
    // What the later presentations are queued on: they go with the presenter.
    QObject m_laterQueue;
    QSet<QString> m_subjectsTold;
};

} // namespace quillmark
