#pragma once

#include "MAIN/stores/state/TabContents.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>

namespace quillmark {

class AlertPresenter;

// The tab files: one JSON file per open tab, "tab-<unique>.json", in the folder "tabs" of
// the program's user data folder.

// The folder, created when missing; empty when there is none, with problem, if given, saying why.
QString tabsFolder(QString *problem = nullptr);

// Every tab file of the tabs folder read as a record named after its file, sorted by tab
// group and tab number (stable). A tab file that cannot be read or decoded gives a default
// record under its own name and is kept aside (renamed ".unreadable"), never overwritten, and
// the user is told through alerts. Entries whose names are not tab file names are left alone.
QList<TabContentsPtr> loadAllTabContents(AlertPresenter &alerts);

// Deletes every tab file; nothing else in the folder. Stops at the first failure.
bool removeTabFiles(QString *error = nullptr);

// Deletes the tab files whose names are not in keep: what saving does once every open
// tab's file has been written, so no tab is lost when the program stops in between.
bool removeTabFilesExcept(const QSet<QString> &keep, QString *error = nullptr);

// Writes one tab file atomically, unless it holds these very bytes as last read or written
// here; a failure is told to the user through alerts, and the next write of the file retries.
bool writeTabFile(const QString &path, const QByteArray &data, AlertPresenter &alerts, QString *error = nullptr);

// Replaces how tab files are written (tests make a write fail); empty restores the default.
using TabFileWriter = std::function<bool(const QString &path, const QByteArray &data, QString *error)>;
void setTabFileWriter(TabFileWriter writer);

} // namespace quillmark
