#include "MAIN/services/NotificationCenter.h"

#include <QCoreApplication>
#include <QThread>

#include <vector>

namespace quillmark {

NotificationCenter::NotificationCenter(QObject *parent) : QObject(parent)
{
    // A centre made on another thread still belongs to the GUI thread.
    if (!parent && QCoreApplication::instance() && thread() != QCoreApplication::instance()->thread())
        moveToThread(QCoreApplication::instance()->thread());
}

NotificationCenter::~NotificationCenter() = default;

NotificationToken NotificationCenter::observe(const QString &name, Callback callback)
{
    return observe(name, QVariant(), std::move(callback));
}

NotificationToken NotificationCenter::observe(const QString &name, const QVariant &sender, Callback callback)
{
    Q_ASSERT(callback);
    const quint64 id = m_nextId++;
    m_observers.emplace(id, Observer{name, sender, std::make_shared<const Callback>(std::move(callback))});
    return NotificationToken(this, id);
}

void NotificationCenter::post(const QString &name, const QVariant &object, const QVariantMap &userInfo)
{
    post(Notification{name, object, userInfo});
}

void NotificationCenter::post(const Notification &notification)
{
    if (QThread::currentThread() == thread()) {
        deliver(notification);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, notification] { deliver(notification); }, Qt::QueuedConnection);
}

void NotificationCenter::deliver(const Notification &notification)
{
    // Observers may add or remove registrations while they run: take the list first and
    // skip any registration that has ended by the time its turn comes.
    std::vector<std::pair<quint64, std::shared_ptr<const Callback>>> due;
    for (const auto &[id, observer] : m_observers) {
        if (observer.name != notification.name)
            continue;
        if (observer.sender.isValid() && observer.sender != notification.object)
            continue;
        due.emplace_back(id, observer.callback);
    }
    for (const auto &[id, callback] : due) {
        if (m_observers.count(id))
            (*callback)(notification);
    }
}

void NotificationCenter::removeObserver(quint64 id) { m_observers.erase(id); }

bool NotificationCenter::isObserving(quint64 id) const { return m_observers.count(id) != 0; }

int NotificationCenter::observerCount(const QString &name) const
{
    int count = 0;
    for (const auto &entry : m_observers)
        count += entry.second.name == name ? 1 : 0;
    return count;
}

} // namespace quillmark
