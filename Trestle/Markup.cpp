#include "Trestle/Markup.h"

#include "Trestle/StringUtilities.h"

#include <QFontDatabase>
#include <QHash>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cmath>

namespace trestle {

namespace {

// The pattern compiled, with its machine code: a card's text matches in less time than a pattern takes to
// compile, and every card asks for the same few patterns. Each thread keeps its own.
const QRegularExpression &compiled(const QString &pattern, QRegularExpression::PatternOptions options)
{
    constexpr qsizetype mostKept = 64;
    thread_local QHash<std::pair<QString, int>, QRegularExpression> expressions;
    const std::pair<QString, int> key{pattern, options.toInt()};
    auto found = expressions.find(key);
    if (found == expressions.end()) {
        if (expressions.size() >= mostKept)
            expressions.clear();
        found = expressions.insert(key, QRegularExpression(pattern, options));
    }
    return *found;
}

QList<TextRange> matchRanges(const QString &text, const QString &pattern, QRegularExpression::PatternOptions options)
{
    QList<TextRange> ranges;
    const QRegularExpression &expression = compiled(pattern, options);
    if (!expression.isValid())
        return ranges;
    auto matches = expression.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (match.capturedStart() >= 0)
            ranges.append({match.capturedStart(), match.capturedLength()});
    }
    return ranges;
}

// Ranges of every hidden tag (case-insensitive) and hidden pattern match, tag by tag.
QList<QList<TextRange>> hiddenRangeGroups(const QString &text)
{
    QList<QList<TextRange>> groups;
    for (const QString &tag : std::as_const(hiddenMarkupTags()))
        groups.append(rangesOfString(text, tag, Qt::CaseInsensitive, 0));
    for (const QString &pattern : std::as_const(hiddenMarkupPatterns()))
        groups.append(matchRanges(text, pattern, QRegularExpression::CaseInsensitiveOption));
    return groups;
}

void mergeFormat(QTextDocument &document, const TextRange &range, const QTextCharFormat &format)
{
    QTextCursor cursor(&document);
    cursor.setPosition(range.location);
    cursor.setPosition(range.end(), QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
}

} // namespace

QStringList &hiddenMarkupTags()
{
    static QStringList tags{beginCodeTag, endCodeTag, beginPlaygroundTag, endPlaygroundTag, beginDefTag, endDefTag, collapseLimitTag};
    return tags;
}

QStringList &hiddenMarkupPatterns()
{
    static QStringList patterns{anchorPattern};
    return patterns;
}

QTextCharFormat hiddenTagFormat()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(0.01);
    // No font has glyphs at this size, so with merging Qt would look through every fallback
    // font for each character, each time a text is laid out. The tag takes no room either way.
    font.setStyleStrategy(QFont::NoFontMerging);
    // Nor can any family be loaded at this size: with a family named, the first text with a tag
    // would open every fallback font of the system in turn (about 10 ms, an emoji font and a
    // compressed one among them) before settling on one. Without a name Qt takes its stand-in
    // engine at once, with the same empty glyphs.
    font.setFamilies({QString()});
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(QColor(Qt::transparent));
    return format;
}

TextRange fullRange(const QTextDocument &document) { return {0, document.characterCount() - 1}; }

QList<TextRange> rangesOfPattern(const QTextDocument &document, const QString &pattern, QRegularExpression::PatternOptions options)
{
    return matchRanges(document.toPlainText(), pattern, options);
}

QList<TextRange> rangesOfPattern(const QTextDocument &document, const QString &pattern)
{
    return rangesOfPattern(document, pattern, QRegularExpression::CaseInsensitiveOption);
}

QList<TextRange> contentRanges(const QTextDocument &document, const QString &beginTag, const QString &endTag)
{
    QList<TextRange> ranges;
    const QString text = document.toPlainText();
    for (const TextRange &begin : rangesOfString(text, beginTag, Qt::CaseInsensitive, 0)) {
        const qsizetype start = begin.end() + 1;
        // A begin tag at the very end of the text has nothing after it to skip.
        if (start > text.size())
            continue;
        const qsizetype end = text.indexOf(endTag, start, Qt::CaseInsensitive);
        if (end >= 0 && !endTag.isEmpty())
            ranges.append({start, end - start});
    }
    return ranges;
}

std::optional<BlockRanges> blockRanges(const QTextDocument &document, const QString &beginTag, const QString &endTag)
{
    const QString text = document.toPlainText();
    const QString beginLine = beginTag + QLatin1Char('\n');
    const QString endLine = endTag + QLatin1Char('\n');
    const qsizetype begin = text.indexOf(beginLine, 0, Qt::CaseInsensitive);
    if (begin < 0)
        return std::nullopt;
    const qsizetype contentStart = begin + beginLine.size();
    const qsizetype end = text.indexOf(endLine, contentStart, Qt::CaseInsensitive);
    if (end < 0)
        return std::nullopt;
    return BlockRanges{{contentStart, end - contentStart}, {begin, end + endLine.size() - begin}};
}

QString anchorPath(const QTextDocument &document, const TextRange &range)
{
    const QString tag = document.toPlainText().mid(range.location, range.length);
    QString name = tag.mid(8);
    name.chop(1);
    return QLatin1Char('/') + name;
}

bool containsAttachment(const QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().objectType() != QTextFormat::NoObject)
                return true;
        }
    }
    return false;
}

void hideMarkupTags(QTextDocument &document)
{
    const QTextCharFormat hidden = hiddenTagFormat();
    for (const auto &group : hiddenRangeGroups(document.toPlainText()))
        for (const TextRange &range : group)
            mergeFormat(document, range, hidden);
}

void unhideMarkupTags(QTextDocument &document)
{
    for (const auto &group : hiddenRangeGroups(document.toPlainText())) {
        for (const TextRange &range : group) {
            QTextCursor cursor(&document);
            cursor.setPosition(range.location);
            cursor.setPosition(range.end(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(QTextCharFormat());
        }
    }
}

void deleteRanges(QTextDocument &document, QList<TextRange> ranges)
{
    std::sort(ranges.begin(), ranges.end(), [](const TextRange &a, const TextRange &b) { return a.location > b.location; });
    const qsizetype length = fullRange(document).length;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const TextRange &range : std::as_const(ranges)) {
        if (range.location < 0 || range.length <= 0 || range.end() > length)
            continue;
        cursor.setPosition(range.location);
        cursor.setPosition(range.end(), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
}

void removeMarkupTags(QTextDocument &document)
{
    for (const QString &tag : QStringList(hiddenMarkupTags()))
        deleteRanges(document, rangesOfString(document.toPlainText(), tag, Qt::CaseInsensitive, 0));
    for (const QString &pattern : QStringList(hiddenMarkupPatterns()))
        deleteRanges(document, matchRanges(document.toPlainText(), pattern, QRegularExpression::CaseInsensitiveOption));
}

void removeDevComments(QTextDocument &document) { removeMatches(document, devCommentPattern, QRegularExpression::CaseInsensitiveOption); }

void removeMatches(QTextDocument &document, const QString &pattern, QRegularExpression::PatternOptions options)
{
    deleteRanges(document, matchRanges(document.toPlainText(), pattern, options));
}

void removeOccurrences(QTextDocument &document, const QString &string, Qt::CaseSensitivity sensitivity)
{
    deleteRanges(document, rangesOfString(document.toPlainText(), string, sensitivity, 0));
}

void addAttributesToOccurrences(QTextDocument &document, const QTextCharFormat &format, const QString &string,
                                Qt::CaseSensitivity sensitivity)
{
    for (const TextRange &range : rangesOfString(document.toPlainText(), string, sensitivity, 0))
        mergeFormat(document, range, format);
}

void addAttributesToMatches(QTextDocument &document, const QTextCharFormat &format, const QString &pattern,
                            QRegularExpression::PatternOptions options)
{
    for (const TextRange &range : matchRanges(document.toPlainText(), pattern, options))
        mergeFormat(document, range, format);
}

std::unique_ptr<QTextDocument> copyRange(const QTextDocument &source, const TextRange &range)
{
    auto copy = std::make_unique<QTextDocument>();
    copy->setDefaultFont(source.defaultFont());
    QTextCursor from(const_cast<QTextDocument *>(&source));
    from.setPosition(range.location);
    from.setPosition(range.end(), QTextCursor::KeepAnchor);
    QTextCursor(copy.get()).insertFragment(from.selection());

    QSet<QString> copied;
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            if (copied.contains(name))
                continue;
            copied.insert(name);
            const QVariant image = source.resource(QTextDocument::ImageResource, QUrl(name));
            if (image.isValid())
                copy->addResource(QTextDocument::ImageResource, QUrl(name), image);
        }
    }
    return copy;
}

std::unique_ptr<QTextDocument> extractBlock(QTextDocument &document, const QString &beginTag, const QString &endTag, bool remove)
{
    const auto ranges = blockRanges(document, beginTag, endTag);
    if (!ranges)
        return nullptr;
    auto block = copyRange(document, ranges->content);
    if (remove)
        deleteRanges(document, {ranges->whole});
    return block;
}

double roundedToPlaces(double value, int places)
{
    const double factor = std::pow(10.0, double(places));
    return std::round(value * factor) / factor;
}

bool isEqual(double value, double other, std::optional<int> decimals)
{
    if (!decimals)
        return value == other;
    return roundedToPlaces(value, *decimals) == roundedToPlaces(other, *decimals);
}

} // namespace trestle
