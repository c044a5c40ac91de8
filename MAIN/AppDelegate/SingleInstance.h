#pragma once

#include <QObject>
#include <QString>

#include <map>
#include <memory>

class QSocketNotifier;

namespace quillmark {

// One running program per user and settings folder: a second start hands over to the
// first (which then reopens, as when the program is activated again) and ends. Two
// programs would otherwise overwrite each other's stores. The decision is race-free: a
// start takes the instance lock before anything else, and only the holder of the lock runs.
// Neither the claim nor the hand-over needs the application object, so a second start
// ends before it makes one or starts any thread.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The name of the local socket and the lock, per user and per settings folder.
    explicit SingleInstance(const QString &name, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this program holds the lock (it then listens for later starts); false when
    // another one holds it, in which case that one was told to reopen (or, when it does not
    // answer, the reason went to the console) and this one should end.
    bool claim();
    // Reads what later starts send as the event loop runs, emitting reopenRequested. Call once
    // the application object exists; until then a later start's line waits in the socket.
    void answerLaterStarts();

    static QString defaultName();

signals:
    void reopenRequested();

private:
    void notePidInLock();
    QByteArray pidInLock() const;
    bool tellRunningInstanceToReopen();
    bool listen();
    void acceptConnections();
    void readFrom(int connection);

    QString m_name;
    // The lock file, held with flock(): the system lets it go with its holder however that ends.
    int m_lock = -1;
    // A local socket of the system's own, read as the event loop runs: the program starts without a
    // network library.
    int m_listener = -1;
    std::unique_ptr<QSocketNotifier> m_listening;
    struct Connection;
    std::map<int, std::unique_ptr<Connection>> m_connections;
};

} // namespace quillmark
