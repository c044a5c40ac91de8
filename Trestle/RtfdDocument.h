#pragma once

#include <QString>

#include <memory>

class QTextDocument;

namespace trestle {

// A rich-text document folder: "TXT.rtf" (or the enciphered "TXT.rtx") with the
// pictures it shows as further files.
class RtfdDocument
{
public:
    enum class Status { Read, Missing, Unreadable };

    // Reads folder into document, preferring the enciphered text, which is deciphered
    // with the content key. Missing: no text file (document untouched). Unreadable: the
    // text could not be read, deciphered (to an RTF text: a damaged one is caught) or
    // parsed; document is left empty and one console line names the file.
    static Status read(const QString &folder, QTextDocument &document);

    // The document of folder, or nothing when it has no text file; an unreadable one
    // gives an empty document.
    static std::unique_ptr<QTextDocument> read(const QString &folder);

    // Writes the document as folder/TXT.rtf with its pictures beside it, each file
    // replaced atomically. False with a message when a file cannot be written.
    static bool write(const QTextDocument &document, const QString &folder,
                      QString *errorMessage = nullptr);
};

} // namespace trestle
