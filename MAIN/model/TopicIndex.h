#pragma once

#include "MAIN/model/Topic.h"

#include <QHash>
#include <QString>

#include <optional>

namespace quillmark {

// The topics of a tree by code and anchor, for looking up many keys in one tree: each key
// finds the topic findTopicByCodeAndAnchor finds (the same precedence, the same Unicode
// equivalence), in constant time instead of a walk over the tree.
class TopicIndex {
public:
    explicit TopicIndex(const TopicList &topics);

    TopicPtr find(const QString &code, const std::optional<QString> &anchor) const;

private:
    void add(const TopicList &topics);

    QHash<QString, TopicPtr> m_topics;
};

} // namespace quillmark
