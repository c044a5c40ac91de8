#pragma once

#include "MAIN/model/Topic.h"

#include <utility>

// Walks over lists of topics and their subtrees. None of them keeps state; all run on the
// GUI thread (the diagnostics also read from a background thread once the store is built).

namespace quillmark {

// The topics of the list whose name contains the text, ignoring case (Unicode case folding,
// accents kept), or that have such a descendant; the same objects, in list order, with their
// subtopics untouched. An empty text gives the whole list, unless emptyMatchesAll is false.
TopicList searchTopics(const QString &text, const TopicList &topics, bool emptyMatchesAll = true);

// The first topic with that code and anchor (both absent, or both present and equal),
// looking through the whole level before descending, subtree by subtree, in list order.
TopicPtr findTopicByCodeAndAnchor(const QString &code, const std::optional<QString> &anchor, const TopicList &topics);
// The first topic whose full code equals the text (not split), level first.
TopicPtr findTopicByFullcode(const std::optional<QString> &fullcode, const TopicList &topics);
// The first topic with that code whatever its anchor, level first.
TopicPtr findTopicByCode(const QString &code, const TopicList &topics);

// A full code read back: the non-empty pieces between "/", the first the code, the second
// (if any) the anchor; later pieces are ignored. None when there is no piece.
struct CodeAndAnchor {
    QString code;
    std::optional<QString> anchor;
};
std::optional<CodeAndAnchor> readFullcode(const QString &fullcode);

// The topic of a full code; with anchorFallback, a topic with the code but not the anchor
// gives a copy of that topic carrying the anchor (the tree is not changed).
TopicPtr topicForFullcode(const QString &fullcode, bool anchorFallback, const TopicList &topics);
// "code#anchor" into its two parts; later parts are ignored.
std::pair<QString, std::optional<QString>> splitAnchorLink(const QString &text);

// Changes the displayed list in place to hold the full codes of the new list, in its order,
// keeping every displayed object that is still wanted (so an outline keeps its expanded and
// selected rows); kept topics take the new name only.
void mergeTopicTree(const TopicList &newTopics, TopicList &displayed);

// Sets the parent of every subtopic in the trees to the topic that holds it; the top level
// keeps its parents.
TopicList &linkParents(TopicList &topics);
// A topic with an empty location takes its parent's, top down.
void inheritLocations(const TopicList &topics);

// Text equality the way the documentation data means it: canonically equivalent texts are equal.
bool unicodeEquals(const QString &a, const QString &b);

} // namespace quillmark
