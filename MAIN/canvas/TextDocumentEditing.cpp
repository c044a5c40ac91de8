#include "MAIN/canvas/TextDocumentEditing.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

#include <memory>

namespace quillmark {

QList<AttributeRun> attributeRuns(const QTextDocument &document)
{
    QList<AttributeRun> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        int formatIndex = -1;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!runs.isEmpty() && fragment.charFormatIndex() == formatIndex && runs.last().range.end() == fragment.position()) {
                runs.last().range.length += fragment.length();
                continue;
            }
            formatIndex = fragment.charFormatIndex();
            runs.append({{fragment.position(), fragment.length()}, fragment.charFormat()});
        }
    }
    return runs;
}

namespace {

struct Picture {
    int position;
    QTextImageFormat format;
};

QList<Picture> pictures(const QTextDocument &document)
{
    QList<Picture> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isImageFormat())
                continue;
            for (int i = 0; i < fragment.length(); ++i)
                found.append({fragment.position() + i, format.toImageFormat()});
        }
    }
    return found;
}

} // namespace

void insertDocument(QTextCursor &cursor, const QTextDocument &source)
{
    QTextDocument *target = cursor.document();
    const QList<Picture> shown = pictures(source);
    if (shown.isEmpty()) {
        cursor.insertFragment(QTextDocumentFragment(&source));
        return;
    }

    std::unique_ptr<QTextDocument> copy(source.clone());
    QTextCursor renamer(copy.get());
    for (const Picture &picture : shown) {
        const QString name = picture.format.name();
        const QVariant bytes = source.resource(QTextDocument::ImageResource, QUrl(name));
        QString targetName = name;
        for (int suffix = 2;; ++suffix) {
            const QVariant existing = target->resource(QTextDocument::ImageResource, QUrl(targetName));
            if (!existing.isValid() || existing == bytes)
                break;
            targetName = name + QStringLiteral("#%1").arg(suffix);
        }
        target->addResource(QTextDocument::ImageResource, QUrl(targetName), bytes);
        if (targetName != name) {
            QTextImageFormat renamed = picture.format;
            renamed.setName(targetName);
            renamer.setPosition(picture.position);
            renamer.setPosition(picture.position + 1, QTextCursor::KeepAnchor);
            renamer.setCharFormat(renamed);
        }
    }
    cursor.insertFragment(QTextDocumentFragment(copy.get()));
}

} // namespace quillmark
