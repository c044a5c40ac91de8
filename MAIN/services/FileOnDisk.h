#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace quillmark {

// What one of the user's files holds, as this process last read or wrote it: a store asks it
// before a write, since each write flushes the disk (which can take longer than a frame) and
// one that leaves the bytes as they are is better skipped. A file changed or removed by anyone
// else since no longer counts as holding them.
class FileOnDisk {
public:
    // After a successful read or write of path.
    void remember(const QString &path, const QByteArray &bytes);
    // After a failed write, or when the file is gone: the next write happens whatever it holds.
    void forget();

    // Whether path still holds exactly these bytes, as last read or written here.
    bool holds(const QString &path, const QByteArray &bytes) const;

private:
    QString m_path;
    QByteArray m_bytes;
    QDateTime m_modified;
    bool m_known = false;
};

} // namespace quillmark
