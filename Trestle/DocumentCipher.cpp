#include "Trestle/DocumentCipher.h"

#include "Trestle/AtomicFile.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace trestle {

bool encipherDocumentFolder(const QString &rtfdFolder, const MagicWand &wand, QString *errorMessage)
{
    const auto fail = [&](const QString &message) {
        if (errorMessage)
            *errorMessage = message;
        return false;
    };
    QFile source(rtfdFolder + QStringLiteral("/TXT.rtf"));
    if (!source.open(QIODevice::ReadOnly))
        return fail(source.fileName() + QStringLiteral(": ") + source.errorString());
    QByteArray ciphertext;
    try {
        ciphertext = wand.encipher(source.readAll());
    } catch (const MagicWand::Error &error) {
        return fail(source.fileName() + QStringLiteral(": ") + QString::fromLatin1(error.what()));
    }
    const QString target = rtfdFolder + QStringLiteral("/TXT.rtx");
    QString error;
    if (!writeFileAtomically(target, ciphertext, &error))
        return fail(target + QStringLiteral(": ") + error);
    return true;
}

EncipherResult encipherDocumentTree(const QString &root, const MagicWand &wand)
{
    EncipherResult result;
    QStringList folders;
    QDirIterator it(root, {QStringLiteral("TXT.rtf")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        if (file.absolutePath().endsWith(QLatin1String(".rtfd")))
            folders.append(file.absolutePath());
    }
    std::sort(folders.begin(), folders.end());
    for (const QString &folder : std::as_const(folders)) {
        QString error;
        if (encipherDocumentFolder(folder, wand, &error))
            result.enciphered.append(folder + QStringLiteral("/TXT.rtx"));
        else
            result.failures.append(error);
    }
    return result;
}

} // namespace trestle
