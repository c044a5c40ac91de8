#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

namespace trestle {

// Replaces the file at path with data, or leaves it as it was. The bytes go to a temporary
// file beside it that is renamed over the file only when every byte was written: the
// temporary file is unbuffered and flushed, so a full disk fails the write instead of
// surfacing in the final rename. False with the reason on failure.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr);

// The same for writers that stream: open, write any number of times, then commit. A write
// that failed makes the commit fail and throws the temporary file away.
bool openAtomically(QSaveFile &file, QString *error = nullptr);
bool commitAtomically(QSaveFile &file, QString *error = nullptr);

} // namespace trestle
