#pragma once

#include "Trestle/TextRange.h"

#include <QLatin1String>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>

#include <memory>
#include <optional>

class QTextDocument;

namespace trestle {

// The bracketed tags documentation authors write into card and page documents.
inline constexpr QLatin1String beginCodeTag("[BEGIN CODE]");
inline constexpr QLatin1String endCodeTag("[END CODE]");
inline constexpr QLatin1String beginPlaygroundTag("[BEGIN PLAYGROUND]");
inline constexpr QLatin1String endPlaygroundTag("[END PLAYGROUND]");
inline constexpr QLatin1String beginDefTag("[BEGIN DEF]");
inline constexpr QLatin1String endDefTag("[END DEF]");
inline constexpr QLatin1String collapseLimitTag("[COLLAPSE LIMIT]");
inline constexpr QLatin1String beginMetaTag("[BEGIN META]");
inline constexpr QLatin1String endMetaTag("[END META]");
inline constexpr QLatin1String dividerTag("[DIVIDER]");

inline constexpr QLatin1String beginCodePattern("\\[BEGIN CODE\\]");
inline constexpr QLatin1String endCodePattern("\\[END CODE\\]");
inline constexpr QLatin1String beginPlaygroundPattern("\\[BEGIN PLAYGROUND\\]");
inline constexpr QLatin1String endPlaygroundPattern("\\[END PLAYGROUND\\]");
inline constexpr QLatin1String beginDefPattern("\\[BEGIN DEF\\]");
inline constexpr QLatin1String endDefPattern("\\[END DEF\\]");
inline constexpr QLatin1String collapseLimitPattern("\\[COLLAPSE LIMIT\\]");
inline constexpr QLatin1String dividerPattern("\\[DIVIDER\\]");
inline constexpr QLatin1String anchorPattern("\\[ANCHOR:[^\\]]*\\]");
inline constexpr QLatin1String attPattern("\\[ATT:[^\\]]*\\]");
inline constexpr QLatin1String customMarkerPattern("\\[CUSTOM:[^\\]]*\\]");
// A comment ends at its first "]"; the last bracket is a literal outside a class.
inline constexpr QLatin1String devCommentPattern("\\[DEVCOMMENT:[^\\]]*]");
// The developer comment that marks a code block as the code of the live example after it.
inline constexpr QLatin1String exampleCodeComment("[DEVCOMMENT:code of the example below]");

// Tags and patterns that hideMarkupTags hides and removeMarkupTags deletes. Callers may
// replace or edit the lists; later calls use them as they stand.
QStringList &hiddenMarkupTags();
QStringList &hiddenMarkupPatterns();

// The style of a hidden tag: a 0.01-point system font in a clear colour, with no fallback
// fonts. The tag keeps its place, so positions and glyph rectangles of later text stay valid.
QTextCharFormat hiddenTagFormat();

// All positions below are QTextDocument positions (UTF-16 units of its plain text).
TextRange fullRange(const QTextDocument &document);

// Every match over the whole text; empty when the pattern does not compile.
QList<TextRange> rangesOfPattern(const QTextDocument &document, const QString &pattern, QRegularExpression::PatternOptions options);
// The same, case-insensitive.
QList<TextRange> rangesOfPattern(const QTextDocument &document, const QString &pattern);

// Content ranges of all beginTag ... endTag blocks; content starts one character after
// the begin tag (its line break).
QList<TextRange> contentRanges(const QTextDocument &document, const QString &beginTag, const QString &endTag);

struct BlockRanges {
    TextRange content; // from after the begin tag's line break to the end tag
    TextRange whole; // from the begin tag to the line break after the end tag
};

// The first block whose tags each stand at the end of a line.
std::optional<BlockRanges> blockRanges(const QTextDocument &document, const QString &beginTag, const QString &endTag);

// "/" + the name of the anchor tag "[ANCHOR:name]" at range.
QString anchorPath(const QTextDocument &document, const TextRange &range);

// True when the text holds an attachment (an inline image or other object).
bool containsAttachment(const QTextDocument &document);

void hideMarkupTags(QTextDocument &document);
// Clears every attribute of the hidden ranges, not only the hidden style.
void unhideMarkupTags(QTextDocument &document);
void removeMarkupTags(QTextDocument &document);
void removeDevComments(QTextDocument &document);
void removeMatches(QTextDocument &document, const QString &pattern, QRegularExpression::PatternOptions options);
void removeOccurrences(QTextDocument &document, const QString &string, Qt::CaseSensitivity sensitivity);
void addAttributesToOccurrences(QTextDocument &document, const QTextCharFormat &format, const QString &string,
                                Qt::CaseSensitivity sensitivity);
void addAttributesToMatches(QTextDocument &document, const QTextCharFormat &format, const QString &pattern,
                            QRegularExpression::PatternOptions options);

// A copy of the first block's content (with the images it shows); with remove set the
// whole block is then deleted from document. Nothing when there is no block.
std::unique_ptr<QTextDocument> extractBlock(QTextDocument &document, const QString &beginTag, const QString &endTag, bool remove);

// Copies range of source to a new document, with the image resources it refers to.
std::unique_ptr<QTextDocument> copyRange(const QTextDocument &source, const TextRange &range);

// Deletes the ranges, highest first, so no deletion moves a range still to be deleted.
void deleteRanges(QTextDocument &document, QList<TextRange> ranges);

double roundedToPlaces(double value, int places);
// Exact without places; else both values rounded to that many places first.
bool isEqual(double value, double other, std::optional<int> decimals = std::nullopt);

} // namespace trestle
