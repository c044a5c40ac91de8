#pragma once

#include "Trestle/TextRange.h"

#include <QTextCharFormat>

#include <functional>
#include <optional>

class QTextDocument;

namespace trestle {

// The format a character of a given format takes instead; none leaves it as it is.
using FormatChange = std::function<std::optional<QTextCharFormat>(const QTextCharFormat &)>;

// Changes the format of the characters in `range`. A text has a few formats over many fragments: each format's
// change is worked out once and set whole, so that the document finds it among its formats at once, where
// merging a change into each fragment merges and looks up a format per fragment; neighbours that take the same
// format are set together. A fragment of a text object is merged into instead, which keeps it in its object.
void changeFragmentFormats(QTextDocument &document, const TextRange &range, const FormatChange &change);

// Merges `modifier` into the format of every character of the document, and of every block after the first, as
// merging it into a selection of the whole document does, with each of the document's formats merged once.
void mergeIntoWholeDocument(QTextDocument &document, const QTextCharFormat &modifier);

} // namespace trestle
