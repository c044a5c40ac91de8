#pragma once

#include <QString>

#include <optional>

namespace quillmark {

class AlertPresenter;

// The identifier that names the program's folders of user data and settings.
QString bundleIdentifier();

// The program's folder of user files, $XDG_DATA_HOME/org.quillmark.Quillmark, or a subfolder
// of it (parts separated by "/"), created with any missing parents on first use. None when
// there is no user data location, the subfolder would lead outside the folder, or the
// folder cannot be created (with the console line "Failed to create Application Support
// directory: " and the reason); problem, if given, then says why in a sentence's words.
std::optional<QString> applicationSupportDirectory(const std::optional<QString> &subfolder = std::nullopt, QString *problem = nullptr);

// The program's folder of user files; without one, the user is told once, on a later turn of
// the event loop, that the open tabs, bookmarks and filters last only while the program runs.
std::optional<QString> applicationSupportDirectoryTellingUser(AlertPresenter &alerts);

} // namespace quillmark
