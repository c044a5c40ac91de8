#include "Sui/state/DataFlow.h"

namespace sui {

DynamicProperty::DynamicProperty(const DynamicProperty &) { detail::CollectingDynamicProperties::found(this); }

namespace detail {

CollectingDynamicProperties::CollectingDynamicProperties() : m_scope(&EvaluationContext::dynamicProperties, this) {}

void CollectingDynamicProperties::found(DynamicProperty *property)
{
    if (CollectingDynamicProperties *collecting = evaluationContext().dynamicProperties)
        collecting->m_found.push_back(property);
}

} // namespace detail

} // namespace sui
