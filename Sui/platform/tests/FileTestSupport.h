#pragma once

// Files that are no regular files, for tests of what reads files, and a wait that runs the event loop.
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sui::platform {

// Waits for the condition with a real event loop between checks (worker threads post to it).
inline bool waitWithEvents(const std::function<bool()> &condition, int milliseconds = 15000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// A named pipe that notes whether anything opened it for reading. A thread keeps opening it for writing
// without waiting, which succeeds only while a reader has it open or waits in open(); the reader then goes
// on at once and reads the end of the file, so code that opens the pipe does not hang the test.
class WatchedFifo {
public:
    WatchedFifo() : m_path(m_folder.filePath(QStringLiteral("pipe")))
    {
        m_made = ::mkfifo(QFile::encodeName(m_path).constData(), 0600) == 0;
        m_watch = std::thread([this] {
            const QByteArray path = QFile::encodeName(m_path);
            while (!m_stop) {
                if (const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0) {
                    m_opened = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    ~WatchedFifo()
    {
        m_stop = true;
        m_watch.join();
    }
    WatchedFifo(const WatchedFifo &) = delete;
    WatchedFifo &operator=(const WatchedFifo &) = delete;

    const QString &path() const { return m_path; }
    bool made() const { return m_made; }
    bool openedForReading() const { return m_opened; }

private:
    QTemporaryDir m_folder;
    QString m_path;
    bool m_made = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_opened{false};
    std::thread m_watch;
};

// What a chosen or named file may be instead of a file: a link to a device and a watched named pipe.
struct NoRegularFiles {
    explicit NoRegularFiles(const QString &device) : linkToDevice(folder.filePath(QStringLiteral("device")))
    {
        linked = QFile::link(device, linkToDevice);
    }
    bool made() const { return linked && fifo.made(); }
    QStringList paths() const { return {linkToDevice, fifo.path()}; }

    QTemporaryDir folder;
    QString linkToDevice;
    bool linked = false;
    WatchedFifo fifo;
};

} // namespace sui::platform
