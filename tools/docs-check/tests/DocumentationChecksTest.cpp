#include "tools/docs-check/DocumentationChecks.h"

#include "DiagnosticsTestSupport.h"

#include <QProcess>

namespace {

using Check = std::function<bool(const TopicList &, const QString &, const ScanContext &)>;

QStringList runCheck(const Check &check, FixtureDocs &docs, bool *found)
{
    CapturedConsole output;
    *found = check(docs.topics(), QDir::cleanPath(docs.docs(QString())), ScanContext(output.console(), knownExamples({})));
    return output.lines();
}

struct DocsCheckRun
{
    int exitCode = -1;
    QStringList lines;
};

DocsCheckRun runDocsCheck(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(DOCS_CHECK_BINARY), arguments);
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)};
}

} // namespace

TEST(DocumentationChecks, EachReportsTheFaultPlantedForIt)
{
    struct Case
    {
        const char *fault;
        Check check;
        std::function<void(FixtureDocs &)> plant;
        QStringList lines; // the first of them is the start line, the last the end line
    };
    const Check emptyEntries = [](const TopicList &topics, const QString &, const ScanContext &context) {
        return DocumentationChecks::scanEmptyEntries(topics, context);
    };
    const Check pagesOfEntries = [](const TopicList &topics, const QString &, const ScanContext &context) {
        return DocumentationChecks::scanPagesOfEntries(topics, context);
    };
    const Check exampleCode = [](const TopicList &topics, const QString &, const ScanContext &context) {
        return DocumentationChecks::scanExampleCode(topics, context);
    };
    const Case cases[] = {
        {"example code without its example", exampleCode,
         [](FixtureDocs &docs) {
             docs.writeCard("views/Text/italic", "[DEVCOMMENT:code of the example below][BEGIN CODE]\\par a\\par [END CODE]\\par "
                                                 "[BEGIN CODE]\\par b\\par [END CODE]\\par [CUSTOM:Text1::200]\\par");
         },
         {"Started looking for example code without its example...", "views/Text/italic HAS EXAMPLE CODE WITHOUT ITS EXAMPLE",
          "views/Text/italic: the code before example Text1 is not marked as its code",
          "1 code blocks stand right before an example they are not marked as the code of.",
          "Oops! Finished looking, and found example code without its example!"}},
        {"entry document without text", emptyEntries,
         [](FixtureDocs &docs) { docs.writeCard("views/Text/italic", " \\par"); },
         {"Started looking for empty entry documents...", "views/Text/italic IS EMPTY",
          "Oops! Finished looking, and found empty entry documents!"}},
        {"page of entries without documents", pagesOfEntries,
         [](FixtureDocs &docs) {
             docs.removeCard("views/Text/__head");
             docs.removeCard("views/Text/__main");
         },
         {"Started looking for pages of entries without documents...",
          "File not found for head, main or tail: views/Text",
          "Oops! Finished looking, and found pages of entries without documents!"}},
        {"document of a topic the table does not show", &DocumentationChecks::scanStrayDocuments,
         [](FixtureDocs &docs) { docs.writeCard("views/Text/hidden", "hidden()\\par"); },
         {"Started looking for documents of no topic...", "TOPICS/views/Text/hidden.rtfd BELONGS TO NO SHOWN TOPIC",
          "Oops! Finished looking, and found documents of no topic!"}},
        {"broken link in a shared page", &DocumentationChecks::scanSharedPageLinks,
         [](FixtureDocs &docs) {
             docs.writeCard("../PAGES/intro", "Intro " + hyperlink("anchor://Gone", "gone") + " "
                                                  + hyperlink("anchor://Text", "Text") + "\\par");
         },
         {"Started looking for missing links in shared pages...", "PAGES/intro LINKS TO MISSING anchor://Gone",
          "Oops! Finished looking, and found missing links in shared pages!"}},
    };
    for (const Case &c : cases) {
        bool found = true;
        {
            FixtureDocs sound;
            const QStringList lines = runCheck(c.check, sound, &found);
            EXPECT_FALSE(found) << c.fault;
            EXPECT_EQ(lines.size(), 2) << c.fault;
            EXPECT_TRUE(lines.value(1).startsWith("Congratulations, no ")) << c.fault;
        }
        FixtureDocs docs;
        c.plant(docs);
        EXPECT_EQ(runCheck(c.check, docs, &found), c.lines) << c.fault;
        EXPECT_TRUE(found) << c.fault;
    }
}

TEST(DocsCheckTool, PassesSoundDocumentation)
{
    FixtureDocs docs;
    const DocsCheckRun run = runDocsCheck({QDir::cleanPath(docs.docs(QString()))});
    EXPECT_EQ(run.exitCode, 0) << run.lines.join(u'\n').toStdString();
    EXPECT_TRUE(run.lines.contains("Congratulations, no missing links found!"));
    EXPECT_TRUE(run.lines.contains("5 topics are leafs, from a total of 9"));
    EXPECT_TRUE(run.lines.contains("TupleView -> SV_TupleView")) << "the example inventory";
    EXPECT_TRUE(run.lines.value(run.lines.size() - 1).endsWith("passed every check."));
}

TEST(DocsCheckTool, FailsOnEveryKindOfFault)
{
    struct Case
    {
        const char *fault;
        std::function<void(FixtureDocs &)> plant;
        QString finding;
    };
    const Case cases[] = {
        {"broken link",
         [](FixtureDocs &docs) {
             docs.writeCard("views/Text/__head", "Text\\par " + hyperlink("anchor://Text/gone", "gone") + "\\par");
         },
         "views/Text.head LINKS TO MISSING anchor://Text/gone"},
        {"unknown example",
         [](FixtureDocs &docs) {
             docs.writeCard("views/Text/italic", "italic()\\par [COLLAPSE LIMIT]\\par [CUSTOM:NoSuchExample::300]\\par");
         },
         "NoSuchExample MISSING FROM views/Text/italic"},
        {"missing entry document", [](FixtureDocs &docs) { docs.removeCard("views/Image/init-_"); },
         "File not found for: views/Image/init-_"},
        {"entry without collapse marker",
         [](FixtureDocs &docs) { docs.writeCard("views/Text/italic", "italic()\\par Slanted.\\par"); },
         "views/Text/italic HAS NO COLLAPSE MARKER"},
        {"divider in a tail card",
         [](FixtureDocs &docs) { docs.writeCard("views/Image/__tail", "[DIVIDER]\\par"); },
         "tail -> views/Image HAS DIVIDER"},
        {"entry under a page of another code",
         [](FixtureDocs &docs) {
             docs.writeToc("views", {"v|1|Image|views:Image|1", "    i|1|init(_:)|views:Image/init-_|1",
                                     "v|1|Text|views:Text|1", "    m|1|bold()|views:Text/bold|1",
                                     "    m|1|italic()|views:Image/italic|1"});
         },
         "parent: Text - child: Image/italic"},
    };
    for (const Case &c : cases) {
        FixtureDocs docs;
        c.plant(docs);
        const DocsCheckRun run = runDocsCheck({QDir::cleanPath(docs.docs(QString()))});
        EXPECT_EQ(run.exitCode, 1) << c.fault;
        EXPECT_TRUE(run.lines.contains(c.finding)) << c.fault << "\n" << run.lines.join(u'\n').toStdString();
    }
}

TEST(DocsCheckTool, RefusesAFolderThatIsNoDocsFolder)
{
    QTemporaryDir dir;
    EXPECT_EQ(runDocsCheck({dir.path()}).exitCode, 2);
    EXPECT_EQ(runDocsCheck({dir.filePath("DOCS")}).exitCode, 2);
}
