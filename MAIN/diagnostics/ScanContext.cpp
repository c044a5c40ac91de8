#include "MAIN/diagnostics/ScanContext.h"

#include "MAIN/canvas/CardDocument.h"

#include <QTextDocument>

namespace quillmark {

ScanContext::ScanContext(const DiagnosticConsole &console, ExampleLookup examples, std::shared_ptr<const std::atomic<bool>> cancelled)
    : m_console(&console), m_examples(std::move(examples)), m_cancelled(std::move(cancelled))
{
}

std::unique_ptr<QTextDocument> ScanContext::loadCard(const Topic &topic, CardType type, bool emptyIfMissing) const
{
    const unsigned bit = 1u << unsigned(type);
    unsigned &withoutDocument = m_cardsWithoutDocument[&topic];
    if (withoutDocument & bit)
        return missingCardDocument(type, emptyIfMissing);
    const std::optional<DocumentPath> path = cardDocumentPath(topic, type);
    if (!path) {
        withoutDocument |= bit;
        return missingCardDocument(type, emptyIfMissing);
    }
    return readCardDocument(*path, type, emptyIfMissing);
}

} // namespace quillmark
