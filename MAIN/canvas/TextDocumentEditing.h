#pragma once

#include "Trestle/TextRange.h"

#include <QList>
#include <QTextCharFormat>

class QTextCursor;
class QTextDocument;

namespace quillmark {

// A stretch of text whose characters share one format, within one paragraph.
struct AttributeRun {
    trestle::TextRange range;
    QTextCharFormat format;
};

// The runs of a document in text order. Neighbouring fragments with the same format
// form one run, so a run ends exactly where the formatting changes.
QList<AttributeRun> attributeRuns(const QTextDocument &document);

// Inserts all of source at the cursor, with the pictures it shows. A picture whose name
// the target already uses for another picture is renamed in the inserted text.
void insertDocument(QTextCursor &cursor, const QTextDocument &source);

} // namespace quillmark
