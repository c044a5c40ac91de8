#include "tools/docs-build/DocsBuilder.h"

#include "Trestle/MagicWand.h"
#include "Trestle/RtfWriter.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>

// Builds the card documents, shared pages and snippets of DOCS from DOCS-src.
int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds the documentation's card documents from DOCS-src."));
    parser.addHelpOption();
    const QCommandLineOption source({"s", "source"}, QStringLiteral("The DOCS-src folder."), QStringLiteral("folder"));
    const QCommandLineOption output({"o", "output"}, QStringLiteral("The DOCS folder to write into."), QStringLiteral("folder"));
    const QCommandLineOption theme({"t", "theme"}, QStringLiteral("The dark source-code theme (plist)."), QStringLiteral("file"));
    parser.addOptions({source, output, theme});
    parser.process(app);
    if (!parser.isSet(source) || !parser.isSet(output) || !parser.isSet(theme)) {
        std::fprintf(stderr, "docs-build: --source, --output and --theme are required\n");
        return 2;
    }

    // The builder's own file stands for its version: a rebuilt tool rebuilds every page.
    const QFileInfo self(QCoreApplication::applicationFilePath());
    const QByteArray stamp = QByteArray::number(self.size()) + '-' + QByteArray::number(self.lastModified().toMSecsSinceEpoch());

    QElapsedTimer timer;
    timer.start();
    DocsBuilder builder(
        {parser.value(source), parser.value(output), parser.value(theme), stamp},
        [](const QTextDocument &document) { return trestle::RtfWriter::write(document); },
        [](const QByteArray &rtf) {
            try {
                return trestle::MagicWand::encryptContent(rtf);
            } catch (const trestle::MagicWand::Error &) {
                return QByteArray();
            }
        });
    const DocsBuildResult result = builder.run();
    for (const QString &problem : result.problems)
        std::fprintf(stderr, "docs-build: %s\n", qPrintable(problem));
    std::printf("docs-build: %d sources, %d read again, %d documents written, %d removed, %lld ms\n", result.sources, result.sourcesBuilt,
                result.documentsWritten, result.documentsRemoved, static_cast<long long>(timer.elapsed()));
    return result.problems.isEmpty() ? 0 : 1;
}
