#include "MAIN/stores/state/TabFiles.h"

#include "MAIN/model/ApplicationSupport.h"
#include "MAIN/services/FileOnDisk.h"
#include "MAIN/services/UserFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace quillmark {

namespace {

// The names of the entries of the folder, sorted: files and anything else that is no file
// (a folder, a pipe), which is never entered.
QStringList tabFolderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The names this program gives tab files: "tab-<unique>.json". Anything else in the folder
// (notes, a file manager's ".directory", an editor's "tab-….json~", a file kept aside as
// ".unreadable") is someone else's, neither read nor removed.
bool isTabFileName(const QString &name) { return name.startsWith(QLatin1String("tab-")) && name.endsWith(QLatin1String(".json")); }

TabFileWriter &tabFileWriter()
{
    static TabFileWriter writer;
    return writer;
}

// Every tab file as last read or written, by path: saving the tabs (each time a window becomes
// key) rewrites only the files whose record changed. GUI thread only, as saving is.
QHash<QString, FileOnDisk> &tabFilesOnDisk()
{
    static QHash<QString, FileOnDisk> files;
    return files;
}

} // namespace

QString tabsFolder(QString *problem) { return applicationSupportDirectory(QStringLiteral("tabs"), problem).value_or(QString()); }

QList<TabContentsPtr> loadAllTabContents(AlertPresenter &alerts)
{
    const QString folder = tabsFolder();
    if (folder.isEmpty())
        return {};
    QList<TabContentsPtr> records;
    for (const QString &name : tabFolderEntries(folder)) {
        if (!isTabFileName(name))
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        const UserFile::Contents contents = UserFile::read(path);
        QString error = contents.error;
        TabContentsPtr record = contents.status == UserFile::Status::ok ? TabContents::decode(contents.data, &error) : nullptr;
        if (record) {
            record->filename = name;
            tabFilesOnDisk()[path].remember(path, contents.data);
        } else {
            // The tab still opens (empty) under its own name; the bad file stays on disk.
            if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
                UserFile::keepAside(path, error, QObject::tr("an empty tab"), alerts);
            record = std::make_shared<TabContents>(name);
        }
        records.append(record);
    }
    std::stable_sort(records.begin(), records.end(), [](const TabContentsPtr &a, const TabContentsPtr &b) {
        if (a->tabGroup != b->tabGroup)
            return a->tabGroup < b->tabGroup;
        return a->tabNumber < b->tabNumber;
    });
    return records;
}

bool removeTabFilesExcept(const QSet<QString> &keep, QString *error)
{
    const QString folder = tabsFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return true;
    for (const QString &name : tabFolderEntries(folder)) {
        const QString path = folder + QLatin1Char('/') + name;
        if (!isTabFileName(name) || keep.contains(name))
            continue;
        QFile file(path);
        if (!QFileInfo(path).isFile())
            continue;
        tabFilesOnDisk().remove(path);
        if (!file.remove()) {
            if (error)
                *error = file.errorString();
            return false;
        }
    }
    return true;
}

bool removeTabFiles(QString *error) { return removeTabFilesExcept({}, error); }

bool writeTabFile(const QString &path, const QByteArray &data, AlertPresenter &alerts, QString *error)
{
    FileOnDisk &file = tabFilesOnDisk()[path];
    if (file.holds(path, data))
        return true;
    const bool written = tabFileWriter() ? tabFileWriter()(path, data, error)
                                         : UserFile::writeTellingOnce(path, data, QObject::tr("the open tabs"), alerts, error);
    if (written)
        file.remember(path, data);
    else
        file.forget();
    return written;
}

void setTabFileWriter(TabFileWriter writer) { tabFileWriter() = std::move(writer); }

} // namespace quillmark
