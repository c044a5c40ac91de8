#pragma once

#include "MAIN/diagnostics/ScanContext.h"
#include "MAIN/model/Topic.h"

namespace quillmark {

// Checks of the table of contents itself, over a flat topic list; no document is read.
class TopicTreeChecks {
public:
    // Entries (topics with an anchor) that hang under a topic of another code: their card
    // would show on a page it does not belong to. Returns whether it found one.
    static bool checkParents(const TopicList &topics, const ScanContext &context);
    // One line: how many topics of the list have no subtopics, of how many.
    static void countLeaves(const TopicList &topics, const ScanContext &context);
};

} // namespace quillmark
