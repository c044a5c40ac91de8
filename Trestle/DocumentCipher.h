#pragma once

#include "Trestle/MagicWand.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace trestle {

struct EncipherResult {
    QStringList enciphered; // the TXT.rtx files written
    QStringList failures; // one line per document that could not be enciphered
};

// Enciphers the text of one document folder: <folder>/TXT.rtf -> <folder>/TXT.rtx,
// written atomically; the plain text stays. False with a message on failure.
bool encipherDocumentFolder(const QString &rtfdFolder, const MagicWand &wand, QString *errorMessage = nullptr);

// Enciphers every "*.rtfd/TXT.rtf" below root (the card documents of DOCS/TOPICS),
// in path order. Symbolic links are not followed.
EncipherResult encipherDocumentTree(const QString &root, const MagicWand &wand);

} // namespace trestle
