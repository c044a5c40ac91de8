#pragma once

#include "Sui/text/StyledTextLayout.h"

#include <memory>
#include <vector>

namespace sui {

// Texts laid out once for every view that shows the same resolved runs with the same options: the cells of a
// grid that repeat their labels, and an example built again. Holds the most recently used layouts only; a
// layout handed out stays valid for as long as its holder keeps it.
std::shared_ptr<const StyledTextLayout> sharedStyledText(const std::vector<ResolvedRun> &runs, const TextLayoutOptions &options);
// The same for runs whose hash (hashOfRuns) the caller kept: a text asks for its runs at several proposals.
std::shared_ptr<const StyledTextLayout> sharedStyledText(const std::vector<ResolvedRun> &runs, const TextLayoutOptions &options,
                                                         std::size_t runsHash);
std::size_t hashOfRuns(const std::vector<ResolvedRun> &runs);

} // namespace sui
