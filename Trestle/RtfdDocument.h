#pragma once

#include <QString>

#include <memory>

class QTextDocument;

namespace trestle {

// A rich-text document folder: "TXT.rtf" (or the enciphered "TXT.rtx") with the
// pictures it shows as further files.
class RtfdDocument {
public:
    enum class Status { Read, Missing, Unreadable };

    // What a document's text may be. No card comes near either (the largest is 66 KB, nested four groups
    // deep); past them the text is damaged, and showing it would stall its page: a card that is one word of
    // 20 MB held the page for most of a minute and 800 MB. Every reader of the documents, the page and
    // docs-check alike, refuses such a text whole.
    static constexpr qsizetype maximumTextBytes = qsizetype(1) << 20;
    static constexpr int maximumNesting = 100;

    // Reads folder into document, preferring the enciphered text, which is deciphered
    // with the content key. Missing: no text file (document untouched). Unreadable: the
    // text could not be read, deciphered (to an RTF text: a damaged one is caught) or
    // parsed, or is past the limits above; document is left empty, one console line names
    // the file and why, and problem, if given, gets the why.
    static Status read(const QString &folder, QTextDocument &document, QString *problem = nullptr);

    // The document of folder, or nothing when it has no text file; an unreadable one
    // gives an empty document.
    static std::unique_ptr<QTextDocument> read(const QString &folder);

    // Writes the document as folder/TXT.rtf with its pictures beside it, each file
    // replaced atomically. False with a message when a file cannot be written.
    static bool write(const QTextDocument &document, const QString &folder, QString *errorMessage = nullptr);
};

} // namespace trestle
