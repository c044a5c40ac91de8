#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Where the runtime's own alerts go (a file an example could not save). The application
// installs its sink at start-up; without one an alert is written to the console and counts as
// dismissed at once.
class ExampleAlertSink
{
public:
    struct Alert
    {
        QString messageText;     // the title
        QString informativeText; // the body
        QStringList buttonTitles;
    };

    virtual ~ExampleAlertSink();
    virtual void show(const Alert &alert, std::function<void()> dismissed) = 0;

    static void showAlert(const Alert &alert, std::function<void()> dismissed);
    // nullptr puts the console back. The caller keeps ownership.
    static void setCurrent(ExampleAlertSink *sink);
};
