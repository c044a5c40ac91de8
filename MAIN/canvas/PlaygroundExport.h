#pragma once

#include <QString>

#include <optional>

class CanvasServices;

// Exports a playground block's code as an Xcode playground folder in the temporary
// folder (TMPDIR, or /tmp when that is unusable) and reveals it by its absolute path. Not every SwiftUI feature runs in a playground, so a warning
// comes first unless the user switched it off ("PlaygroundWarningIgnore").
void exportPlayground(CanvasServices &services, const QString &code, bool skipWarning);
void confirmPlaygroundWarning(CanvasServices &services, const QString &code);

// Writes "<UUID>.playground" with its two files into folder; the playground's path,
// or nothing when a folder or file cannot be written.
std::optional<QString> writePlayground(const QString &code, const QString &folder);

QString playgroundContentsSwift(const QString &code);
extern const char playgroundContentsXml[];
