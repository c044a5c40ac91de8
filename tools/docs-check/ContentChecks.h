#pragma once

#include "MAIN/diagnostics/ScanContext.h"
#include "MAIN/model/Topic.h"

#include <QString>
#include <QStringList>

#include <functional>

// Checks of what the cards say and show to a reader, in the style of the other scans (start line, one
// line per finding, end line); each returns whether it found a problem.
class ContentChecks {
public:
    // Code that loads an image by a name that is a system symbol and no image of the program's own:
    // `Image("flame.fill")` finds nothing in a reader's app, where `Image(systemName:)` draws the symbol.
    // Reads the code blocks of the cards and the snippets under SNIPPETS.
    static bool scanSymbolsLoadedByName(const quillmark::TopicList &topics, const QString &docsFolder,
                                        const std::function<bool(const QString &)> &isSystemSymbol,
                                        const std::function<bool(const QString &)> &isImageAsset, const quillmark::ScanContext &context);
    // A code block that repeats one shown earlier on its page with no words right before it: the reader
    // sees the same code twice and is not told what the second shows.
    static bool scanRepeatedCode(const quillmark::TopicList &topics, const quillmark::ScanContext &context);
    // Deprecated topics whose own card does not say so in a sentence that, with the next, names what
    // replaces them: a link or a piece of code naming a topic of the table of contents that no platform
    // deprecates, or the words "no replacement".
    static bool scanDeprecatedTopics(const quillmark::TopicList &topics, const quillmark::ScanContext &context);
    // Registered examples that no card or shared page shows.
    static bool scanExamplesOnNoPage(const quillmark::TopicList &topics, const QString &docsFolder, const QStringList &registered,
                                     const quillmark::ScanContext &context);
};
