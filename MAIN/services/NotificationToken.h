#pragma once

#include <QPointer>

namespace quillmark {

class NotificationCenter;

// An observer registration; it ends when the token is destroyed or released.
// Move-only, so exactly one owner decides how long the observer lives.
class NotificationToken {
public:
    NotificationToken() = default;
    NotificationToken(NotificationToken &&other) noexcept;
    NotificationToken &operator=(NotificationToken &&other) noexcept;
    NotificationToken(const NotificationToken &) = delete;
    NotificationToken &operator=(const NotificationToken &) = delete;
    ~NotificationToken();

    bool isActive() const;
    void release();
    // Defined out of line: handing out the pointer needs the whole NotificationCenter,
    // which this header only names.
    NotificationCenter *notificationCenter() const;

private:
    friend class NotificationCenter;
    NotificationToken(NotificationCenter *center, quint64 id);

    QPointer<NotificationCenter> m_center;
    quint64 m_id = 0;
};

} // namespace quillmark
