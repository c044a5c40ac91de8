#pragma once

#include "Sui/layout/Alignment.h"
#include "Sui/environment/Environment.h"
#include "Sui/views/View.h"
#include "Sui/controls/AnyStyle.h"

#include <concepts>

namespace sui {

// What a form style receives: the form's content, the rows and sections it was given. Inside a container
// it stands for those rows; `Form(configuration)` makes a form of them again.
struct FormStyleConfiguration {
    View content;
};

// Labels right-aligned in a leading column, controls left-aligned in a trailing one (macOS's automatic
// style).
struct ColumnsFormStyle {
    View makeBody(const FormStyleConfiguration &configuration) const;
    bool operator==(const ColumnsFormStyle &) const = default;
};
// Sections as rounded boxes whose rows are divided by separators, each label leading and its control
// trailing.
struct GroupedFormStyle {
    View makeBody(const FormStyleConfiguration &configuration) const;
    bool operator==(const GroupedFormStyle &) const = default;
};
struct AutomaticFormStyle {
    View makeBody(const FormStyleConfiguration &configuration) const;
    bool operator==(const AutomaticFormStyle &) const = default;
};

// `.formStyle(.grouped)` and its siblings.
struct FormStyle {
    static const AutomaticFormStyle automatic;
    static const ColumnsFormStyle columns;
    static const GroupedFormStyle grouped;
};

namespace env {
inline const EnvironmentKey<AnyStyle<FormStyleConfiguration>> formStyle{"formStyle", {}};
// True for the views of a form's rows (a text field then shows its label in the label column).
inline const EnvironmentKey<bool> isInForm{"isInForm", false};
// True for the rows of a grouped form: a labelled control puts its label at the leading edge of the width it
// is offered and its control at the trailing edge.
inline const EnvironmentKey<bool> isInGroupedForm{"isInGroupedForm", false};
} // namespace env

// The guide a labelled control answers at the leading edge of its control part (its label lies before it).
// A Form lines these guides up in one column, so every label ends right before the column of controls;
// rows that do not answer it (a checkbox, a text, a button) stand in the control column. A control with a
// label lays itself out as [label][spacing][control] and answers this guide from `explicitAlignment`.
inline const AlignmentKey formControlColumnKey{Axis::horizontal, "formControlColumn", [](const ViewDimensions &) { return 0.0; }};
inline const HorizontalAlignment formControlColumn{&formControlColumnKey};

// A container of controls for data entry, drawn by the form style in the environment; Sections group its
// rows under a header and over a footer.
View Form(const ViewList &content);
// A form of a style's configuration: its content as rows, drawn by the style in force where it stands. (A
// template, so that a braced list of rows never reads as a configuration.)
View formOfConfiguration(const FormStyleConfiguration &configuration);
template <typename C>
requires std::same_as<C, FormStyleConfiguration> View Form(const C &configuration) { return formOfConfiguration(configuration); }
View Section(const ViewList &content);
View Section(const QString &header, const ViewList &content);
View Section(const View &header, const ViewList &content, const View &footer = View());

} // namespace sui
