#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

namespace trestle {

// When a replacement waits for the disk. beforeReplacing: the temporary file's bytes are on the
// disk before it is renamed over the file, so that even a crash of the system leaves the old
// bytes or the new. afterReplacing: it is renamed as soon as its bytes are written and a thread
// of the global pool flushes the file afterwards; every process sees the new bytes at once and a
// crash of this one loses nothing, but a crash of the system before the flush may leave the
// file empty on a file system that does not write a renamed file's data first. For a write on the
// way to the first window, which the disk (tens of milliseconds when busy) would hold up.
enum class DiskFlush { beforeReplacing, afterReplacing };

// Replaces the file at path with data, or leaves it as it was. The bytes go to a temporary
// file beside it that is renamed over the file only when every byte was written: the
// temporary file is unbuffered and flushed, so a full disk fails the write instead of
// surfacing in the final rename. A file that is replaced keeps its permissions. False with
// the reason on failure.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr,
                         DiskFlush flush = DiskFlush::beforeReplacing);

// The same for writers that stream: open, write any number of times, then commit. A write
// that failed makes the commit fail and throws the temporary file away.
bool openAtomically(QSaveFile &file, QString *error = nullptr);
bool commitAtomically(QSaveFile &file, QString *error = nullptr);

} // namespace trestle
