#include "MAIN/diagnostics/TopicTreeChecks.h"

namespace quillmark {

bool TopicTreeChecks::checkParents(const TopicList &topics, const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for wrong parents..."));
    bool found = false;
    for (const TopicPtr &topic : topics) {
        if (!topic->anchor())
            continue;
        // An entry without parent cannot come from a table-of-contents file; it is
        // reported like one under a topic without code.
        const TopicPtr parent = topic->parent();
        const QString parentCode = parent ? parent->code() : QString();
        if (parentCode == topic->code())
            continue;
        context.print(QStringLiteral("parent: ") + (parent ? parent->fullcode() : QString()) + QStringLiteral(" - child: ") +
                      topic->fullcode());
        found = true;
    }
    context.print(found ? QStringLiteral("Oops! Finished looking, and found wrong parents!")
                        : QStringLiteral("Congratulations, no wrong parents found!"));
    return found;
}

void TopicTreeChecks::countLeaves(const TopicList &topics, const ScanContext &context)
{
    const auto leaves = std::count_if(topics.cbegin(), topics.cend(), [](const TopicPtr &topic) { return topic->subtopics().isEmpty(); });
    context.print(QString::number(leaves) + QStringLiteral(" topics are leafs, from a total of ") + QString::number(topics.size()));
}

} // namespace quillmark
