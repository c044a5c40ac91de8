#pragma once

#include "MAIN/canvas/CardType.h"
#include "MAIN/diagnostics/DiagnosticConsole.h"
#include "MAIN/diagnostics/ExampleLookup.h"

#include <QHash>

#include <atomic>
#include <memory>

class QTextDocument;

namespace quillmark {

class Topic;

// What a scan works with besides its topics: where it prints, how it asks the example
// registries and how it reads cards. A scan whose program is ending stops early, without an end line.
// A context serves the scans of one table of contents, whose topics outlive it.
class ScanContext {
public:
    ScanContext(const DiagnosticConsole &console, ExampleLookup examples, std::shared_ptr<const std::atomic<bool>> cancelled = {});

    void print(const QString &line) const { m_console->print(line); }
    const ExampleLookup &examples() const { return m_examples; }
    bool isCancelled() const { return m_cancelled && m_cancelled->load(); }
    // The card's document, as loadCardDocument reads it. Most topics of a large table have no card of their own,
    // and each scan asks again for every card: a card found without a document is not looked for again.
    std::unique_ptr<QTextDocument> loadCard(const Topic &topic, CardType type, bool emptyIfMissing) const;

private:
    const DiagnosticConsole *m_console;
    ExampleLookup m_examples;
    std::shared_ptr<const std::atomic<bool>> m_cancelled;
    // For each topic asked for, a bit for each type of card found without a document.
    mutable QHash<const Topic *, unsigned> m_cardsWithoutDocument;
};

} // namespace quillmark
