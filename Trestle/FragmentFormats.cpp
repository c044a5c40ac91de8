#include "Trestle/FragmentFormats.h"

#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace trestle {

void setFragmentFormats(QTextDocument &document, const QList<FragmentFormat> &runs)
{
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (qsizetype i = 0; i < runs.size();) {
        const FragmentFormat &run = runs[i];
        // Runs that follow on with the same format are set together.
        int end = run.position + run.length;
        for (++i; i < runs.size() && runs[i].position == end && runs[i].format == run.format; ++i)
            end += runs[i].length;
        cursor.setPosition(run.position);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        // A text object's fragment is merged into rather than set, which keeps it in its object.
        if (run.format.objectIndex() == -1)
            cursor.setCharFormat(run.format);
        else
            cursor.mergeCharFormat(run.format);
    }
    cursor.endEditBlock();
}

void mergeIntoWholeDocument(QTextDocument &document, const QTextCharFormat &modifier)
{
    QHash<int, QTextCharFormat> mergedByIndex;
    const auto merged = [&](int index, const QTextCharFormat &format) {
        auto known = mergedByIndex.find(index);
        if (known == mergedByIndex.end()) {
            QTextCharFormat result = format;
            result.merge(modifier);
            known = mergedByIndex.insert(index, result);
        }
        return *known;
    };
    QList<FragmentFormat> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A block's own format is that of the separator before it; the first block has none in the text.
        if (block != document.begin())
            runs.append({block.position() - 1, 1, merged(block.charFormatIndex(), block.charFormat())});
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            runs.append({fragment.position(), fragment.length(), merged(fragment.charFormatIndex(), fragment.charFormat())});
        }
    }
    setFragmentFormats(document, runs);
}

} // namespace trestle
