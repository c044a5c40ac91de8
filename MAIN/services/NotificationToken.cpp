#include "MAIN/services/NotificationToken.h"

#include "MAIN/services/NotificationCenter.h"

#include <utility>

namespace quillmark {

NotificationToken::NotificationToken(NotificationCenter *center, quint64 id) : m_center(center), m_id(id) {}

NotificationToken::NotificationToken(NotificationToken &&other) noexcept
    : m_center(std::move(other.m_center)), m_id(std::exchange(other.m_id, 0))
{
    other.m_center = nullptr;
}

NotificationToken &NotificationToken::operator=(NotificationToken &&other) noexcept
{
    if (this != &other) {
        release();
        m_center = std::move(other.m_center);
        other.m_center = nullptr;
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

NotificationToken::~NotificationToken() { release(); }

NotificationCenter *NotificationToken::notificationCenter() const { return m_center.data(); }

bool NotificationToken::isActive() const { return m_id != 0 && m_center && m_center->isObserving(m_id); }

void NotificationToken::release()
{
    if (m_id != 0 && m_center)
        m_center->removeObserver(m_id);
    m_center = nullptr;
    m_id = 0;
}

} // namespace quillmark
