#pragma once

#include "Trestle/RtfReader.h"

#include <QByteArray>

class QTextDocument;

namespace trestle {

// Writes a QTextDocument as RTF that TextEdit, LibreOffice and RtfReader open with the
// same text, fonts, colours, paragraph formatting, links and pictures.
class RtfWriter {
public:
    // Pictures embedded as \pict PNG or JPEG data (for the clipboard and for LibreOffice).
    static QByteArray write(const QTextDocument &document);

    // The text of an RTFD folder: pictures are NeXTGraphic references, and attachments
    // receives their files by name.
    static QByteArray write(const QTextDocument &document, RtfAttachments *attachments);
};

} // namespace trestle
