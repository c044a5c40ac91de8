#pragma once

#include <QString>

// The application's settings that the example runtime reads. The application installs its
// reader at start-up; until then (tools, tests) a FixedExampleSettings with the defaults answers.
class ExampleSettingsReader
{
public:
    virtual ~ExampleSettingsReader();

    // The macOS version the examples behave as, "13.0" style.
    virtual QString emulatedMacOSVersion() const = 0;
    // A yes-or-no setting; false when it is not set.
    virtual bool boolForKey(const QString &key) const = 0;

    static const ExampleSettingsReader &current();
    // nullptr puts the defaults back. The caller keeps ownership.
    static void setCurrent(const ExampleSettingsReader *reader);
};
