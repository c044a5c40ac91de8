#pragma once

#include "Sui/layout/Alignment.h"
#include "Sui/layout/Geometry.h"

#include <memory>
#include <optional>
#include <vector>

namespace sui {

class Node;

// How a stack lays out its subviews for one proposal: what each subview is offered and answers, and where it
// goes.
struct StackPlan {
    std::vector<ProposedSize> proposals; // what each subview was measured under, and is placed with
    std::vector<Size> sizes;
    std::vector<Point> origins;
    Size size;
};

// The plans a stack container made in the current layout pass, one for each proposal and stack it was asked
// about. Sizing the stack, answering its guides (once for every view aligned with it) and placing its subviews
// all need the same plan. A plan holds while the pass runs and no view of the graph has its layout invalidated.
class StackPlans {
public:
    struct Stack {
        Axis axis;
        const AlignmentKey *alignment;
        std::optional<double> spacing;
        ProposedSize proposal;
        std::size_t members; // the subviews asked about, in order
        bool operator==(const Stack &) const = default;
    };
    // The plan made for `stack` over the children of `owner`, if one holds for this pass.
    std::shared_ptr<const StackPlan> find(const Node &owner, const Stack &stack);
    void keep(const Node &owner, const Stack &stack, std::shared_ptr<const StackPlan> plan);

    // While a layout container asks its layout, its plans are the current ones (EvaluationContext::stackPlans);
    // views below see their own container's, or none. The current container's plans when `owner` is that
    // container, else null.
    static StackPlans *current(const Node &owner);

private:
    bool holds(const Node &owner);
    unsigned m_pass = 0;
    unsigned m_changes = 0;
    std::vector<std::pair<Stack, std::shared_ptr<const StackPlan>>> m_plans;
};

} // namespace sui
