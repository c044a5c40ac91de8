#include "tools/docs-check/CardWalk.h"

#include "MAIN/canvas/CardDocument.h"

#include <QTextDocument>

using namespace quillmark;

namespace CardWalk {

bool isEntry(const Topic &topic) { return topic.subtopics().isEmpty() && topic.anchor().has_value(); }

void forEachCard(const TopicList &topics, const ScanContext &context,
                 const std::function<void(const Topic &, CardType, const QTextDocument &)> &visit)
{
    for (const TopicPtr &topic : topics) {
        const QList<CardType> types =
            isEntry(*topic) ? QList<CardType>{CardType::entry} : QList<CardType>{CardType::head, CardType::main, CardType::tail};
        for (CardType type : types)
            if (const auto document = context.loadCard(*topic, type, false))
                visit(*topic, type, *document);
    }
}

void printEnd(const ScanContext &context, bool found, const QString &what)
{
    context.print(found ? QStringLiteral("Oops! Finished looking, and found %1!").arg(what)
                        : QStringLiteral("Congratulations, no %1 found!").arg(what));
}

} // namespace CardWalk
