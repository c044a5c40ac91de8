#include "Sui/state/Observation.h"

#include "Sui/state/EvaluationContext.h"

#include <QtGlobal>

#include <algorithm>

namespace sui {

namespace {
template <typename T>
void eraseOne(std::vector<T> &list, T value)
{
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) {
        *it = list.back();
        list.pop_back();
    }
}
} // namespace

Dependent *currentDependent() { return evaluationContext().dependent; }

Dependent::~Dependent()
{
    Q_ASSERT_X(evaluationContext().dependent != this, "Dependent", "a dependent is destroyed while what is read is recorded for it");
    clearDependencies();
}

void Dependent::clearDependencies()
{
    for (const Observable *o : m_dependencies)
        eraseOne(o->m_dependents, this);
    m_dependencies.clear();
}

Observable::~Observable()
{
    for (Dependent *d : m_dependents)
        eraseOne(d->m_dependencies, static_cast<const Observable *>(this));
}

void Observable::noteRead() const
{
    Dependent *d = evaluationContext().dependent;
    if (!d)
        return;
    if (std::find(m_dependents.begin(), m_dependents.end(), d) != m_dependents.end())
        return;
    m_dependents.push_back(d);
    d->m_dependencies.push_back(this);
}

void Observable::notifyChanged() const
{
    // A dependent may drop its dependencies while it is told; work on a copy.
    const std::vector<Dependent *> dependents = m_dependents;
    for (Dependent *d : dependents)
        d->dependencyChanged(currentTransaction());
}

} // namespace sui
