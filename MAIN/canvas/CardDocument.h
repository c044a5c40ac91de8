#pragma once

#include "MAIN/canvas/CardType.h"
#include "MAIN/model/Topic.h"

#include <QString>
#include <QTextCharFormat>

#include <memory>
#include <optional>

class QTextDocument;

// Where a card's document lives and how its text is read.
//
// A card's document is the folder "<base>/<code>/<part>.rtfd" holding "TXT.rtx"
// (enciphered, preferred) or "TXT.rtf" and its pictures; part is "__head", "__main",
// "__tail", or an entry's anchor cut at its first "#".

namespace quillmark {

struct DocumentPath {
    QString path;
    bool enciphered = false;
};

// A piece of a document path taken from data (a location, code, anchor or page name):
// never absolute, never climbing out with "..".
bool isSafePathPiece(const QString &piece);

// The part of a document folder's name for a card of this kind.
QString documentPart(const Topic &topic, CardType type);

// The text file of a card's document, or nothing. A base starting with "/" is a folder
// on disk; any other is a folder of the resources. Locations, codes and anchors come
// from data files: one that would climb out of its folder ("..") or name an absolute
// path finds nothing.
std::optional<DocumentPath> documentPath(const Topic &topic, CardType type, const QString &base);

// The text file of the card's document among the program's resources, or nothing.
std::optional<DocumentPath> cardDocumentPath(const Topic &topic, CardType type);

// What a card without a document reads as: nothing, except for an entry card with emptyIfMissing, which gets an
// empty text.
std::unique_ptr<QTextDocument> missingCardDocument(CardType type, bool emptyIfMissing);

// The card's document, or nothing. A missing document gives nothing, except for an
// entry card with emptyIfMissing, which gets an empty text; a document that cannot be
// read gives an empty text with emptyIfMissing and nothing without.
std::unique_ptr<QTextDocument> loadCardDocument(const Topic &topic, CardType type, bool emptyIfMissing);
// The same, for a card whose document path was already found.
std::unique_ptr<QTextDocument> readCardDocument(const DocumentPath &path, CardType type, bool emptyIfMissing);

// A head's or entry's title names a member by its labels ("init(coordinateRegion:interactionModes:...)"), one word
// to the text layout, which broke it inside a label where it was too long for its line. A zero-width space after
// each colon between the parentheses of the first paragraph that runs into a letter lets the line break after the
// colon instead. Copies and searches of the card leave it out (lineBreakMark).
void letTitleBreakAfterColons(QTextDocument &document);
inline constexpr QChar lineBreakMark{0x200B};

// Rescales the fonts of a run from the factor oldFactor to newFactor; a run without a
// font gets the system font at 12 points times newFactor.
QTextCharFormat scaleFonts(const QTextCharFormat &format, double oldFactor, double newFactor);
// The same over every run of a document (empty lines included).
void scaleFonts(QTextDocument &document, double oldFactor, double newFactor);

// A line that holds nothing but hidden tags is as high as a line of the text around it, as
// if the tags were not there; the text layout would otherwise give it no height at all.
void fitHiddenTagLines(QTextDocument &document);

} // namespace quillmark
