#include "MAIN/windows/main-window/SidebarTopicTrees.h"

#include "MAIN/model/TopicTree.h"

namespace quillmark {

TopicList deepCopyTopics(const TopicList &topics)
{
    TopicList copies;
    copies.reserve(topics.size());
    for (const TopicPtr &topic : topics) {
        TopicPtr copy = topic->copy();
        TopicList children = deepCopyTopics(topic->subtopics());
        copy->setSubtopics(children);
        for (const TopicPtr &child : copy->subtopics())
            child->setParent(copy);
        copies.append(copy);
    }
    return copies;
}

TopicList &pruneEmptyTopics(TopicList &topics)
{
    for (qsizetype i = topics.size() - 1; i >= 0; --i) {
        const TopicPtr &topic = topics.at(i);
        pruneEmptyTopics(topic->subtopics());
        if (!topic->anchor() && topic->subtopics().isEmpty() && topic->type() != TopicType::bookmark)
            topics.removeAt(i);
    }
    return topics;
}

TopicPtr nothingSelectedTopic()
{
    return std::make_shared<Topic>(TopicType::unknown, QStringLiteral("Nothing Selected"), TopicList(), QString(),
                                   QStringLiteral("empty-topic"), std::nullopt, false, true, nullptr, true, nullptr, PlatformVersions(),
                                   false, false);
}

} // namespace quillmark
