#include "Sui/state/ReadScope.h"

#include "Sui/state/Observation.h"

namespace sui {

ReadScope::ReadScope(Dependent &dependent, const EnvironmentValues *environment) : m_scope(reading(dependent, environment)) {}

EvaluationContext ReadScope::reading(Dependent &dependent, const EnvironmentValues *environment)
{
    dependent.clearDependencies();
    EvaluationContext context = evaluationContext();
    context.dependent = &dependent;
    if (environment)
        context.environment = environment;
    return context;
}

} // namespace sui
