#include "MAIN/services/tests/FileReplacements.h"

#include <QFile>
#include <QFileInfo>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdio>

namespace quillmark {

FileReplacements::FileReplacements(const QString &path)
    : m_name(QFile::encodeName(QFileInfo(path).fileName())), m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (m_fd < 0 || inotify_add_watch(m_fd, folder.constData(), IN_CREATE | IN_MOVED_TO) < 0)
        std::perror("FileReplacements: cannot watch the folder");
}

FileReplacements::~FileReplacements()
{
    if (m_fd >= 0)
        close(m_fd);
}

int FileReplacements::take()
{
    int count = 0;
    // The notices are queued by the calls that rename or make the file, so all are there by now.
    alignas(inotify_event) char buffer[8192];
    for (;;) {
        const ssize_t length = read(m_fd, buffer, sizeof buffer);
        if (length <= 0)
            break;
        for (ssize_t offset = 0; offset < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + offset);
            if (event->len > 0 && m_name == event->name)
                ++count;
            offset += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    return count;
}

} // namespace quillmark
