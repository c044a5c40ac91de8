#pragma once

#include <QList>
#include <QTextCharFormat>

class QTextDocument;

namespace trestle {

// A run of a document's characters and the whole format they take.
struct FragmentFormat {
    int position;
    int length;
    QTextCharFormat format;
};

// Gives each run its format. A text has a few formats over many fragments: a format worked out once per format
// of the text and set whole is found among the document's formats at once, where merging a change into each
// fragment merges and looks up a format per fragment. A format of a text object is merged, which keeps its object.
void setFragmentFormats(QTextDocument &document, const QList<FragmentFormat> &runs);

// Merges `modifier` into the format of every character of the document, and of every block after the first, as
// merging it into a selection of the whole document does, with each of the document's formats merged once.
void mergeIntoWholeDocument(QTextDocument &document, const QTextCharFormat &modifier);

} // namespace trestle
