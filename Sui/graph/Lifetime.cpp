#include "Sui/graph/Lifetime.h"

namespace sui {

namespace detail {
AdoptingLifetimes::AdoptingLifetimes() : m_scope(&EvaluationContext::adoptsLifetimes, true) {}
bool AdoptingLifetimes::active() { return evaluationContext().adoptsLifetimes; }
} // namespace detail

Lifetime::Lifetime() : m_scope(std::make_shared<Scope>()) {}

Lifetime::Lifetime(const Lifetime &other) : m_scope(other.m_scope), m_owner(detail::AdoptingLifetimes::active()) {}

Lifetime::~Lifetime()
{
    if (m_owner)
        end();
}

bool Lifetime::isAlive() const { return !m_scope->ended; }

QObject *Lifetime::context() const
{
    if (m_scope->ended)
        return nullptr;
    if (!m_scope->context)
        m_scope->context = new QObject;
    return m_scope->context;
}

void Lifetime::onEnd(std::function<void()> action) const
{
    if (m_scope->ended)
        action();
    else
        m_scope->endActions.push_back(std::move(action));
}

void Lifetime::end() const
{
    const std::shared_ptr<Scope> scope = m_scope;
    if (scope->ended)
        return;
    scope->ended = true;
    delete scope->context.data();
    for (const std::function<void()> &action : std::exchange(scope->endActions, {}))
        action();
}

} // namespace sui
