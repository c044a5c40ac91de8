#include "tools/docs-check/ContentChecks.h"

#include "tools/docs-check/ApiNames.h"
#include "tools/docs-check/CardWalk.h"

#include "MAIN/canvas/CardDocument.h"
#include "MAIN/diagnostics/DocumentLabel.h"
#include "Trestle/RtfFormat.h"
#include "Trestle/RtfdDocument.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

using namespace quillmark;

namespace {

// What a card shows, in order: code blocks (with whether words stand right before them), definitions and
// example markers.
struct CardPiece {
    enum class Kind { code, definition, marker };
    Kind kind = Kind::code;
    QString text; // the code, or the marker's example identifier
    bool wordsBefore = false;
};

// Whether text between two pieces says anything: what is left once the mark-up tags are gone.
bool holdsWords(QStringView between)
{
    static const QRegularExpression tag(QStringLiteral("\\[[A-Z][A-Z ]*(?::[^\\]]*)?\\]"));
    return !between.toString().remove(tag).trimmed().isEmpty();
}

QList<CardPiece> piecesOf(const QString &text)
{
    static const QRegularExpression start(QStringLiteral("\\[BEGIN (CODE|PLAYGROUND|DEF)\\]|\\[CUSTOM:([^:\\]]*)[^\\]]*\\]"),
                                          QRegularExpression::CaseInsensitiveOption);
    QList<CardPiece> pieces;
    qsizetype from = 0;
    QRegularExpressionMatch m = start.match(text, from);
    while (m.hasMatch()) {
        CardPiece piece;
        piece.wordsBefore = holdsWords(QStringView(text).mid(from, m.capturedStart() - from));
        qsizetype end = m.capturedEnd();
        if (m.capturedLength(1) > 0) {
            const QString close = QStringLiteral("[END %1]").arg(m.captured(1));
            const qsizetype closing = text.indexOf(close, end);
            const qsizetype codeEnd = closing < 0 ? text.size() : closing;
            piece.kind = m.captured(1) == u"DEF" ? CardPiece::Kind::definition : CardPiece::Kind::code;
            piece.text = text.mid(end, codeEnd - end).trimmed();
            end = closing < 0 ? text.size() : closing + close.size();
        } else {
            piece.kind = CardPiece::Kind::marker;
            piece.text = m.captured(2);
        }
        pieces.append(piece);
        from = end;
        m = start.match(text, from);
    }
    return pieces;
}

// The cards of a page in the order a reader meets them: head, entries, main, tail.
std::vector<std::pair<QString, std::unique_ptr<QTextDocument>>> cardsOfPage(const Topic &page, const ScanContext &context)
{
    std::vector<std::pair<QString, std::unique_ptr<QTextDocument>>> cards;
    auto add = [&](const Topic &topic, CardType type) {
        if (auto document = context.loadCard(topic, type, false))
            cards.emplace_back(cardName(topic, type), std::move(document));
    };
    add(page, CardType::head);
    for (const TopicPtr &sub : page.subtopics())
        if (CardWalk::isEntry(*sub))
            add(*sub, CardType::entry);
    add(page, CardType::main);
    add(page, CardType::tail);
    return cards;
}

// The documents of a folder of DOCS (SNIPPETS, PAGES) by name.
QList<std::pair<QString, QTextDocument *>> folderDocuments(const QString &docsFolder, const QString &folder,
                                                           std::vector<std::unique_ptr<QTextDocument>> &keep)
{
    QStringList paths;
    QDirIterator it(docsFolder + u'/' + folder, {QStringLiteral("*.rtfd")}, QDir::Dirs);
    while (it.hasNext())
        paths.append(it.next());
    paths.sort();
    QList<std::pair<QString, QTextDocument *>> documents;
    for (const QString &path : std::as_const(paths)) {
        auto document = std::make_unique<QTextDocument>();
        if (trestle::RtfdDocument::read(path, *document) != trestle::RtfdDocument::Status::Read)
            continue;
        documents.append({folder + u'/' + QFileInfo(path).completeBaseName(), document.get()});
        keep.push_back(std::move(document));
    }
    return documents;
}

// The names that code loads images by: Image("name") and Label(..., image: "name").
QStringList imageNamesIn(const QString &code)
{
    static const QRegularExpression named(
        QStringLiteral("\\bImage\\(\\s*\"([^\"\\\\\\n]+)\"|\\bLabel\\([^\\n]*?\\bimage:\\s*\"([^\"\\\\\\n]+)\""));
    QStringList names;
    for (const QRegularExpressionMatch &m : named.globalMatch(code))
        names.append(m.capturedLength(1) > 0 ? m.captured(1) : m.captured(2));
    return names;
}

// Where the sentences of a paragraph start and end: each ends after ".", "!" or "?" that a space or the
// paragraph's end follows.
QList<std::pair<qsizetype, qsizetype>> sentenceRanges(const QString &text)
{
    static const QRegularExpression end(QStringLiteral("[.!?](?=\\s|$)"));
    QList<std::pair<qsizetype, qsizetype>> ranges;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &m : end.globalMatch(text)) {
        ranges.append({from, m.capturedEnd()});
        from = m.capturedEnd();
    }
    if (!text.mid(from).trimmed().isEmpty())
        ranges.append({from, text.size()});
    return ranges;
}

// Whether one paragraph of running text says the topic is deprecated and, in that sentence or the next,
// names what replaces it: a link or a piece of code naming a topic available and not deprecated where the
// topic is deprecated, and no piece of code there that names only topics that are not (a replacement that
// is itself on its way out); or the words "no replacement".
bool namesReplacement(const QTextBlock &block, const ApiNames &names, const Topic &topic)
{
    static const QRegularExpression deprecated(QStringLiteral("\\bdeprecated\\b"), QRegularExpression::CaseInsensitiveOption);
    const QString text = block.text();
    if (!text.contains(deprecated))
        return false;
    if (text.contains(QLatin1String("no replacement"), Qt::CaseInsensitive))
        return true;
    QList<std::pair<qsizetype, qsizetype>> spans; // a sentence that says deprecated and the one after it
    const auto sentences = sentenceRanges(text);
    for (qsizetype i = 0; i < sentences.size(); ++i)
        if (text.mid(sentences[i].first, sentences[i].second - sentences[i].first).contains(deprecated))
            spans.append({sentences[i].first, sentences[qMin(i + 1, sentences.size() - 1)].second});
    const auto inSpan = [&](qsizetype at) {
        return std::any_of(spans.cbegin(), spans.cend(), [at](const auto &span) { return at >= span.first && at < span.second; });
    };
    bool current = false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!inSpan(fragment.position() - block.position()))
            continue;
        const QTextCharFormat format = fragment.charFormat();
        const bool link = format.isAnchor() && format.anchorHref().startsWith(QLatin1String("anchor://"));
        // The document's own font name: the reader substitutes a font of this system for Menlo.
        const bool code = format.property(trestle::DocumentFontNameProperty).toString() == u"Menlo";
        if (link)
            current = names.namesReplacement(format.anchorHref(), true, topic) || current;
        else if (code && names.namesOnlyOutdatedApi(fragment.text(), topic))
            return false;
        else if (code)
            current = names.namesReplacement(fragment.text(), false, topic) || current;
    }
    return current;
}

// Whether a card says in its running text (not in its code or declaration) that the topic is deprecated
// and what replaces it; says whether it mentions deprecation at all in `mentions`.
bool saysDeprecatedWithReplacement(const QTextDocument &document, const ApiNames &names, const Topic &topic, bool *mentions)
{
    static const QRegularExpression deprecated(QStringLiteral("\\bdeprecated\\b"), QRegularExpression::CaseInsensitiveOption);
    bool inCode = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (text.contains(QLatin1String("[BEGIN "))) {
            inCode = !text.contains(QLatin1String("[END "));
            continue;
        }
        if (inCode) {
            inCode = !text.contains(QLatin1String("[END "));
            continue;
        }
        *mentions = *mentions || text.contains(deprecated);
        if (namesReplacement(block, names, topic))
            return true;
    }
    return false;
}

} // namespace

bool ContentChecks::scanSymbolsLoadedByName(const TopicList &topics, const QString &docsFolder,
                                            const std::function<bool(const QString &)> &isSystemSymbol,
                                            const std::function<bool(const QString &)> &isImageAsset, const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for system symbols loaded as images by name..."));
    bool found = false;
    // Each name once per card or snippet, however often its code loads it.
    auto check = [&](const QString &where, const QString &code) {
        QStringList seen;
        for (const QString &name : imageNamesIn(code)) {
            if (seen.contains(name) || !isSystemSymbol(name) || isImageAsset(name))
                continue;
            seen.append(name);
            context.print(
                QStringLiteral("%1 LOADS THE SYSTEM SYMBOL \"%2\" AS AN IMAGE BY NAME (Image(systemName:) draws it)").arg(where, name));
            found = true;
        }
    };
    CardWalk::forEachCard(topics, context, [&](const Topic &topic, CardType type, const QTextDocument &document) {
        QStringList code;
        for (const CardPiece &piece : piecesOf(document.toPlainText()))
            if (piece.kind == CardPiece::Kind::code)
                code.append(piece.text);
        check(cardName(topic, type), code.join(u'\n'));
    });
    std::vector<std::unique_ptr<QTextDocument>> keep;
    for (const auto &[name, document] : folderDocuments(docsFolder, QStringLiteral("SNIPPETS"), keep))
        check(name, document->toPlainText());
    CardWalk::printEnd(context, found, QStringLiteral("system symbols loaded as images by name"));
    return found;
}

bool ContentChecks::scanRepeatedCode(const TopicList &topics, const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for code shown twice on a page with no words between..."));
    bool found = false;
    for (const TopicPtr &page : topics) {
        if (CardWalk::isEntry(*page))
            continue;
        QHash<QString, QString> shownIn; // code -> the card that showed it first
        for (const auto &[card, document] : cardsOfPage(*page, context)) {
            const QList<CardPiece> pieces = piecesOf(document->toPlainText());
            for (qsizetype i = 0; i < pieces.size(); ++i) {
                const CardPiece &piece = pieces[i];
                if (piece.kind != CardPiece::Kind::code || piece.text.isEmpty())
                    continue;
                const auto earlier = shownIn.constFind(piece.text);
                if (earlier != shownIn.constEnd() && !piece.wordsBefore) {
                    const bool example = i + 1 < pieces.size() && pieces[i + 1].kind == CardPiece::Kind::marker;
                    context.print(QStringLiteral("%1: THE CODE %2REPEATS CODE OF %3 WITH NO WORDS BEFORE IT")
                                      .arg(card, example ? QStringLiteral("OF EXAMPLE %1 ").arg(pieces[i + 1].text) : QString(), *earlier));
                    found = true;
                }
                if (earlier == shownIn.constEnd())
                    shownIn.insert(piece.text, card);
            }
        }
    }
    CardWalk::printEnd(context, found, QStringLiteral("code shown twice with no words between"));
    return found;
}

bool ContentChecks::scanDeprecatedTopics(const TopicList &topics, const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for deprecated topics that do not name their replacement..."));
    bool found = false;
    const ApiNames names(topics);
    for (const TopicPtr &topic : topics) {
        if (!ApiNames::isDeprecated(*topic))
            continue;
        const CardType type = CardWalk::isEntry(*topic) ? CardType::entry : CardType::head;
        const auto document = context.loadCard(*topic, type, false);
        if (!document)
            continue;
        bool mentions = false;
        if (saysDeprecatedWithReplacement(*document, names, *topic, &mentions))
            continue;
        context.print(documentLabel(*topic) + (mentions ? QStringLiteral(" SAYS IT IS DEPRECATED BUT NAMES NO CURRENT REPLACEMENT")
                                                        : QStringLiteral(" NEVER SAYS IT IS DEPRECATED")));
        found = true;
    }
    CardWalk::printEnd(context, found, QStringLiteral("deprecated topics that do not name their replacement"));
    return found;
}

bool ContentChecks::scanExamplesOnNoPage(const TopicList &topics, const QString &docsFolder, const QStringList &registered,
                                         const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for registered examples that no page shows..."));
    static const QRegularExpression marker(QStringLiteral("\\[CUSTOM:([^:\\]]*)"), QRegularExpression::CaseInsensitiveOption);
    QSet<QString> shown;
    auto collect = [&](const QTextDocument &document) {
        for (const QRegularExpressionMatch &m : marker.globalMatch(document.toPlainText()))
            shown.insert(m.captured(1));
    };
    CardWalk::forEachCard(topics, context, [&](const Topic &, CardType, const QTextDocument &document) { collect(document); });
    std::vector<std::unique_ptr<QTextDocument>> keep;
    for (const auto &[name, document] : folderDocuments(docsFolder, QStringLiteral("PAGES"), keep))
        collect(*document);
    bool found = false;
    for (const QString &identifier : registered) {
        if (shown.contains(identifier))
            continue;
        context.print(QStringLiteral("EXAMPLE %1 IS ON NO PAGE").arg(identifier));
        found = true;
    }
    CardWalk::printEnd(context, found, QStringLiteral("registered examples that no page shows"));
    return found;
}
