#pragma once

#include <QString>

#include <optional>

namespace quillmark {

class CanvasServices;

// Exports a playground block's code as an Xcode playground folder in the temporary folder and
// reveals it by its absolute path; a folder or file that cannot be written is printed and told,
// and nothing is opened. Not every SwiftUI feature runs in a playground, so a warning comes first
// unless the user switched it off ("PlaygroundWarningIgnore").
void exportPlayground(CanvasServices &services, const QString &code, bool skipWarning);
void confirmPlaygroundWarning(CanvasServices &services, const QString &code);

// The temporary folder as TMPDIR names it, /tmp without it.
QString playgroundFolder();

// Writes "<UUID>.playground" with its two files into folder, making folder as needed: the
// playground's path, or nothing with the reason in error, and no folder it made left behind. A
// relative folder is refused: it would lie wherever the program was started from.
std::optional<QString> writePlayground(const QString &code, const QString &folder, QString *error = nullptr);

QString playgroundContentsSwift(const QString &code);
extern const char playgroundContentsXml[];

} // namespace quillmark
