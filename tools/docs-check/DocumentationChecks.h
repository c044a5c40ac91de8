#pragma once

#include "MAIN/diagnostics/ScanContext.h"
#include "MAIN/model/Topic.h"

#include <QString>
#include <QStringList>

#include <functional>

class ExampleSources;

// Checks of a DOCS tree beyond the development menu's scans, in the same style (start line,
// one line per finding, end line); each returns whether it found a problem.
class DocumentationChecks {
public:
    // Entry documents that exist but hold no text.
    static bool scanEmptyEntries(const quillmark::TopicList &topics, const quillmark::ScanContext &context);
    // Pages with entries that have no head, main or tail document (the missing-files scan
    // reads only the entries of such pages).
    static bool scanPagesOfEntries(const quillmark::TopicList &topics, const quillmark::ScanContext &context);
    // Pages that have a main, tail or entry card but no head document: the page would open without its
    // title, declaration and first words.
    static bool scanPagesWithoutHead(const quillmark::TopicList &topics, const quillmark::ScanContext &context);
    // Card documents under TOPICS that no topic of the table of contents reads: a card
    // whose topic the table does not show.
    static bool scanStrayDocuments(const quillmark::TopicList &topics, const QString &docsFolder, const quillmark::ScanContext &context);
    // Live examples without their code: every example stands right after a code block marked as
    // its code, except those that show no code of their own (a playground shows its code beside
    // it). Marked code that no example follows is a fault as well.
    static bool scanExampleCode(const quillmark::TopicList &topics, const std::function<bool(const QString &)> &showsNoCodeOfItsOwn,
                                const quillmark::ScanContext &context);
    // Code that cannot be opened as a playground: the code of a live example that is no playground
    // block, or a playground block that declares no view named ExampleView, the view that an exported
    // playground shows.
    static bool scanPlaygroundCode(const quillmark::TopicList &topics, const quillmark::ScanContext &context);
    // Example code that writes a view the example does not build: a line of the code that starts
    // with a view or shape type of the table of contents and its arguments or content
    // ("Toggle(", "List {") while the C++ that builds the example never names that type, as the
    // type, its lower-case factory ("linearGradient") or the end of a name ("renderedImage").
    static bool scanExampleCodeViews(const quillmark::TopicList &topics, const ExampleSources &sources,
                                     const quillmark::ScanContext &context);
    // The links of the shared pages under PAGES, checked like those of the cards.
    static bool scanSharedPageLinks(const quillmark::TopicList &topics, const QString &docsFolder, const quillmark::ScanContext &context);
    // What the table-of-contents reader left out (TocStorage::problems): a topic on a skipped
    // line, or in a file that could not be read, is missing from the program.
    static bool scanSkippedTocLines(const QStringList &problems, const quillmark::ScanContext &context);
    // The files the program reads beside the cards, as it reads them: the pictures under Images
    // and the videos under Videos (each must show a picture), the two source-code colour lists
    // under COLORS (three or four numbers from 0 to 1 for each name of the dark list, which the
    // light list names too) and the files under Downloadables. Each must be a regular file: a
    // named pipe would stop the program, a link to a device would be read without end. The card
    // documents under TOPICS and PAGES must read (RtfdDocument: not damaged, within what a text
    // may be), as must the snippets under SNIPPETS; the program shows one that does not as an empty card.
    static bool scanResourceFiles(const QString &docsFolder, const quillmark::ScanContext &context);
};
