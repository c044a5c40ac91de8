#pragma once

#include "Vivantry/runtime/ExampleSettingsReader.h"

#include <QHash>

// Settings held in memory: the runtime's defaults, and what tests install.
class FixedExampleSettings : public ExampleSettingsReader
{
public:
    QString emulatedMacOSVersion() const override { return macOSVersion; }
    bool boolForKey(const QString &key) const override { return booleans.value(key); }

    QString macOSVersion = QStringLiteral("13.0");
    QHash<QString, bool> booleans;
};
