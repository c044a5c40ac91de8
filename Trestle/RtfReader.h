#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>

class QTextDocument;

namespace trestle {

// The files of an RTFD folder besides its text, by file name.
using RtfAttachments = QHash<QString, QByteArray>;

// Gives the bytes of the attachment a text names, or nothing when there is none.
using RtfAttachmentSource = std::function<std::optional<QByteArray>(const QString &fileName)>;

// Reads RTF as macOS TextEdit and LibreOffice write it into a QTextDocument: font and
// colour tables (Cocoa's expanded colour table included), character formatting,
// paragraph alignment, indents, spacing and tab stops, Unicode and code-page escapes,
// HYPERLINK fields, \pict PNG and JPEG pictures and the NeXTGraphic attachments of
// RTFD folders. Whatever it does not know it skips.
//
// Pictures become image resources holding their encoded bytes; they are decoded when
// first drawn.
class RtfReader {
public:
    // Pictures wider or taller than this many points are left out (with a console line):
    // no page shows them, and laying one out stalls the page.
    static constexpr double maximumPictureExtent = 10000;

    // Replaces document's content. False, with the document left empty, when rtf is not
    // an RTF text. Never reads outside rtf, whatever its content.
    static bool read(const QByteArray &rtf, QTextDocument &document, const RtfAttachments &attachments = {});

    // The same, asking for each attachment when the text names it, so that only the
    // attachments a text shows are ever loaded.
    static bool read(const QByteArray &rtf, QTextDocument &document, const RtfAttachmentSource &attachments);
};

} // namespace trestle
