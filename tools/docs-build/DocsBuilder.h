#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QTextDocument;

struct DocsBuildOptions {
    QString sourceRoot; // DOCS-src
    QString outputRoot; // the staged DOCS folder
    QString themePath; // DOCS/COLORS/source-code-dark.plist
    QByteArray toolStamp; // changes whenever the builder itself changes
};

struct DocsBuildResult {
    int sources = 0; // page, shared-page and snippet sources found
    int sourcesBuilt = 0; // of those, the ones read again because they changed
    int documentsWritten = 0; // documents whose bytes changed on disk
    int documentsRemoved = 0; // documents of cards or sources that are gone
    QStringList problems; // "<source>: <message>"
};

// Builds the generated part of DOCS from DOCS-src: one RTF document per card
// (enciphered for pages that ask for it), the shared pages and the snippets.
// Sources unchanged since the last run, with their documents still in place,
// are skipped; the run keeps its state in <outputRoot>/.docs-build-state.
class DocsBuilder {
public:
    using Serializer = std::function<QByteArray(const QTextDocument &)>;
    using Encipherer = std::function<QByteArray(const QByteArray &)>;

    DocsBuilder(DocsBuildOptions options, Serializer serializer, Encipherer encipherer);

    DocsBuildResult run();

private:
    DocsBuildOptions m_options;
    Serializer m_serializer;
    Encipherer m_encipherer;
};
