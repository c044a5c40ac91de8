#include "MAIN/AppDelegate/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace quillmark {

namespace {

const QByteArray reopenMessage = "reopen\n";
constexpr int handOverTimeoutMs = 1000;
// How long a start waits for the lock's holder to answer: it may have taken the lock
// a moment ago and not be listening yet.
constexpr int answerDeadlineMs = 10000;
// A connection says one short line; one that goes on is not another start.
constexpr qsizetype maximumMessage = 64;

// The socket and the lock live side by side in the user's runtime folder, so that starts
// with different temporary folders still find each other.
QString runtimePath(const QString &name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + u'/' + name;
}

QString lockPath(const QString &name) { return runtimePath(name) + QStringLiteral(".lock"); }

// The socket's address; false when the path is too long for one.
bool socketAddress(const QString &path, sockaddr_un &address)
{
    const QByteArray encoded = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (encoded.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    return true;
}

int newSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

// Waits until the socket can be written to, at most timeoutMs.
bool writable(int socket, int timeoutMs)
{
    pollfd waiting{socket, POLLOUT, 0};
    int ready;
    do {
        ready = ::poll(&waiting, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready == 1 && (waiting.revents & POLLOUT);
}

} // namespace

struct SingleInstance::Connection {
    std::unique_ptr<QSocketNotifier> notifier;
    QByteArray received;
};

SingleInstance::SingleInstance(const QString &name, QObject *parent) : QObject(parent), m_name(name) {}

SingleInstance::~SingleInstance()
{
    // The notifiers go before the sockets they watch.
    m_listening.reset();
    while (!m_connections.empty()) {
        const int connection = m_connections.begin()->first;
        m_connections.erase(m_connections.begin());
        ::close(connection);
    }
    if (m_listener >= 0) {
        ::close(m_listener);
        QFile::remove(runtimePath(m_name));
    }
    // The lock goes last, once nobody listens here any more. Its file stays: removed, a start
    // that had opened it could lock it while another locks a new file of the same name.
    if (m_lock >= 0)
        ::close(m_lock);
}

bool SingleInstance::claim()
{
    // A lock of the system's own rather than a lock file's contents: taking it writes nothing
    // to disk (a lock file is synced, a disk flush before the first window), and a holder that
    // ends in any way leaves no stale lock behind.
    m_lock = ::open(QFile::encodeName(lockPath(m_name)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const QDeadlineTimer deadline(answerDeadlineMs);
    for (;;) {
        if (m_lock >= 0 && ::flock(m_lock, LOCK_EX | LOCK_NB) == 0) {
            notePidInLock();
            listen();
            return true;
        }
        if (m_lock < 0 || (errno != EWOULDBLOCK && errno != EINTR)) {
            // No lock can be taken here (a folder that cannot be written): run unguarded
            // rather than not at all.
            std::fprintf(stderr, "Could not take the lock %s; running without it\n", qPrintable(lockPath(m_name)));
            listen();
            return true;
        }
        if (tellRunningInstanceToReopen())
            return false;
        if (deadline.hasExpired()) {
            std::fprintf(stderr, "Quillmark already runs (process %s) but does not answer\n", pidInLock().constData());
            return false;
        }
        QThread::msleep(50);
    }
}

void SingleInstance::notePidInLock()
{
    // Read only for the message of a start that gets no answer: a failed write is let go.
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(m_lock, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(m_lock, pid.constData(), size_t(pid.size()), 0);
    }
}

QByteArray SingleInstance::pidInLock() const
{
    char buffer[32] = {};
    const ssize_t count = ::pread(m_lock, buffer, sizeof buffer - 1, 0);
    return count > 0 ? QByteArray(buffer, count).trimmed() : QByteArrayLiteral("unknown");
}

QString SingleInstance::defaultName()
{
    // Programs with different settings folders (tests, a second user profile) are separate.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QByteArray hash = QCryptographicHash::hash(config.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("org.quillmark.Quillmark-") + QString::fromLatin1(hash);
}

bool SingleInstance::tellRunningInstanceToReopen()
{
    sockaddr_un address;
    if (!socketAddress(runtimePath(m_name), address))
        return false;
    const int socket = newSocket();
    if (socket < 0)
        return false;
    bool told = false;
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 ||
        ((errno == EINPROGRESS || errno == EAGAIN) && writable(socket, handOverTimeoutMs))) {
        qsizetype written = 0;
        while (written < reopenMessage.size() && writable(socket, handOverTimeoutMs)) {
            const ssize_t sent = ::send(socket, reopenMessage.constData() + written, size_t(reopenMessage.size() - written), MSG_NOSIGNAL);
            if (sent < 0 && errno != EINTR && errno != EAGAIN)
                break;
            written += std::max<ssize_t>(sent, 0);
        }
        told = written == reopenMessage.size();
    }
    ::close(socket);
    return told;
}

bool SingleInstance::listen()
{
    // Made under a name of its own, readable by this user only, then put in place: a socket
    // left by a program that did not end normally is replaced (this one holds the lock, so
    // nobody else listens on it).
    const QString path = runtimePath(m_name);
    const QString unfinished = path + QStringLiteral(".new");
    sockaddr_un address;
    if (!socketAddress(unfinished, address))
        return false;
    const int listener = newSocket();
    if (listener < 0)
        return false;
    ::unlink(address.sun_path);
    if (::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(listener, SOMAXCONN) != 0 ||
        ::rename(address.sun_path, QFile::encodeName(path).constData()) != 0) {
        ::unlink(address.sun_path);
        ::close(listener);
        return false;
    }
    m_listener = listener;
    return true;
}

void SingleInstance::answerLaterStarts()
{
    if (m_listener < 0 || m_listening)
        return;
    m_listening = std::make_unique<QSocketNotifier>(m_listener, QSocketNotifier::Read);
    connect(m_listening.get(), &QSocketNotifier::activated, this, &SingleInstance::acceptConnections);
}

void SingleInstance::acceptConnections()
{
    for (;;) {
        const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0)
            return;
        auto state = std::make_unique<Connection>();
        state->notifier = std::make_unique<QSocketNotifier>(connection, QSocketNotifier::Read);
        connect(state->notifier.get(), &QSocketNotifier::activated, this, [this, connection] { readFrom(connection); });
        m_connections.emplace(connection, std::move(state));
    }
}

void SingleInstance::readFrom(int connection)
{
    const auto found = m_connections.find(connection);
    if (found == m_connections.end())
        return;
    Connection &state = *found->second;
    char buffer[256];
    ssize_t count;
    while ((count = ::recv(connection, buffer, sizeof buffer, 0)) > 0)
        state.received.append(buffer, qsizetype(count));
    const bool ended = count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR);
    const bool reopen = state.received.contains(reopenMessage);
    if (ended || reopen || state.received.size() > maximumMessage) {
        // The notifier goes later, as this call comes from it, but hears nothing more.
        state.notifier->setEnabled(false);
        state.notifier.release()->deleteLater();
        m_connections.erase(found);
        ::close(connection);
    }
    if (reopen)
        emit reopenRequested();
}

} // namespace quillmark
