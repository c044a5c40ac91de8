#include "Sui/layout/StackPlans.h"

#include "Sui/graph/Node.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/state/EvaluationContext.h"

namespace sui {

StackPlans *StackPlans::current(const Node &owner)
{
    const EvaluationContext &context = evaluationContext();
    return context.stackPlansOwner == &owner ? context.stackPlans : nullptr;
}

bool StackPlans::holds(const Node &owner)
{
    const ViewGraph &graph = owner.graph();
    const unsigned pass = graph.layoutPass();
    if (pass == 0)
        return false;
    if (pass != m_pass || graph.layoutChanges() != m_changes) {
        m_plans.clear();
        m_pass = pass;
        m_changes = graph.layoutChanges();
    }
    return true;
}

std::shared_ptr<const StackPlan> StackPlans::find(const Node &owner, const Stack &stack)
{
    if (!holds(owner))
        return nullptr;
    for (const auto &[made, plan] : m_plans)
        if (made == stack)
            return plan;
    return nullptr;
}

void StackPlans::keep(const Node &owner, const Stack &stack, std::shared_ptr<const StackPlan> plan)
{
    if (holds(owner))
        m_plans.emplace_back(stack, std::move(plan));
}

} // namespace sui
