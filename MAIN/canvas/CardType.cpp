#include "MAIN/canvas/CardType.h"

#include "MAIN/model/Topic.h"

namespace quillmark {

QString rawValue(CardType type)
{
    switch (type) {
    case CardType::head: return QStringLiteral("__head");
    case CardType::entry: return QStringLiteral("__entry");
    case CardType::tail: return QStringLiteral("__tail");
    case CardType::main: return QStringLiteral("__main");
    }
    return {};
}

std::optional<CardType> cardTypeFromRawValue(const QString &raw)
{
    for (CardType type : {CardType::head, CardType::entry, CardType::tail, CardType::main})
        if (rawValue(type) == raw)
            return type;
    return std::nullopt;
}

QString caseName(CardType type) { return rawValue(type).mid(2); }

bool showsAsEntryCard(const Topic &topic) { return topic.anchor() && topic.subtopics().isEmpty(); }

TopicPtr firstEntryCardOf(const Topic &page)
{
    for (const TopicPtr &subtopic : page.subtopics())
        if (showsAsEntryCard(*subtopic))
            return subtopic;
    return nullptr;
}

} // namespace quillmark
