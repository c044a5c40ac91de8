#pragma once

#include "Trestle/TextRange.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace trestle {

// A stretch of text counted in user-perceived characters (grapheme clusters), with
// the same stretch in UTF-16 units for callers that work on QString or QTextDocument.
struct CharacterRange {
    qsizetype offset = 0;
    qsizetype length = 0;
    TextRange utf16;

    friend bool operator==(const CharacterRange &, const CharacterRange &) = default;
};

// Every non-overlapping, case-sensitive occurrence of substring in text, in order.
// Characters match by canonical equivalence, so a precomposed letter finds its
// decomposed spelling. An empty substring finds nothing.
QList<CharacterRange> characterRangesOfString(const QString &text, const QString &substring);

// Every non-overlapping occurrence of a literal string at or after start, in UTF-16 units.
QList<TextRange> rangesOfString(const QString &text, const QString &string, Qt::CaseSensitivity sensitivity, qsizetype start = 0);

// A full code "code/anchor" split at its slashes; parts after the second are ignored.
std::pair<QString, std::optional<QString>> codeAndAnchor(const QString &fullCode);

bool hasCasedLetters(const QString &text);

// prefix-UNIQUE.extension, where UNIQUE differs on every call.
QString uniqueName(const std::optional<QString> &prefix = std::nullopt, const std::optional<QString> &extension = std::nullopt);

// Leading blanks skipped, the longest numeric prefix read as a float, 0 when there is
// none. Independent of the process locale.
double floatValue(const QString &text);

// Replaces destination by a copy of source through a temporary file in the
// destination's folder, so the destination is either the old or the new file.
// On failure returns false with the file system's message; the destination is unchanged.
bool copyFileReplacing(const QString &source, const QString &destination, QString *errorMessage = nullptr);

} // namespace trestle
