#include "MAIN/diagnostics/CardDocumentScans.h"

#include "MAIN/canvas/CardDocument.h"
#include "MAIN/canvas/StringMarker.h"
#include "MAIN/diagnostics/DocumentLabel.h"
#include "MAIN/services/UrlOpener.h"
#include "Trestle/Markup.h"
#include "Vivantry/runtime/CustomMarker.h"

#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

using namespace vivantry;

namespace quillmark {

namespace {

constexpr CardType pageCards[] = {CardType::head, CardType::main, CardType::tail};

// The cards the link scans read: an entry's card, or a page's head, main and tail.
QList<CardType> linkCards(const Topic &topic)
{
    if (showsAsEntryCard(topic))
        return {CardType::entry};
    return {CardType::head, CardType::main, CardType::tail};
}

QString anchorTarget(const QString &link)
{
    // A code may reach us percent-encoded ("init%28_%3A%29"); the table of contents holds
    // it as text.
    return QUrl::fromPercentEncoding(link.mid(9).toUtf8());
}

// Calls visit with every link value of the cards the link scans read and its card's name;
// false when the scan was cancelled.
bool forEachLink(const TopicList &topics, const ScanContext &context,
                 const std::function<void(const QString &link, const QString &card)> &visit)
{
    for (const TopicPtr &topic : topics) {
        if (context.isCancelled())
            return false;
        for (CardType type : linkCards(*topic)) {
            const auto document = context.loadCard(*topic, type, true);
            if (!document)
                continue;
            const QString name = cardName(*topic, type);
            for (const QString &link : CardDocumentScans::linkValues(*document))
                visit(link, name);
        }
    }
    return true;
}

bool finish(const ScanContext &context, bool found, const char *oops, const char *clean)
{
    context.print(QString::fromLatin1(found ? oops : clean));
    return found;
}

// What the missing-examples scan looks at in a document: the identifiers its example markers name, and the
// markers it refuses.
struct ExampleMarkers {
    QStringList identifiers;
    QStringList refused;
};

ExampleMarkers exampleMarkers(const QTextDocument *document)
{
    ExampleMarkers markers;
    if (!document)
        return markers;
    for (const StringMarker &marker : StringMarker::markers(trestle::customMarkerPattern, document))
        if (!marker.parameters().isEmpty())
            markers.identifiers.append(marker.parameters().constFirst());
    markers.refused = refusedCustomMarkers(*document);
    return markers;
}

// Prints each identifier that no registry knows and each refused marker; whether there was any.
bool reportMissingExamples(const ExampleMarkers &markers, const QString &label, const ScanContext &context)
{
    bool missing = false;
    for (const QString &identifier : markers.identifiers) {
        if (!context.examples().knows(identifier)) {
            context.print(identifier + QStringLiteral(" MISSING FROM ") + label);
            missing = true;
        }
    }
    for (const QString &refused : markers.refused) {
        context.print(QStringLiteral("REFUSED MARKER IN ") + label + QStringLiteral(": ") + refused);
        missing = true;
    }
    return missing;
}

bool hasDivider(const QTextDocument *document)
{
    return document && !trestle::rangesOfPattern(*document, trestle::dividerPattern).isEmpty();
}

} // namespace

// --- examples ---------------------------------------------------------------------------

bool CardDocumentScans::missingExamples(const QTextDocument *document, const QString &label, const ScanContext &context)
{
    return reportMissingExamples(exampleMarkers(document), label, context);
}

bool CardDocumentScans::scanMissingExamples(const TopicList &topics, const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for missing example views..."));
    bool found = false;
    // Every entry reads the head, main and tail of its page as the page does: each of those is read once, and
    // what it holds is told for every topic that reads it.
    QHash<QString, ExampleMarkers> pageCards;
    const auto markersOf = [&pageCards, &context](const Topic &topic, CardType type) {
        if (type == CardType::entry)
            return exampleMarkers(context.loadCard(topic, type, true).get());
        const QString key = topic.location() + u'/' + topic.code() + u'/' + documentPart(topic, type);
        auto read = pageCards.constFind(key);
        if (read == pageCards.constEnd())
            read = pageCards.insert(key, exampleMarkers(context.loadCard(topic, type, true).get()));
        return *read;
    };
    for (const TopicPtr &topic : topics) {
        if (context.isCancelled())
            return found;
        for (CardType type : {CardType::head, CardType::main, CardType::tail, CardType::entry})
            found = reportMissingExamples(markersOf(*topic, type), cardName(*topic, type), context) || found;
    }
    return finish(context, found, "Oops! Finished looking, and found missing example views!",
                  "Congratulations, no missing examples found!");
}

// --- links ------------------------------------------------------------------------------

CardDocumentScans::FullcodeIndex::FullcodeIndex(const TopicList &topics)
{
    for (const TopicPtr &topic : topics) {
        const QString fullcode = topic->fullcode();
        if (!m_topics.contains(fullcode))
            m_topics.insert(fullcode, topic);
    }
}

QStringList CardDocumentScans::linkValues(const QTextDocument &document)
{
    QStringList links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            if (!href.isEmpty())
                links.append(href);
        }
    }
    return links;
}

QString CardDocumentScans::linkScheme(const QString &link)
{
    const qsizetype colon = link.indexOf(u':');
    if (colon <= 0 || !link.front().isLetter() || link.front().unicode() > 0x7F)
        return {};
    for (qsizetype i = 1; i < colon; ++i) {
        const char16_t c = link.at(i).unicode();
        const bool allowed =
            (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
        if (!allowed)
            return {};
    }
    return link.left(colon);
}

bool CardDocumentScans::checkLink(const QString &link, const QString &cardName, const FullcodeIndex &topics, const ScanContext &context)
{
    const QString scheme = linkScheme(link);
    if (scheme == QLatin1String("anchor")) {
        if (topics.firstTopic(anchorTarget(link)))
            return false;
        context.print(cardName + QStringLiteral(" LINKS TO MISSING ") + link);
        return true;
    }
    // A web link as the program opens it: whole, with a host.
    if (scheme == QLatin1String("https") && UrlOpener::isAllowed(QUrl(link)))
        return false;
    context.print(link + QStringLiteral(" IN ") + cardName + QStringLiteral(" IS BAD"));
    return true;
}

void CardDocumentScans::printAnchorLink(const QString &link, const QString &cardName, const ScanContext &context)
{
    if (linkScheme(link) == QLatin1String("anchor"))
        context.print(cardName + QStringLiteral(" -> ") + link);
}

bool CardDocumentScans::scanMissingLinks(const TopicList &topics, const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for missing links..."));
    const FullcodeIndex index(topics);
    bool found = false;
    if (!forEachLink(topics, context,
                     [&](const QString &link, const QString &card) { found = checkLink(link, card, index, context) || found; }))
        return found;
    return finish(context, found, "Oops! Finished looking, and found missing links!", "Congratulations, no missing links found!");
}

void CardDocumentScans::scanAllLinks(const TopicList &topics, const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for missing links..."));
    if (forEachLink(topics, context, [&](const QString &link, const QString &card) { printAnchorLink(link, card, context); }))
        context.print(QStringLiteral("Finished listing links!"));
}

// --- files ------------------------------------------------------------------------------

bool CardDocumentScans::scanMissingFiles(const TopicList &topics, const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for missing files..."));
    bool found = false;
    for (const TopicPtr &topic : topics) {
        if (context.isCancelled())
            return found;
        if (showsAsEntryCard(*topic)) {
            if (!context.loadCard(*topic, CardType::entry, false)) {
                context.print(QStringLiteral("File not found for: ") + documentLabel(*topic));
                found = true;
            }
            continue;
        }
        // A page with entries is not read here; its entries are.
        if (firstEntryCardOf(*topic))
            continue;
        bool any = false;
        for (CardType type : pageCards)
            any = context.loadCard(*topic, type, false) != nullptr || any;
        if (!any) {
            context.print(QStringLiteral("File not found for head, main or tail: ") + documentLabel(*topic));
            found = true;
        }
    }
    return finish(context, found, "Oops! Finished looking, and found missing files!", "Congratulations, no missing files found!");
}

// --- collapse markers and dividers --------------------------------------------------------

bool CardDocumentScans::scanCollapseMarkers(const TopicList &topics, const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for missing collapse markings..."));
    bool found = false;
    for (const TopicPtr &topic : topics) {
        if (context.isCancelled())
            return found;
        if (!topic->anchor())
            continue;
        const auto document = context.loadCard(*topic, CardType::entry, true);
        if (!document)
            continue;
        if (trestle::rangesOfPattern(*document, trestle::beginDefPattern).isEmpty() &&
            trestle::rangesOfPattern(*document, trestle::collapseLimitPattern).isEmpty()) {
            context.print(documentLabel(*topic) + QStringLiteral(" HAS NO COLLAPSE MARKER"));
            found = true;
        }
    }
    return finish(context, found, "Oops! Finished looking, and found missing collapse markers!",
                  "Congratulations, no missing collapse markers found!");
}

bool CardDocumentScans::scanDividers(const TopicList &topics, bool allCards, const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for cards with dividers..."));
    bool found = false;
    auto check = [&](const Topic &topic, CardType type, bool emptyIfMissing) {
        if (!hasDivider(context.loadCard(topic, type, emptyIfMissing).get()))
            return;
        context.print(caseName(type) + QStringLiteral(" -> ") + documentLabel(topic) + QStringLiteral(" HAS DIVIDER"));
        found = true;
    };
    for (const TopicPtr &topic : topics) {
        if (context.isCancelled())
            return found;
        if (!showsAsEntryCard(*topic)) {
            check(*topic, CardType::head, false);
            check(*topic, CardType::tail, false);
        }
        if (allCards)
            check(*topic, CardType::entry, true);
    }
    return finish(context, found, "Oops! Finished looking, and found cards with dividers!", "Congratulations, no dividers found!");
}

} // namespace quillmark
