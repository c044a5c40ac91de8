// Enciphers the card documents of a DOCS/TOPICS tree: every *.rtfd/TXT.rtf gets a
// TXT.rtx beside it.
//
//   encipher [--salt TEXT] [--print-key] TOPICS_DIR   key and IV from a pass phrase (stdin)
//   encipher --content-key TOPICS_DIR                 the program's configured content key

#include "Trestle/DocumentCipher.h"
#include "Trestle/MagicWand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

using trestle::ContentKey;
using trestle::MagicWand;

namespace {

QString hexBytes(const QByteArray &bytes)
{
    QString line;
    for (const char byte : bytes)
        line += QString::asprintf("0x%02x, ", static_cast<unsigned char>(byte));
    return line;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("encipher"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Enciphers every *.rtfd/TXT.rtf below TOPICS_DIR into TXT.rtx. Without --content-key the "
                       "key and IV are derived from a pass phrase read from the first line of standard input."));
    parser.addHelpOption();
    const QCommandLineOption contentKey(QStringLiteral("content-key"), QStringLiteral("Use the program's configured content key."));
    const QCommandLineOption salt(QStringLiteral("salt"),
                                  QStringLiteral("Salt for the pass phrase (default: %1).").arg(QStringLiteral("org.quillmark.Quillmark")),
                                  QStringLiteral("text"), QStringLiteral("org.quillmark.Quillmark"));
    const QCommandLineOption printKey(QStringLiteral("print-key"), QStringLiteral("Print the derived key and IV (to configure them)."));
    parser.addOptions({contentKey, salt, printKey});
    parser.addPositionalArgument(QStringLiteral("TOPICS_DIR"), QStringLiteral("The DOCS/TOPICS folder."));
    parser.process(app);

    QTextStream err(stderr);
    if (parser.positionalArguments().size() != 1) {
        err << "encipher: give exactly one TOPICS_DIR\n";
        return 2;
    }
    if (parser.isSet(contentKey) && (parser.isSet(printKey) || parser.isSet(salt))) {
        err << "encipher: --content-key takes no --salt or --print-key\n";
        return 2;
    }

    ContentKey pair;
    try {
        if (parser.isSet(contentKey)) {
            pair = MagicWand::contentKeyAndIV();
        } else {
            std::string line;
            if (!std::getline(std::cin, line) || line.empty()) {
                err << "encipher: no pass phrase on standard input\n";
                return 2;
            }
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            pair = MagicWand::deriveContentKey(QByteArray::fromStdString(line), parser.value(salt).toUtf8());
        }
        const MagicWand wand(pair);
        if (parser.isSet(printKey)) {
            QTextStream out(stdout);
            out << hexBytes(wand.key) << '\n' << hexBytes(wand.iv) << '\n';
        }
        const auto result = trestle::encipherDocumentTree(parser.positionalArguments().first(), wand);
        for (const QString &failure : result.failures)
            err << "encipher: " << failure << '\n';
        err << "encipher: " << result.enciphered.size() << " documents enciphered, " << result.failures.size() << " failed\n";
        return result.failures.isEmpty() ? 0 : 1;
    } catch (const MagicWand::Error &error) {
        err << "encipher: " << error.what() << '\n';
        return 1;
    }
}
