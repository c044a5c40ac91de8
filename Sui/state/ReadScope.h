#pragma once

#include "Sui/state/EvaluationContext.h"

namespace sui {

// While it lives, what is read makes `dependent` depend on it, as a body's reads do: the dependent's
// earlier dependencies are dropped first. Given an environment, `Environment` properties read it meanwhile,
// and the one in force before comes back after.
// The reader in force before comes back when it goes, however the reading ends.
class ReadScope {
public:
    explicit ReadScope(Dependent &dependent, const EnvironmentValues *environment = nullptr);

private:
    static EvaluationContext reading(Dependent &dependent, const EnvironmentValues *environment);
    EvaluationScope m_scope;
};

} // namespace sui
