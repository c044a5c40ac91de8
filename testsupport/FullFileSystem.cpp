#include "testsupport/FullFileSystem.h"

#include <QByteArray>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

FullFileSystem::FullFileSystem(qint64 bytes)
{
    if (geteuid() != 0) {
        m_problem = QStringLiteral("mounting a small tmpfs takes root; run the tests as root to write onto a full disk");
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (mount("tmpfs", m_folder.path().toLocal8Bit().constData(), "tmpfs", 0, options.constData()) != 0) {
        m_problem = QStringLiteral("could not mount a tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

FullFileSystem::~FullFileSystem()
{
    if (m_mounted)
        umount2(m_folder.path().toLocal8Bit().constData(), MNT_DETACH);
}

void FullFileSystem::fillToTheBrim()
{
    const int fd = ::open(filePath(QStringLiteral(".filler")).toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0)
        return;
    static const char block[4096] = {};
    for (size_t size = sizeof block; size > 0;) {
        if (::write(fd, block, size) < 0)
            size /= 2;
    }
    ::close(fd);
}

bool FullFileSystem::makeReadOnly()
{
    return m_mounted && mount(nullptr, m_folder.path().toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}
