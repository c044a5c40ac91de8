#include "MAIN/diagnostics/DocumentLabel.h"

namespace quillmark {

QString documentLabel(const Topic &topic) { return topic.location() + u'/' + topic.fullcode(); }

QString cardName(const Topic &topic, CardType type)
{
    if (type == CardType::entry)
        return documentLabel(topic);
    return documentLabel(topic) + u'.' + caseName(type);
}

namespace {

void appendFlattened(const TopicList &topics, TopicList &out)
{
    for (const TopicPtr &topic : topics) {
        out.append(topic);
        appendFlattened(topic->subtopics(), out);
    }
}

} // namespace

TopicList flattenTopics(const TopicList &topics)
{
    TopicList flat;
    appendFlattened(topics, flat);
    return flat;
}

} // namespace quillmark
