#pragma once

namespace sui {

class Dependent;
class EnvironmentValues;
class EvaluationScope;
class Node;
class StackPlans;
struct Listing;
struct Transaction;
namespace detail {
class CollectingDynamicProperties;
}

// What the code running now on this thread works for: the body being evaluated, the container listing its
// children or asking its layout, the task whose action runs, the transaction of the changes made. Outside of
// every EvaluationScope each member is null (false), and only an EvaluationScope changes it.
struct EvaluationContext {
    // Observables read now make this depend on them.
    Dependent *dependent = nullptr;
    // What `Environment` properties read; null: the default values.
    const EnvironmentValues *environment = nullptr;
    // What state changes are made in; null: the empty transaction.
    const Transaction *transaction = nullptr;
    // The container listing its children: a custom view's body evaluated there sees its modifiers.
    Listing *listing = nullptr;
    // The stack plans of the layout container stackPlansOwner while it asks its layout.
    StackPlans *stackPlans = nullptr;
    const Node *stackPlansOwner = nullptr;
    // Lists the dynamic properties of the copy of a view struct being made.
    detail::CollectingDynamicProperties *dynamicProperties = nullptr;
    // The Lifetimes copied now are owned by the copy being made.
    bool adoptsLifetimes = false;
    // The node whose task runs: the work its action resumes later is the node's.
    Node *taskNode = nullptr;
    // The innermost scope, the one that set this context.
    const EvaluationScope *scope = nullptr;
};

// The context in force on this thread.
const EvaluationContext &evaluationContext();

// While it lives, `context` is in force; the one before comes back when it goes. Scopes end in the reverse
// order of their start. Most set one member and keep the rest: EvaluationScope(&EvaluationContext::listing,
// &listing).
class EvaluationScope {
public:
    explicit EvaluationScope(const EvaluationContext &context);
    template <typename Member, typename Value>
    EvaluationScope(Member EvaluationContext::*member, Value value) : EvaluationScope(with(member, value))
    {
    }
    ~EvaluationScope();
    EvaluationScope(const EvaluationScope &) = delete;
    EvaluationScope &operator=(const EvaluationScope &) = delete;

    // The context in force with `member` set to `value`.
    template <typename Member, typename Value>
    static EvaluationContext with(Member EvaluationContext::*member, Value value)
    {
        EvaluationContext context = evaluationContext();
        context.*member = value;
        return context;
    }

private:
    EvaluationContext m_previous;
};

} // namespace sui
