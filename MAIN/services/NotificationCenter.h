#pragma once

#include "MAIN/services/Notification.h"
#include "MAIN/services/NotificationToken.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>

namespace quillmark {

// Named broadcasts between parts of the program that should not know each other. The
// application context makes the program's centre and hands it, with the stores, to what posts
// and observes. Observers run on the thread the centre lives on (the GUI thread): a post made there
// reaches them before post() returns; a post from another thread is handed over to the
// GUI thread and delivered there later.
class NotificationCenter : public QObject {
    Q_OBJECT

public:
    using Callback = std::function<void(const Notification &)>;

    explicit NotificationCenter(QObject *parent = nullptr);
    ~NotificationCenter() override;

    // Observe every notification of that name.
    [[nodiscard]] NotificationToken observe(const QString &name, Callback callback);
    // Observe only the notifications of that name whose object equals sender.
    [[nodiscard]] NotificationToken observe(const QString &name, const QVariant &sender, Callback callback);

    void post(const QString &name, const QVariant &object = {}, const QVariantMap &userInfo = {});
    void post(const Notification &notification);

    int observerCount(const QString &name) const;

private:
    friend class NotificationToken;
    struct Observer {
        QString name;
        QVariant sender;
        std::shared_ptr<const Callback> callback;
    };

    void deliver(const Notification &notification);
    void removeObserver(quint64 id);
    bool isObserving(quint64 id) const;

    std::map<quint64, Observer> m_observers;
    quint64 m_nextId = 1;
};

} // namespace quillmark
