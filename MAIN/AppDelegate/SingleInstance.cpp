#include "MAIN/AppDelegate/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>

namespace {

const QByteArray reopenMessage = "reopen\n";
constexpr int handOverTimeoutMs = 1000;
// How long a start waits for the lock's holder to answer: it may have taken the lock
// a moment ago and not be listening yet.
constexpr int answerDeadlineMs = 10000;

// The socket and the lock live side by side in the user's runtime folder, so that starts
// with different temporary folders still find each other.
QString runtimePath(const QString &name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + u'/' + name;
}

QString lockPath(const QString &name)
{
    return runtimePath(name) + QStringLiteral(".lock");
}

} // namespace

SingleInstance::SingleInstance(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim()
{
    m_lock = std::make_unique<QLockFile>(lockPath(m_name));
    // A lock is stale only when its holder is gone, however long it has been held.
    m_lock->setStaleLockTime(0);
    const QDeadlineTimer deadline(answerDeadlineMs);
    for (;;) {
        if (m_lock->tryLock(0)) {
            listen();
            return true;
        }
        if (m_lock->error() != QLockFile::LockFailedError) {
            // No lock can be taken here (a folder that cannot be written): run unguarded
            // rather than not at all.
            std::fprintf(stderr, "Could not take the lock %s; running without it\n",
                         qPrintable(lockPath(m_name)));
            listen();
            return true;
        }
        if (tellRunningInstanceToReopen())
            return false;
        if (deadline.hasExpired()) {
            qint64 pid = 0;
            m_lock->getLockInfo(&pid, nullptr, nullptr);
            std::fprintf(stderr, "Quillmark already runs (process %lld) but does not answer\n", (long long)pid);
            return false;
        }
        QThread::msleep(50);
    }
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
    QLocalSocket socket;
    socket.connectToServer(runtimePath(m_name));
    if (!socket.waitForConnected(handOverTimeoutMs))
        return false;
    socket.write(reopenMessage);
    socket.waitForBytesWritten(handOverTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(runtimePath(m_name))) {
        // A socket left by a program that did not end normally: this one holds the lock, so
        // nobody else listens on it.
        QLocalServer::removeServer(runtimePath(m_name));
        if (!m_server->listen(runtimePath(m_name)))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains(reopenMessage))
                    emit reopenRequested();
            });
        }
    });
    return true;
}
