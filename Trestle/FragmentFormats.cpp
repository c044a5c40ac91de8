#include "Trestle/FragmentFormats.h"

#include <QTextCursor>
#include <QTextDocument>

namespace trestle {

void setFragmentFormats(QTextDocument &document, const QList<FragmentFormat> &runs)
{
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const FragmentFormat &run : runs) {
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        // A text object's fragment is merged into rather than set, which keeps it in its object.
        if (run.format.objectIndex() == -1)
            cursor.setCharFormat(run.format);
        else
            cursor.mergeCharFormat(run.format);
    }
    cursor.endEditBlock();
}

} // namespace trestle
