#include "MAIN/canvas/CardDocument.h"

#include "MAIN/canvas/CodeBlockLayout.h"

#include "Trestle/Bundle.h"
#include "Trestle/FragmentFormats.h"
#include "Trestle/RtfdDocument.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace quillmark {

bool isSafePathPiece(const QString &piece)
{
    if (piece.startsWith(QLatin1Char('/')) || piece.startsWith(QLatin1Char('\\')))
        return false;
    // Asked several times for every card of every topic a scan reads: no pattern, no list.
    qsizetype start = 0;
    for (qsizetype i = 0; i <= piece.size(); ++i) {
        if (i < piece.size() && piece.at(i) != u'/' && piece.at(i) != u'\\')
            continue;
        if (QStringView(piece).sliced(start, i - start) == u"..")
            return false;
        start = i + 1;
    }
    return true;
}

namespace {

QString cardsTopicsBase(const Topic &topic) { return QStringLiteral("DOCS/TOPICS/") + topic.location(); }

bool isFile(const QString &path) { return QFileInfo(path).isFile(); }

} // namespace

QString documentPart(const Topic &topic, CardType type)
{
    const QString part = type == CardType::entry ? topic.anchor().value_or(QString()) : rawValue(type);
    return part.section(QLatin1Char('#'), 0, 0);
}

std::optional<DocumentPath> documentPath(const Topic &topic, CardType type, const QString &base)
{
    const QString part = documentPart(topic, type);
    if (!isSafePathPiece(topic.code()) || !isSafePathPiece(part))
        return std::nullopt;
    const QString relativeFolder = base + QLatin1Char('/') + topic.code() + QLatin1Char('/') + part + QStringLiteral(".rtfd");
    // The folder is resolved once (inside the resources); its text file is looked for in it.
    const QString folder = base.startsWith(QLatin1Char('/')) ? relativeFolder : trestle::resourcePath(relativeFolder);
    if (folder.isEmpty())
        return std::nullopt;
    const QString text = folder + QStringLiteral("/TXT");
    if (isFile(text + QStringLiteral(".rtx")))
        return DocumentPath{text + QStringLiteral(".rtx"), true};
    if (isFile(text + QStringLiteral(".rtf")))
        return DocumentPath{text + QStringLiteral(".rtf"), false};
    return std::nullopt;
}

std::optional<DocumentPath> cardDocumentPath(const Topic &topic, CardType type)
{
    if (!isSafePathPiece(topic.location()))
        return std::nullopt;
    return documentPath(topic, type, cardsTopicsBase(topic));
}

std::unique_ptr<QTextDocument> missingCardDocument(CardType type, bool emptyIfMissing)
{
    if (type == CardType::entry && emptyIfMissing)
        return std::make_unique<QTextDocument>();
    return nullptr;
}

std::unique_ptr<QTextDocument> loadCardDocument(const Topic &topic, CardType type, bool emptyIfMissing)
{
    const std::optional<DocumentPath> path = cardDocumentPath(topic, type);
    if (!path)
        return missingCardDocument(type, emptyIfMissing);
    return readCardDocument(*path, type, emptyIfMissing);
}

std::unique_ptr<QTextDocument> readCardDocument(const DocumentPath &path, CardType type, bool emptyIfMissing)
{
    const auto missing = [&] { return missingCardDocument(type, emptyIfMissing); };
    auto document = std::make_unique<QTextDocument>();
    switch (trestle::RtfdDocument::read(QFileInfo(path.path).path(), *document)) {
    case trestle::RtfdDocument::Status::Read:
        if (type == CardType::head || type == CardType::entry)
            letTitleBreakAfterColons(*document);
        return document;
    case trestle::RtfdDocument::Status::Missing: return missing();
    case trestle::RtfdDocument::Status::Unreadable: break;
    }
    if (emptyIfMissing)
        return std::make_unique<QTextDocument>();
    return nullptr;
}

void letTitleBreakAfterColons(QTextDocument &document)
{
    const QTextBlock title = document.firstBlock();
    const QString text = title.text();
    // The colons between a member's parentheses, not those of a tag that opens the card ("[CUSTOM:name:...]").
    std::vector<qsizetype> colons;
    int depth = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'(')
            ++depth;
        else if (text[i] == u')')
            depth = std::max(0, depth - 1);
        else if (depth > 0 && text[i] == u':' && text[i + 1].isLetter())
            colons.push_back(i);
    }
    QTextCursor cursor(&document);
    // From the end, so that the places before stay where they were.
    for (auto colon = colons.crbegin(); colon != colons.crend(); ++colon) {
        cursor.setPosition(title.position() + int(*colon) + 1);
        cursor.insertText(QString(lineBreakMark));
    }
}

namespace {

bool hasFont(const QTextCharFormat &format)
{
    return format.hasProperty(QTextFormat::FontPointSize) || format.hasProperty(QTextFormat::FontPixelSize) ||
           format.hasProperty(QTextFormat::FontFamilies) || format.hasProperty(QTextFormat::FontFamily);
}

} // namespace

QTextCharFormat scaleFonts(const QTextCharFormat &format, double oldFactor, double newFactor)
{
    QTextCharFormat scaled = format;
    if (hasFont(format)) {
        const qreal size = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : format.font().pointSizeF();
        if (size > 0)
            scaled.setFontPointSize(size / oldFactor * newFactor);
        return scaled;
    }
    QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    system.setPointSizeF(12 * newFactor);
    scaled.setFont(system, QTextCharFormat::FontPropertiesAll);
    return scaled;
}

void scaleFonts(QTextDocument &document, double oldFactor, double newFactor)
{
    const auto scaled = [oldFactor, newFactor](const QTextCharFormat &format) {
        return std::optional(scaleFonts(format, oldFactor, newFactor));
    };
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        cursor.setPosition(block.position());
        cursor.setBlockCharFormat(scaleFonts(block.charFormat(), oldFactor, newFactor));
    }
    trestle::changeFragmentFormats(document, {0, document.characterCount() - 1}, scaled);
    cursor.endEditBlock();
    fitHiddenTagLines(document);
    layOutCodeBlocks(document);
}

namespace {

bool isHidden(const QTextCharFormat &format) { return format.fontPointSize() < 0.1 && format.foreground().color().alpha() == 0; }

} // namespace

void fitHiddenTagLines(QTextDocument &document)
{
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat current = block.blockFormat();
        if (current.lineHeightType() == QTextBlockFormat::FixedHeight)
            continue;
        bool onlyHidden = block.length() > 1;
        for (auto it = block.begin(); !it.atEnd() && onlyHidden; ++it)
            onlyHidden = isHidden(it.fragment().charFormat());
        QTextBlockFormat fitted;
        if (onlyHidden) {
            // The height of the text around the tags: that of the line break before them,
            // which is what the paragraph starts with.
            fitted.setLineHeight(QFontMetricsF(block.charFormat().font()).height(), QTextBlockFormat::MinimumHeight);
        } else if (current.lineHeightType() == QTextBlockFormat::MinimumHeight) {
            fitted.setLineHeight(0, QTextBlockFormat::SingleHeight);
        } else {
            continue;
        }
        cursor.setPosition(block.position());
        cursor.mergeBlockFormat(fitted);
    }
    cursor.endEditBlock();
}

} // namespace quillmark
