#include "MAIN/services/Alerts.h"
#include "MAIN/services/UnattendedAlertPresenter.h"
#include "MAIN/services/tests/RecordingAlertPresenter.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <memory>

namespace quillmark {

TEST(Alerts, ShowAlertHandsEverythingToThePresenterAndReturnsItsAnswer)
{
    RecordingAlertPresenter presenter;
    presenter.response = AlertResponse::secondButton;
    presenter.suppressionChecked = true;

    int response = 0;
    bool checked = false;
    showAlert(presenter, nullptr, "body", "title", {"One", "Two"}, AlertStyle::informational, QString(), [&](int r, bool c) {
        response = r;
        checked = c;
    });

    ASSERT_EQ(presenter.requests.size(), 1);
    const AlertRequest &request = presenter.requests.first();
    EXPECT_EQ(request.informativeText, "body");
    EXPECT_EQ(request.messageText, "title");
    EXPECT_EQ(request.buttonTitles, QStringList({"One", "Two"}));
    EXPECT_EQ(request.style, AlertStyle::informational);
    ASSERT_TRUE(request.suppressionTitle.has_value());
    EXPECT_TRUE(request.suppressionTitle->isEmpty());
    EXPECT_EQ(response, 1001);
    EXPECT_TRUE(checked);

    // Without a checkbox there is nothing to tick; without a completion nothing happens.
    showAlert(presenter, nullptr, "b", "t", {}, AlertStyle::warning, std::nullopt, [&](int, bool c) { checked = c; });
    EXPECT_FALSE(checked);
    showAlert(presenter, nullptr, "b", "t");
    EXPECT_EQ(presenter.requests.size(), 3);
}

TEST(Alerts, CannedPrompts)
{
    RecordingAlertPresenter presenter;
    presenter.response = AlertResponse::secondButton;
    int response = 0;
    askTabRestoration(presenter, [&](int r, bool) { response = r; });
    folderExistsInDestinationAlert(presenter, nullptr, "Layouts", {});
    folderNameTakenAlert(presenter, nullptr, "Layouts", {});

    ASSERT_EQ(presenter.requests.size(), 3);
    const QString name = QCoreApplication::applicationName();
    EXPECT_EQ(presenter.requests[0].informativeText,
              "It seems " + name + " did not exit gracefully. Do you want to try reopening all tabs?");
    EXPECT_EQ(presenter.requests[0].messageText, "Tab Restoration");
    EXPECT_EQ(presenter.requests[0].buttonTitles, QStringList({"Reopen Tabs", "Cancel"}));
    EXPECT_EQ(presenter.requests[0].style, AlertStyle::critical);
    EXPECT_FALSE(presenter.requests[0].suppressionTitle);
    EXPECT_EQ(response, 1001); // "Cancel"

    EXPECT_EQ(presenter.requests[1].informativeText, "A folder named 'Layouts' already exists in the destination folder.");
    EXPECT_EQ(presenter.requests[2].informativeText, "A folder named 'Layouts' already exists. Please select a different name.");
    for (int i : {1, 2}) {
        EXPECT_EQ(presenter.requests[i].messageText, "Already Exists");
        EXPECT_EQ(presenter.requests[i].buttonTitles, QStringList({"Continue"}));
        EXPECT_EQ(presenter.requests[i].style, AlertStyle::critical);
    }
}

TEST(Alerts, TheUnattendedPresenterAnswersWithTheFirstButton)
{
    UnattendedAlertPresenter presenter;
    int response = 0;
    bool checked = true;
    showAlert(presenter, nullptr, "body", "title", {"First", "Second"}, AlertStyle::warning, QString(), [&](int r, bool c) {
        response = r;
        checked = c;
    });
    EXPECT_EQ(response, AlertResponse::firstButton);
    EXPECT_FALSE(checked);
}

// What is presented later shows on the next turn of the event loop, a subject once until it
// is forgotten, and nothing once the presenter is gone.
TEST(Alerts, LaterPresentationsWaitForTheEventLoopAndGoWithThePresenter)
{
    auto presenter = std::make_unique<RecordingAlertPresenter>();
    AlertRequest request;
    request.messageText = "later";
    presenter->presentLater(request);
    presenter->presentLaterOnce("subject", request);
    presenter->presentLaterOnce("subject", request);
    EXPECT_TRUE(presenter->requests.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(presenter->requests.size(), 2);
    presenter->forget("subject");
    presenter->presentLaterOnce("subject", request);
    QCoreApplication::processEvents();
    EXPECT_EQ(presenter->requests.size(), 3);

    presenter->presentLater(request);
    presenter.reset();
    QCoreApplication::processEvents(); // must not reach the presenter that is gone
}

} // namespace quillmark
