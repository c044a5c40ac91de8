#pragma once

#include "Sui/animation/Animation.h"

#include <vector>

namespace sui {

class Observable;

// Something that re-evaluates when an observable it read changes: a node of the view graph.
class Dependent {
public:
    Dependent() = default;
    Dependent(const Dependent &) = delete;
    Dependent &operator=(const Dependent &) = delete;
    virtual ~Dependent();

    void clearDependencies();
    virtual void dependencyChanged(const Transaction &transaction) = 0;

private:
    friend class Observable;
    std::vector<const Observable *> m_dependencies;
};

// A value that views can depend on. Reading it while a view's body runs records the dependency;
// notifyChanged() invalidates every dependent view, with the transaction in force.
class Observable {
public:
    Observable() = default;
    Observable(const Observable &) = delete;
    Observable &operator=(const Observable &) = delete;
    ~Observable();

    void noteRead() const;
    void notifyChanged() const;
    bool hasDependents() const { return !m_dependents.empty(); }

private:
    friend class Dependent;
    mutable std::vector<Dependent *> m_dependents;
};

// While a body is evaluated, reads are recorded for this dependent (EvaluationContext::dependent).
Dependent *currentDependent();

} // namespace sui
