#pragma once

#include "Trestle/AtomicFile.h"

#include <QByteArray>
#include <QString>

namespace quillmark {

class AlertPresenter;

// The rules every file of the user's (settings, filters, bookmarks, tabs) follows:
// a write replaces the file atomically or not at all, and a file that cannot be read is
// never overwritten: it is renamed aside with the suffix ".unreadable" and the user is
// told once.
class UserFile {
public:
    enum class Status { ok, missing, unreadable };

    struct Contents {
        Status status = Status::missing;
        QByteArray data;
        QString error;
    };

    // Files past this size are refused as unreadable: no store of the user's comes near it,
    // and reading one that large would hold up the start.
    static constexpr qint64 maximumSize = 16 * 1024 * 1024;

    // Reads a regular file of at most maximumSize bytes; anything else (a folder, a named
    // pipe, a larger file, a symbolic link to a file outside the link's folder) is unreadable
    // with the reason in error.
    static Contents read(const QString &path);

    // Writes through a temporary file that replaces path only when every byte is written, and
    // by default on disk (see trestle::DiskFlush); creates the folder when needed. A symbolic link
    // to a file outside its folder is never written through nor replaced. On failure returns
    // false and, if asked, the reason.
    static bool write(const QString &path, const QByteArray &data, QString *error = nullptr,
                      trestle::DiskFlush flush = trestle::DiskFlush::beforeReplacing);

    // Writes like write(). A failure is written to the console and told to the user through
    // alerts once, on a later turn of the event loop, as "`what` could not be saved"; after a
    // write of the same `what` succeeds, the next failure is told again. The caller keeps its
    // change in memory for the next write to retry.
    static bool writeTellingOnce(const QString &path, const QByteArray &data, const QString &what, AlertPresenter &alerts,
                                 QString *error = nullptr, trestle::DiskFlush flush = trestle::DiskFlush::beforeReplacing);

    // Tells the user once per run, on a later turn of the event loop, that `what` cannot be kept
    // for the next start (its folder cannot be made) and why: changes to it last only while the
    // program runs. Of several such failures only the first is told.
    static void tellNotKept(const QString &what, const QString &reason, AlertPresenter &alerts);

    // Renames the file to path + ".unreadable" (a numbered name when that is taken), writes a
    // console line and tells the user through alerts, on a later turn of the event loop, that
    // the file was set aside and that the program goes on with `fallback` (e.g. "the built-in
    // filters"). Returns the new path, or an empty text when the file could not be renamed.
    static QString keepAside(const QString &path, const QString &reason, const QString &fallback, AlertPresenter &alerts);
};

} // namespace quillmark
