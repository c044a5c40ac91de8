#pragma once

#include <QByteArray>
#include <QString>

namespace quillmark {

// For tests: counts how often a file is put in place from now on, made or renamed over as an
// atomic write does, through the kernel's notices for its folder (which must exist). Each
// write is counted once, however the temporary file beside it is named.
class FileReplacements {
public:
    explicit FileReplacements(const QString &path);
    ~FileReplacements();

    FileReplacements(const FileReplacements &) = delete;
    FileReplacements &operator=(const FileReplacements &) = delete;

    // The number since it was made or last asked.
    int take();

private:
    QByteArray m_name;
    int m_fd = -1;
};

} // namespace quillmark
