#pragma once

#include "Sui/state/State.h"
#include "Sui/views/View.h"

#include <QString>

#include <vector>

// The dash arrays of the stroke-style playgrounds: six editable lengths, of which a slider picks how many
// the stroke uses.

namespace vivantry {

// The first `count` lengths (the whole part of count, none below zero, all of them above their number).
std::vector<double> dashPrefix(const std::vector<double> &dashes, double count);
// The lengths as Swift prints CGFloat values, joined by ", ": the shortest decimal that reads back the
// same, always with a fractional part (25 gives 25.0, 12.5 gives 12.5); empty for no lengths.
QString dashText(const std::vector<double> &dash);

// The row of dash steppers: one per length in use (the first `count`), titled with its length to one
// decimal and bound to that entry of `dashes`, from 0 to `upper` in steps of 0.5. Hidden entries keep their
// values.
sui::View dashSteppers(const sui::Binding<std::vector<double>> &dashes, double count, double upper);

} // namespace vivantry
