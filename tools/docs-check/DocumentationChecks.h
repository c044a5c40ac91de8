#pragma once

#include "MAIN/diagnostics/ScanContext.h"
#include "MAIN/model/Topic.h"

#include <QString>

// Checks of a DOCS tree beyond the development menu's scans, in the same style (start line,
// one line per finding, end line); each returns whether it found a problem.
class DocumentationChecks
{
public:
    // Entry documents that exist but hold no text.
    static bool scanEmptyEntries(const TopicList &topics, const ScanContext &context);
    // Pages with entries that have no head, main or tail document (the missing-files scan
    // reads only the entries of such pages).
    static bool scanPagesOfEntries(const TopicList &topics, const ScanContext &context);
    // Card documents under TOPICS that no topic of the table of contents reads: a card
    // whose topic the table does not show.
    static bool scanStrayDocuments(const TopicList &topics, const QString &docsFolder, const ScanContext &context);
    // Code blocks marked as the code of the example after them that no example follows. Code
    // that stands right before an example without that mark is listed, as a sample whose
    // example shows something else until it is marked or captioned; it decides nothing.
    static bool scanExampleCode(const TopicList &topics, const ScanContext &context);
    // The links of the shared pages under PAGES, checked like those of the cards.
    static bool scanSharedPageLinks(const TopicList &topics, const QString &docsFolder, const ScanContext &context);
};
