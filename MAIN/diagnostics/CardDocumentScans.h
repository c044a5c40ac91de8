#pragma once

#include "MAIN/diagnostics/ScanContext.h"
#include "MAIN/model/Topic.h"

#include <QHash>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace quillmark {

// Scans that read the card documents of a flat topic list (each topic before its
// descendants) and print what is wrong with them. Each prints a start line, one line per
// finding and an end line, and returns whether it found a problem. They read documents
// from any thread; they ask the example registries through the context.
//
// A topic is read through its entry card when it is an entry: a leaf with an anchor.
// Every other topic is a page, read through its head, main and tail cards; a leaf
// without anchor (an environment value) is a page without entries, and its entry card
// would be a document without a name.
class CardDocumentScans {
public:
    // Example markers whose identifier no registry knows, in every card of every topic.
    static bool scanMissingExamples(const TopicList &topics, const ScanContext &context);
    // Links to topics that the list does not hold, and links with a scheme other than
    // "anchor" or "https".
    static bool scanMissingLinks(const TopicList &topics, const ScanContext &context);
    // Every "anchor" link, with the card it stands in.
    static void scanAllLinks(const TopicList &topics, const ScanContext &context);
    // Entries without a document, and pages without entries that have no head, main or
    // tail document.
    static bool scanMissingFiles(const TopicList &topics, const ScanContext &context);
    // Entry cards without "[BEGIN DEF]" or "[COLLAPSE LIMIT]".
    static bool scanCollapseMarkers(const TopicList &topics, const ScanContext &context);
    // Head and tail cards holding "[DIVIDER]"; with allCards also the entry cards.
    static bool scanDividers(const TopicList &topics, bool allCards, const ScanContext &context);

    // Whether a marker of the document names an example no registry knows or has a size
    // that is refused; prints each.
    static bool missingExamples(const QTextDocument *document, const QString &label, const ScanContext &context);

    // The first topics of a list by full code, for the link checks.
    class FullcodeIndex {
    public:
        explicit FullcodeIndex(const TopicList &topics);
        // The first topic whose full code equals the text exactly.
        TopicPtr firstTopic(const QString &fullcode) const { return m_topics.value(fullcode); }

    private:
        QHash<QString, TopicPtr> m_topics;
    };

    // Checks one link value of a card; prints and returns true when it is bad.
    static bool checkLink(const QString &link, const QString &cardName, const FullcodeIndex &topics, const ScanContext &context);
    static void printAnchorLink(const QString &link, const QString &cardName, const ScanContext &context);

    // The link value of every run of the document that carries one, in text order.
    static QStringList linkValues(const QTextDocument &document);
    // The scheme of a link ("anchor", "https"), or an empty text when it has none.
    static QString linkScheme(const QString &link);
};

} // namespace quillmark
