#include "Sui/state/EvaluationContext.h"

#include <QtGlobal>

namespace sui {

namespace {
thread_local EvaluationContext t_evaluationContext;
} // namespace

const EvaluationContext &evaluationContext() { return t_evaluationContext; }

EvaluationScope::EvaluationScope(const EvaluationContext &context) : m_previous(t_evaluationContext)
{
    t_evaluationContext = context;
    t_evaluationContext.scope = this;
}

EvaluationScope::~EvaluationScope()
{
    Q_ASSERT_X(t_evaluationContext.scope == this, "EvaluationScope", "a scope ends before the scopes it holds");
    t_evaluationContext = m_previous;
}

} // namespace sui
