#include "tools/docs-check/DocumentationChecks.h"

#include "MAIN/canvas/CardDocument.h"
#include "MAIN/diagnostics/CardDocumentScans.h"
#include "MAIN/diagnostics/DocumentLabel.h"
#include "Trestle/Markup.h"
#include "Trestle/RtfdDocument.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

namespace {

bool isEntry(const Topic &topic)
{
    return topic.subtopics().isEmpty() && topic.anchor().has_value();
}

void printEnd(const ScanContext &context, bool found, const QString &what)
{
    context.print(found ? QStringLiteral("Oops! Finished looking, and found %1!").arg(what)
                        : QStringLiteral("Congratulations, no %1 found!").arg(what));
}

// The card folder of a topic's card, relative to TOPICS; nothing for a path the reader refuses.
std::optional<QString> cardFolder(const Topic &topic, CardType type)
{
    const QString part = documentPart(topic, type);
    if (!isSafePathPiece(topic.location()) || !isSafePathPiece(topic.code()) || !isSafePathPiece(part)
        || part.isEmpty())
        return std::nullopt;
    return QDir::cleanPath(topic.location() + u'/' + topic.code() + u'/' + part + QStringLiteral(".rtfd"));
}

} // namespace

bool DocumentationChecks::scanEmptyEntries(const TopicList &topics, const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for empty entry documents..."));
    bool found = false;
    for (const TopicPtr &topic : topics) {
        if (!isEntry(*topic))
            continue;
        const auto document = loadCardDocument(*topic, CardType::entry, false);
        if (document && document->toPlainText().trimmed().isEmpty()) {
            context.print(documentLabel(*topic) + QStringLiteral(" IS EMPTY"));
            found = true;
        }
    }
    printEnd(context, found, QStringLiteral("empty entry documents"));
    return found;
}

bool DocumentationChecks::scanPagesOfEntries(const TopicList &topics, const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for pages of entries without documents..."));
    bool found = false;
    for (const TopicPtr &topic : topics) {
        const TopicList &subtopics = topic->subtopics();
        if (isEntry(*topic)
            || std::none_of(subtopics.cbegin(), subtopics.cend(), [](const TopicPtr &sub) { return isEntry(*sub); }))
            continue;
        bool any = false;
        for (CardType type : {CardType::head, CardType::main, CardType::tail})
            any = loadCardDocument(*topic, type, false) != nullptr || any;
        if (!any) {
            context.print(QStringLiteral("File not found for head, main or tail: ") + documentLabel(*topic));
            found = true;
        }
    }
    printEnd(context, found, QStringLiteral("pages of entries without documents"));
    return found;
}

bool DocumentationChecks::scanStrayDocuments(const TopicList &topics, const QString &docsFolder,
                                             const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for documents of no topic..."));
    QSet<QString> read;
    for (const TopicPtr &topic : topics) {
        for (CardType type : {CardType::head, CardType::main, CardType::tail, CardType::entry})
            if (const std::optional<QString> folder = cardFolder(*topic, type))
                read.insert(*folder);
    }
    const QString topicsRoot = docsFolder + QStringLiteral("/TOPICS");
    QStringList stray;
    QDirIterator it(topicsRoot, {QStringLiteral("*.rtfd")}, QDir::Dirs, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString folder = QDir(topicsRoot).relativeFilePath(it.next());
        if (!read.contains(folder))
            stray.append(folder);
    }
    stray.sort();
    for (const QString &folder : std::as_const(stray))
        context.print(QStringLiteral("TOPICS/") + folder + QStringLiteral(" BELONGS TO NO SHOWN TOPIC"));
    printEnd(context, !stray.isEmpty(), QStringLiteral("documents of no topic"));
    return !stray.isEmpty();
}

bool DocumentationChecks::scanExampleCode(const TopicList &topics, const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for example code without its example..."));
    static const QRegularExpression codeThenExample(
        QStringLiteral("(\\[DEVCOMMENT:code of the example below\\])?\\[BEGIN (CODE|PLAYGROUND)\\].*?"
                       "\\[END \\2\\]\\s*(\\[CUSTOM:([^:\\]]*))?"),
        QRegularExpression::DotMatchesEverythingOption);
    bool found = false;
    int unmarked = 0;
    for (const TopicPtr &topic : topics) {
        for (CardType type : {CardType::head, CardType::main, CardType::tail, CardType::entry}) {
            if (type == CardType::entry ? !isEntry(*topic) : isEntry(*topic))
                continue;
            const auto document = loadCardDocument(*topic, type, false);
            if (!document)
                continue;
            auto blocks = codeThenExample.globalMatch(document->toPlainText());
            while (blocks.hasNext()) {
                const QRegularExpressionMatch block = blocks.next();
                const bool marked = block.capturedLength(1) > 0;
                const bool exampleFollows = block.capturedLength(3) > 0;
                if (marked && !exampleFollows) {
                    context.print(documentLabel(*topic) + QStringLiteral(" HAS EXAMPLE CODE WITHOUT ITS EXAMPLE"));
                    found = true;
                } else if (!marked && exampleFollows) {
                    context.print(documentLabel(*topic) + QStringLiteral(": the code before example ")
                                  + block.captured(4) + QStringLiteral(" is not marked as its code"));
                    ++unmarked;
                }
            }
        }
    }
    if (unmarked > 0)
        context.print(QStringLiteral("%1 code blocks stand right before an example they are not marked as the code of.")
                          .arg(unmarked));
    printEnd(context, found, QStringLiteral("example code without its example"));
    return found;
}

bool DocumentationChecks::scanSharedPageLinks(const TopicList &topics, const QString &docsFolder,
                                              const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for missing links in shared pages..."));
    const CardDocumentScans::FullcodeIndex index(topics);
    QStringList pages;
    QDirIterator it(docsFolder + QStringLiteral("/PAGES"), {QStringLiteral("*.rtfd")}, QDir::Dirs);
    while (it.hasNext())
        pages.append(it.next());
    pages.sort();
    bool found = false;
    for (const QString &folder : std::as_const(pages)) {
        QTextDocument document;
        if (trestle::RtfdDocument::read(folder, document) != trestle::RtfdDocument::Status::Read)
            continue;
        const QString name = QStringLiteral("PAGES/") + QFileInfo(folder).completeBaseName();
        for (const QString &link : CardDocumentScans::linkValues(document))
            found = CardDocumentScans::checkLink(link, name, index, context) || found;
    }
    printEnd(context, found, QStringLiteral("missing links in shared pages"));
    return found;
}
