#pragma once

#include <QString>
#include <QTemporaryDir>

// A small tmpfs mounted on a temporary folder for the life of the object, to write onto a
// full disk or a read-only one. Mounting takes root; elsewhere isMounted() is false and problem()
// says why, for the test to skip.
class FullFileSystem {
public:
    explicit FullFileSystem(qint64 bytes = 256 * 1024);
    ~FullFileSystem();
    FullFileSystem(const FullFileSystem &) = delete;
    FullFileSystem &operator=(const FullFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }
    QString problem() const { return m_problem; }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

    // Writes a filler file until the file system has not one byte left.
    void fillToTheBrim();
    // Mounts it again read-only, which even root cannot write to.
    bool makeReadOnly();

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
    QString m_problem;
};
