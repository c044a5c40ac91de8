#include "MAIN/canvas/CopiedText.h"

#include "MAIN/canvas/CardView.h"
#include "MAIN/canvas/CardDocument.h"
#include "MAIN/canvas/StringMarker.h"

#include "Trestle/DynamicColor.h"
#include "Trestle/Markup.h"
#include "Trestle/RtfWriter.h"

#include <QMimeData>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace quillmark {

namespace CopiedText {

QMimeData *plainText(const QString &text)
{
    auto *data = new QMimeData;
    data->setText(text);
    data->setData(QStringLiteral("text/plain;charset=utf-8"), text.toUtf8());
    return data;
}

QMimeData *richAndPlainText(const QTextDocument &text)
{
    const QByteArray rtf = trestle::RtfWriter::write(text);
    if (rtf.isEmpty())
        return nullptr;
    QString plain = text.toPlainText();
    plain.remove(QChar::ObjectReplacementCharacter);
    QMimeData *data = plainText(plain);
    data->setData(QStringLiteral("text/rtf"), rtf);
    return data;
}

void colourAsShown(QTextDocument &copy, bool darkAppearance) { trestle::resolveDynamicColors(copy, darkAppearance); }

QMimeData *richTextOfRange(const QTextDocument &text, trestle::TextRange range, const CardView *card, bool darkAppearance)
{
    if (range.length == 0)
        return nullptr;
    std::unique_ptr<QTextDocument> copy = trestle::copyRange(text, range);
    colourAsShown(*copy, darkAppearance);
    trestle::removeMarkupTags(*copy);
    // The places a title may break are not characters of it.
    for (QTextCursor mark = copy->find(QString(lineBreakMark)); !mark.isNull(); mark = copy->find(QString(lineBreakMark), mark))
        mark.removeSelectedText();

    QList<StringMarker> markers = StringMarker::markers(trestle::customMarkerPattern, copy.get());
    std::sort(markers.begin(), markers.end(),
              [](const StringMarker &a, const StringMarker &b) { return a.range().location > b.range().location; });
    QTextCursor cursor(copy.get());
    int pictureNumber = 0;
    for (const StringMarker &marker : std::as_const(markers)) {
        cursor.setPosition(int(marker.range().location));
        cursor.setPosition(int(marker.range().end()), QTextCursor::KeepAnchor);
        cursor.setCharFormat(QTextCharFormat());
        if (marker.parameters().isEmpty() || !card)
            continue;
        const Example *example = card->exampleNamed(marker.parameters().first());
        if (!example)
            continue;
        const std::optional<QImage> snapshot = example->viewAndSnippet.snapshotImage();
        if (!snapshot)
            continue;
        const QString name = QStringLiteral("example-%1.png").arg(++pictureNumber);
        copy->addResource(QTextDocument::ImageResource, QUrl(name), *snapshot);
        QTextImageFormat picture;
        picture.setName(name);
        picture.setWidth(snapshot->width() / snapshot->devicePixelRatio());
        picture.setHeight(snapshot->height() / snapshot->devicePixelRatio());
        cursor.insertImage(picture);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        cursor.mergeBlockFormat(centred);
    }
    trestle::removeMatches(*copy, trestle::customMarkerPattern, QRegularExpression::CaseInsensitiveOption);

    return richAndPlainText(*copy);
}

} // namespace CopiedText

} // namespace quillmark
