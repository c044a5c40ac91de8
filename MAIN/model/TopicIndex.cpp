#include "MAIN/model/TopicIndex.h"

namespace quillmark {

namespace {

QString normalized(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return text.normalized(QString::NormalizationForm_C);
    }
    return text;
}

// A topic without an anchor and one with an empty anchor are different keys.
QString keyOf(const QString &code, const std::optional<QString> &anchor)
{
    return normalized(code) + (anchor ? QChar(u'\x1F') + normalized(*anchor) : QString(QChar(u'\x1E')));
}

qsizetype topicCount(const TopicList &topics)
{
    qsizetype count = topics.size();
    for (const TopicPtr &topic : topics)
        count += topicCount(topic->subtopics());
    return count;
}

} // namespace

TopicIndex::TopicIndex(const TopicList &topics)
{
    m_topics.reserve(topicCount(topics));
    add(topics);
}

// The order of findTopicByCodeAndAnchor: a level's own topics first, then each topic's
// subtree in turn; the first topic of a key is the one kept.
void TopicIndex::add(const TopicList &topics)
{
    for (const TopicPtr &topic : topics) {
        // One lookup: a key seen for the first time gets an empty slot.
        TopicPtr &slot = m_topics[keyOf(topic->code(), topic->anchor())];
        if (!slot)
            slot = topic;
    }
    for (const TopicPtr &topic : topics)
        add(topic->subtopics());
}

TopicPtr TopicIndex::find(const QString &code, const std::optional<QString> &anchor) const { return m_topics.value(keyOf(code, anchor)); }

} // namespace quillmark
