#pragma once

#include "Sui/views/View.h"
#include "Sui/controls/AnyStyle.h"

namespace sui {

// The parts of a labeled content that its style receives.
struct LabeledContentStyleConfiguration {
    View label;
    View content;
};

// The platform's presentation: the label, then the content after it (in a form, the label in the
// form's label column).
struct AutomaticLabeledContentStyle {
    View makeBody(const LabeledContentStyleConfiguration &configuration) const;
    bool operator==(const AutomaticLabeledContentStyle &) const = default;
};

namespace env {
inline const EnvironmentKey<AnyStyle<LabeledContentStyleConfiguration>> labeledContentStyle{"labeledContentStyle", {}};
} // namespace env

} // namespace sui
