#include "Trestle/FragmentFormats.h"

#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace trestle {

namespace {

// A run of a document's characters and the whole format they take.
struct FragmentFormat {
    int position;
    int length;
    QTextCharFormat format;
};

// The runs to change: those of each format the change gives a format to, each format's change worked out once.
class FormatChanges {
public:
    explicit FormatChanges(const FormatChange &change) : m_change(change) {}

    void add(int position, int length, int formatIndex, const QTextCharFormat &format)
    {
        auto known = m_byIndex.find(formatIndex);
        if (known == m_byIndex.end())
            known = m_byIndex.insert(formatIndex, m_change(format));
        if (*known)
            m_runs.append({position, length, **known});
    }

    void setIn(QTextDocument &document) const
    {
        QTextCursor cursor(&document);
        cursor.beginEditBlock();
        for (qsizetype i = 0; i < m_runs.size();) {
            const FragmentFormat &run = m_runs[i];
            int end = run.position + run.length;
            for (++i; i < m_runs.size() && m_runs[i].position == end && m_runs[i].format == run.format; ++i)
                end += m_runs[i].length;
            cursor.setPosition(run.position);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            if (run.format.objectIndex() == -1)
                cursor.setCharFormat(run.format);
            else
                cursor.mergeCharFormat(run.format);
        }
        cursor.endEditBlock();
    }

private:
    const FormatChange &m_change;
    QHash<int, std::optional<QTextCharFormat>> m_byIndex;
    QList<FragmentFormat> m_runs;
};

} // namespace

void changeFragmentFormats(QTextDocument &document, const TextRange &range, const FormatChange &change)
{
    FormatChanges changes(change);
    for (QTextBlock block = document.findBlock(int(range.location)); block.isValid() && block.position() < range.end();
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = qMax(fragment.position(), int(range.location));
            const int end = qMin(fragment.position() + fragment.length(), int(range.end()));
            if (start < end)
                changes.add(start, end - start, fragment.charFormatIndex(), fragment.charFormat());
        }
    }
    changes.setIn(document);
}

void mergeIntoWholeDocument(QTextDocument &document, const QTextCharFormat &modifier)
{
    const FormatChange merged = [&modifier](const QTextCharFormat &format) {
        QTextCharFormat result = format;
        result.merge(modifier);
        return std::optional(result);
    };
    FormatChanges changes(merged);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A block's own format is that of the separator before it; the first block has none in the text.
        if (block != document.begin())
            changes.add(block.position() - 1, 1, block.charFormatIndex(), block.charFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            changes.add(fragment.position(), fragment.length(), fragment.charFormatIndex(), fragment.charFormat());
        }
    }
    changes.setIn(document);
}

} // namespace trestle
