#include "tools/docs-check/ContentChecks.h"
#include "tools/docs-check/DocumentationChecks.h"
#include "tools/docs-check/ExampleSources.h"

#include "MAIN/diagnostics/CardDocumentScans.h"
#include "MAIN/diagnostics/DocumentLabel.h"
#include "MAIN/diagnostics/ExampleInventory.h"
#include "MAIN/diagnostics/TopicTreeChecks.h"
#include "MAIN/model/TocStorage.h"
#include "Trestle/Bundle.h"
#include "Vivantry/runtime/ExampleCatalog.h"
#include "Vivantry/runtime/ExampleRegistry.h"

#include "Symbols/SymbolGlyphs.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>

#include <atomic>
#include <cstdio>

using namespace quillmark;
using namespace vivantry;

// Runs the development menu's document scans and topic tree checks on a DOCS tree, without
// a window, and exits with 1 when any of them finds a problem. The example inventory is
// printed as well; its fixed lists name older identifiers too, so it decides nothing.
// Given the source tree, it also compares the code of each example with the C++ that builds it.

namespace {

// An example that runs no code of its own to show: a playground shows its code beside it (its type keeps
// a snippet view and a model), a sample download saves a file.
bool showsNoCodeOfItsOwn(const QString &identifier)
{
    for (const ExampleRegistry *registry : exampleRegistryChain())
        if (const ExampleEntry *entry = registry->listedEntry(identifier))
            return ExampleCatalog::isPlayground(entry->typeName) ||
                   exampleGroups()[entry->group].title == std::string_view("Sample download buttons");
    return false;
}

QStringList registeredExamples()
{
    QStringList identifiers;
    for (const ExampleRegistry *registry : exampleRegistryChain())
        for (const ExampleEntry &entry : registry->entries())
            identifiers.append(QString::fromUtf8(entry.identifier.data(), qsizetype(entry.identifier.size())));
    return identifiers;
}

// A system symbol's name, unless the program ships an image of that name (its asset catalogue's pictures).
bool isSystemSymbol(const QString &name)
{
    static const QStringList names = symbols::knownSymbolNames();
    static const QSet<QString> known(names.cbegin(), names.cend());
    return known.contains(name);
}

bool isImageAsset(const QString &name)
{
    return !trestle::resourcePath(QStringLiteral("Assets/images/") + name + QStringLiteral(".svg")).isEmpty();
}

// A warning about a file of the checked folder (a document that is no RTF text, a picture that does not
// decode) is a fault of the documentation too, whichever check met it: each is printed as before and
// counted. Warnings about this machine (no runtime folder, no video acceleration) name no such file.
std::atomic<int> warningsSeen{0};
QString checkedFolder; // set before the checks start, only read by the handler
QtMessageHandler earlierHandler = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext &where, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && !checkedFolder.isEmpty() && message.contains(checkedFolder))
        ++warningsSeen;
    earlierHandler(type, where, message);
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    earlierHandler = qInstallMessageHandler(&countWarnings);
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Checks the documentation of a DOCS folder."));
    parser.addHelpOption();
    const QCommandLineOption sourceTreeOption(QStringLiteral("source-tree"),
                                              QStringLiteral("The source tree whose Vivantry/examples build the examples."),
                                              QStringLiteral("folder"));
    parser.addOption(sourceTreeOption);
    const QCommandLineOption everyExampleOption(QStringLiteral("every-example"),
                                                QStringLiteral("Also fail when a registered example stands on no page "
                                                               "(for the program's own documentation, not a part of it)."));
    parser.addOption(everyExampleOption);
    parser.addPositionalArgument(QStringLiteral("DOCS-FOLDER"), QStringLiteral("The DOCS folder to check; by default the one this build's "
                                                                               "program reads."));
    parser.process(app);
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() > 1)
        parser.showHelp(2);
    const QString docsFolder =
        QDir::cleanPath(QFileInfo(arguments.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quillmark/DOCS")
                                                      : arguments.first())
                            .absoluteFilePath());
    // The program reads every document as "DOCS/..." inside its resource root.
    if (QFileInfo(docsFolder).fileName() != QLatin1String("DOCS") || !QFileInfo(docsFolder).isDir()) {
        std::fprintf(stderr, "docs-check: %s is not a folder named DOCS\n", qPrintable(docsFolder));
        return 2;
    }
    checkedFolder = docsFolder + u'/';
    trestle::setResourceRoot(QFileInfo(docsFolder).path());
    trestle::keepResourceListings(true);

    const TocStorage store;
    const TopicList topics = flattenTopics(store.allTopics());
    const ScanContext context(DiagnosticConsole::standardOutput(), ExampleLookup::registryTables());
    if (topics.isEmpty()) {
        context.print(QStringLiteral("Oops! The table of contents in %1 shows no topic.").arg(docsFolder));
        return 1;
    }

    QStringList failed;
    auto note = [&failed](bool found, const char *what) {
        if (found)
            failed.append(QString::fromLatin1(what));
    };
    note(CardDocumentScans::scanMissingExamples(topics, context), "missing example views");
    note(CardDocumentScans::scanMissingLinks(topics, context), "missing links");
    CardDocumentScans::scanAllLinks(topics, context);
    note(CardDocumentScans::scanMissingFiles(topics, context), "missing files");
    note(CardDocumentScans::scanCollapseMarkers(topics, context), "missing collapse markers");
    note(CardDocumentScans::scanDividers(topics, false, context), "head and tail cards with dividers");
    note(CardDocumentScans::scanDividers(topics, true, context), "cards with dividers");
    note(TopicTreeChecks::checkParents(topics, context), "wrong parents");
    TopicTreeChecks::countLeaves(topics, context);
    ExampleInventory::logAllExampleViewNames(context);
    note(DocumentationChecks::scanEmptyEntries(topics, context), "empty entry documents");
    note(DocumentationChecks::scanPagesOfEntries(topics, context), "pages of entries without documents");
    note(DocumentationChecks::scanPagesWithoutHead(topics, context), "pages without their head document");
    note(DocumentationChecks::scanStrayDocuments(topics, docsFolder, context), "documents of no topic");
    note(DocumentationChecks::scanExampleCode(topics, &showsNoCodeOfItsOwn, context), "live examples without their code");
    note(DocumentationChecks::scanPlaygroundCode(topics, context), "code that cannot be opened as a playground");
    if (parser.isSet(sourceTreeOption)) {
        const ExampleSources sources = ExampleSources::read(parser.value(sourceTreeOption));
        if (sources.isEmpty()) {
            context.print(QStringLiteral("Oops! %1 holds no example sources.").arg(parser.value(sourceTreeOption)));
            failed.append(QStringLiteral("no example sources"));
        }
        note(DocumentationChecks::scanExampleCodeViews(topics, sources, context),
             "example code that writes views its example does not build");
    }
    note(ContentChecks::scanSymbolsLoadedByName(topics, docsFolder, &isSystemSymbol, &isImageAsset, context),
         "system symbols loaded as images by name");
    note(ContentChecks::scanRepeatedCode(topics, context), "code shown twice with no words between");
    note(ContentChecks::scanDeprecatedTopics(topics, context), "deprecated topics that do not name their replacement");
    if (parser.isSet(everyExampleOption))
        note(ContentChecks::scanExamplesOnNoPage(topics, docsFolder, registeredExamples(), context),
             "registered examples that no page shows");
    note(DocumentationChecks::scanSharedPageLinks(topics, docsFolder, context), "missing links in shared pages");
    note(DocumentationChecks::scanSkippedTocLines(store.problems(), context), "table-of-contents lines left out");
    note(DocumentationChecks::scanResourceFiles(docsFolder, context), "files the program cannot use");

    if (const int warnings = warningsSeen.load(); warnings > 0) {
        context.print(QStringLiteral("Oops! %1 warnings about its files were printed.").arg(warnings));
        failed.append(QStringLiteral("warnings about its files"));
    }
    if (!failed.isEmpty()) {
        context.print(QStringLiteral("docs-check: %1 has problems: %2.").arg(docsFolder, failed.join(QStringLiteral(", "))));
        return 1;
    }
    context.print(QStringLiteral("docs-check: %1 passed every check.").arg(docsFolder));
    return 0;
}
