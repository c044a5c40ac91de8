#include "MAIN/services/UserFile.h"

#include "MAIN/services/AlertPresenter.h"
#include "Trestle/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace quillmark {

namespace {

AlertRequest warning(const QString &text, const QString &title)
{
    AlertRequest request;
    request.informativeText = text;
    request.messageText = title;
    return request;
}

// The subject of the save failures of `what` that were told.
QString failedSaveSubject(const QString &what) { return QStringLiteral("UserFile.saveFailed:") + what; }

// Where the symbolic link at info leads, through every link on the way.
QString linkTarget(const QFileInfo &info) { return info.exists() ? info.canonicalFilePath() : info.symLinkTarget(); }

// Where a symbolic link at info leads, when that lies outside the folder the link is in; empty for a
// link within its folder and for anything that is no link. Someone else's file that a link names is
// never written through, nor read as the program's own.
QString linkOutOfItsFolder(const QFileInfo &info)
{
    if (!info.isSymLink())
        return QString();
    const QString target = linkTarget(info);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return !folder.isEmpty() && target.startsWith(folder + u'/') ? QString() : target;
}

QString linkReason(const QString &target) { return QStringLiteral("it is a link to \u201C%1\u201D, outside its folder").arg(target); }

} // namespace

UserFile::Contents UserFile::read(const QString &path)
{
    Contents contents;
    const QFileInfo info(path);
    if (!info.exists()) {
        contents.status = info.isSymLink() ? Status::unreadable : Status::missing;
        contents.error = info.isSymLink() ? QStringLiteral("it is a link to nothing") : QString();
        return contents;
    }
    if (const QString target = linkOutOfItsFolder(info); !target.isEmpty()) {
        contents.status = Status::unreadable;
        contents.error = linkReason(target);
        return contents;
    }
    if (!info.isFile()) {
        contents.status = Status::unreadable;
        contents.error = info.isDir() ? QStringLiteral("it is a folder") : QStringLiteral("it is not a regular file");
        return contents;
    }
    if (info.size() > maximumSize) {
        contents.status = Status::unreadable;
        contents.error = QStringLiteral("it is larger than %1 MB").arg(maximumSize / (1024 * 1024));
        return contents;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        contents.status = Status::unreadable;
        contents.error = file.errorString();
        return contents;
    }
    contents.data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        contents.status = Status::unreadable;
        contents.error = file.errorString();
        contents.data.clear();
        return contents;
    }
    contents.status = Status::ok;
    return contents;
}

bool UserFile::write(const QString &path, const QByteArray &data, QString *error, trestle::DiskFlush flush)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create the folder %1").arg(info.absolutePath());
        return false;
    }
    if (const QString target = linkOutOfItsFolder(info); !target.isEmpty()) {
        if (error)
            *error = linkReason(target);
        return false;
    }
    // A link within the folder stays a link: the file it names is replaced.
    return trestle::writeFileAtomically(info.isSymLink() ? linkTarget(info) : path, data, error, flush);
}

bool UserFile::writeTellingOnce(const QString &path, const QByteArray &data, const QString &what, AlertPresenter &alerts, QString *error,
                                trestle::DiskFlush flush)
{
    QString reason;
    if (write(path, data, &reason, flush)) {
        alerts.forget(failedSaveSubject(what));
        return true;
    }
    std::fprintf(stderr, "Could not write %s: %s\n", qPrintable(path), qPrintable(reason));
    alerts.presentLaterOnce(failedSaveSubject(what), warning(QStringLiteral("Quillmark could not save %1: %2. The changes are kept while "
                                                                            "Quillmark runs and saved with the next change.")
                                                                 .arg(what, reason),
                                                             QStringLiteral("Changes Not Saved")));
    if (error)
        *error = reason;
    return false;
}

void UserFile::tellNotKept(const QString &what, const QString &reason, AlertPresenter &alerts)
{
    alerts.presentLaterOnce(QStringLiteral("UserFile.notKept"),
                            warning(QStringLiteral("Quillmark cannot keep %1 for its next start: %2. Changes to "
                                                   "them last only while Quillmark runs.")
                                        .arg(what, reason),
                                    QStringLiteral("Changes Not Saved")));
}

QString UserFile::keepAside(const QString &path, const QString &reason, const QString &fallback, AlertPresenter &alerts)
{
    QString aside = path + QStringLiteral(".unreadable");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".unreadable-%1").arg(n);

    const QString fileName = QFileInfo(path).fileName();
    const bool renamed = QFile::rename(path, aside);
    if (renamed)
        std::fprintf(stderr, "%s could not be read (%s); kept as %s\n", qPrintable(path), qPrintable(reason), qPrintable(aside));
    else
        std::fprintf(stderr, "%s could not be read (%s) and could not be set aside\n", qPrintable(path), qPrintable(reason));

    QString text = QStringLiteral("The file \u201C%1\u201D could not be read: %2.").arg(fileName, reason);
    if (renamed)
        text += QStringLiteral(" It was kept as \u201C%1\u201D.").arg(QFileInfo(aside).fileName());
    if (!fallback.isEmpty())
        text += QStringLiteral(" Quillmark goes on with %1.").arg(fallback);

    alerts.presentLater(warning(text, QStringLiteral("Unreadable File")));
    return renamed ? aside : QString();
}

} // namespace quillmark
