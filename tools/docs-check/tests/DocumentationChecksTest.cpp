#include "tools/docs-check/DocumentationChecks.h"
#include "tools/docs-check/ExampleSources.h"

#include "DiagnosticsTestSupport.h"

#include "Trestle/RtfdDocument.h"

#include <QProcess>

#include <algorithm>

#include <sys/stat.h>

using namespace quillmark;

namespace {

using Check = std::function<bool(const TopicList &, const QString &, const ScanContext &)>;

QStringList runCheck(const Check &check, FixtureDocs &docs, bool *found)
{
    CapturedConsole output;
    *found = check(docs.topics(), QDir::cleanPath(docs.docs(QString())), ScanContext(output.console(), knownExamples({})));
    return output.lines();
}

// A card of views/Text/italic and what a scan reports on it.
struct CardCase {
    QString card;
    QStringList findings;
};

// What a scan reports between its start and end lines on the fixture with views/Text/italic holding card.
QStringList findingsWithCard(const QString &card, const std::function<bool(const TopicList &, const ScanContext &)> &scan, bool *found)
{
    FixtureDocs docs;
    docs.writeCard("views/Text/italic", card);
    CapturedConsole output;
    *found = scan(docs.topics(), ScanContext(output.console(), knownExamples({})));
    const QStringList lines = output.lines();
    return lines.mid(1, lines.size() - 2);
}

struct DocsCheckRun {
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

// Files of a planted fault, in folders made as needed.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void makeFifo(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

void makeLink(const QString &target, const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(QFile::link(target, path));
}

} // namespace

TEST(DocumentationChecks, EachReportsTheFaultPlantedForIt)
{
    struct Case {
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
        return DocumentationChecks::scanExampleCode(
            topics, [](const QString &) { return false; }, context);
    };
    const Case cases[] = {
        {"example code without its example",
         exampleCode,
         [](FixtureDocs &docs) {
             docs.writeCard("views/Text/italic", "[DEVCOMMENT:code of the example below][BEGIN CODE]\\par a\\par [END CODE]\\par "
                                                 "[BEGIN CODE]\\par b\\par [END CODE]\\par [CUSTOM:Text1::200]\\par");
         },
         {"Started looking for live examples without their code...", "views/Text/italic HAS EXAMPLE CODE WITHOUT ITS EXAMPLE",
          "views/Text/italic: EXAMPLE Text1 HAS NO CODE BEFORE IT", "Oops! Finished looking, and found live examples without their code!"}},
        {"entry document without text",
         emptyEntries,
         [](FixtureDocs &docs) { docs.writeCard("views/Text/italic", " \\par"); },
         {"Started looking for empty entry documents...", "views/Text/italic IS EMPTY",
          "Oops! Finished looking, and found empty entry documents!"}},
        {"page of entries without documents",
         pagesOfEntries,
         [](FixtureDocs &docs) {
             docs.removeCard("views/Text/__head");
             docs.removeCard("views/Text/__main");
         },
         {"Started looking for pages of entries without documents...", "File not found for head, main or tail: views/Text",
          "Oops! Finished looking, and found pages of entries without documents!"}},
        {"document of a topic the table does not show",
         &DocumentationChecks::scanStrayDocuments,
         [](FixtureDocs &docs) { docs.writeCard("views/Text/hidden", "hidden()\\par"); },
         {"Started looking for documents of no topic...", "TOPICS/views/Text/hidden.rtfd BELONGS TO NO SHOWN TOPIC",
          "Oops! Finished looking, and found documents of no topic!"}},
        {"broken link in a shared page",
         &DocumentationChecks::scanSharedPageLinks,
         [](FixtureDocs &docs) {
             docs.writeCard("../PAGES/intro",
                            "Intro " + hyperlink("anchor://Gone", "gone") + " " + hyperlink("anchor://Text", "Text") + "\\par");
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

TEST(DocumentationChecks, EveryLiveExampleButAPlaygroundStandsRightAfterItsCode)
{
    const QString code = "[DEVCOMMENT:code of the example below][BEGIN CODE]\\par Text(\"a\")\\par [END CODE]\\par ";
    const QString unmarked = "[BEGIN CODE]\\par Text(\"a\")\\par [END CODE]\\par ";
    const QString noCode = "views/Text/italic: EXAMPLE Demo HAS NO CODE BEFORE IT";
    const QString stray = "views/Text/italic HAS EXAMPLE CODE WITHOUT ITS EXAMPLE";
    const CardCase cases[] = {
        {code + "[CUSTOM:Demo::200]\\par", {}},
        {code + "[CUSTOM:Demo::200]\\par " + code + "[CUSTOM:Other::100]\\par", {}},
        {"[CUSTOM:Demo::200]\\par", {noCode}},
        {unmarked + "[CUSTOM:Demo::200]\\par", {noCode}},
        {code + "A sentence between them.\\par [CUSTOM:Demo::200]\\par", {stray, noCode}},
        {code + "The end of the card.\\par", {stray}},
        // A playground shows its code beside it.
        {"[CUSTOM:Playground1::400]\\par", {}},
        {"[DEVCOMMENT:code of the example below][BEGIN PLAYGROUND]\\par a\\par [END PLAYGROUND]\\par "
         "[CUSTOM:Playground1::400]",
         {}},
    };
    const auto scan = [](const TopicList &topics, const ScanContext &context) {
        return DocumentationChecks::scanExampleCode(
            topics, [](const QString &identifier) { return identifier == "Playground1"; }, context);
    };
    for (const CardCase &c : cases) {
        bool found = false;
        EXPECT_EQ(findingsWithCard(c.card, scan, &found), c.findings) << c.card.toStdString();
        EXPECT_EQ(found, !c.findings.isEmpty()) << c.card.toStdString();
    }
}

// The code of every live example opens as a playground: it is a playground block, and like every
// playground block it declares the view an exported playground shows.
TEST(DocumentationChecks, TheCodeOfEveryExampleOpensAsAPlayground)
{
    const QString view = "struct ExampleView: View \\{\\par     var body: some View \\{ Text(\"a\") \\}\\par \\}";
    const auto block = [](const char *kind, const QString &code) {
        return QStringLiteral("[BEGIN %1]\\par %2\\par [END %1]\\par ").arg(QLatin1String(kind), code);
    };
    const QString marked = "[DEVCOMMENT:code of the example below]";
    const QString noPlayground = "views/Text/italic: THE CODE OF EXAMPLE Demo IS NO PLAYGROUND BLOCK";
    const QString noView = "views/Text/italic: A PLAYGROUND BLOCK DECLARES NO VIEW NAMED ExampleView";
    const CardCase cases[] = {
        {marked + block("PLAYGROUND", view) + "[CUSTOM:Demo::200]\\par", {}},
        {marked + block("CODE", view) + "[CUSTOM:Demo::200]\\par", {noPlayground}},
        {marked + block("PLAYGROUND", "Text(\"a\")") + "[CUSTOM:Demo::200]\\par", {noView}},
        // A sample that is no example's code need not run; a playground block must, example or not.
        {block("CODE", "Text(\"a\")"), {}},
        {block("PLAYGROUND", view), {}},
        {block("PLAYGROUND", "struct ExampleViewModel: View \\{\\}") + block("PLAYGROUND", "struct ExampleView \\{\\}"), {noView, noView}},
        // An example without code of its own is the other scan's to report.
        {"[CUSTOM:Demo::200]\\par", {}},
    };
    for (const CardCase &c : cases) {
        bool found = false;
        EXPECT_EQ(findingsWithCard(c.card, &DocumentationChecks::scanPlaygroundCode, &found), c.findings) << c.card.toStdString();
        EXPECT_EQ(found, !c.findings.isEmpty()) << c.card.toStdString();
    }
}

// A source tree with one example type, SV_Demo unless told, whose C++ builds a Text and a rendered image,
// and calls a helper of an example header that builds a Toggle; a comment mentions a Picker.
class DemoSources {
public:
    explicit DemoSources(const QByteArray &type = "SV_Demo")
    {
        write("Vivantry/examples/demo/Helpers.h", "View switchRow();\n");
        write("Vivantry/examples/demo/Helpers.cpp", "View switchRow() { return Toggle(\"On\", on); }\n");
        write("Vivantry/examples/demo/Demo.cpp",
              "#include \"Vivantry/examples/demo/Helpers.h\"\n"
              "// Picker(\"Day\", day) once there are days\n"
              "struct " +
                  type +
                  " {\n"
                  "    View body() const { return VStack({Text(\"a\"), renderedImage(size), switchRow()}); }\n"
                  "};\n"
                  "VIVANTRY_EXAMPLE(" +
                  type + ");\n");
    }
    QString root() const { return m_dir.path(); }

private:
    void write(const QString &relative, const QByteArray &text) const
    {
        QDir().mkpath(QFileInfo(m_dir.filePath(relative)).path());
        QFile file(m_dir.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QTemporaryDir m_dir;
};

// Lines of code as the marked code block of a card, followed by the example Demo.
QString codeBeforeDemo(const QStringList &lines)
{
    QString rtf = lines.join(u'\n');
    rtf.replace(u'\\', QLatin1String("\\\\")).replace(u'{', QLatin1String("\\{")).replace(u'}', QLatin1String("\\}"));
    rtf.replace(u'\n', QLatin1String("\\par "));
    return "[DEVCOMMENT:code of the example below][BEGIN CODE]\\par " + rtf + "\\par [END CODE]\\par [CUSTOM:Demo::200]\\par";
}

TEST(DocumentationChecks, ExampleCodeWritesOnlyViewsTheExampleBuilds)
{
    const DemoSources tree;
    const ExampleSources sources = ExampleSources::read(tree.root());
    ASSERT_FALSE(sources.isEmpty());
    EXPECT_TRUE(ExampleSources::read(tree.root() + "/nowhere").isEmpty());
    struct Case {
        QStringList code;
        QStringList missing;
    };
    const Case cases[] = {
        // The Toggle is built by a helper of an included example header.
        {{"VStack {", "    Text(\"a\")", "    Toggle(\"On\", isOn: $on)", "}"}, {}},
        // A name that ends with the type's counts.
        {{"Image(size: size, label: Text(\"a\")) { context in", "}"}, {}},
        {{"VStack {", "    Picker(\"Day\", selection: $day) {", "        Text(\"a\")", "    }", "}"}, {"Picker"}},
        {{"return Picker(\"Day\", selection: $day) {}"}, {"Picker"}},
        // Only a line that starts with the type writes it as a view of its own; comments and strings write nothing.
        {{"Text(\"a\")", "    .overlay(Picker(\"Day\", selection: $day) {})"}, {}},
        {{"// Picker(\"Day\", selection: $day)", "Text(\"Picker(\")"}, {}},
    };
    for (const Case &c : cases) {
        FixtureDocs docs;
        docs.writeToc("views", {"v|1|Image|views:Image|1", "    i|1|init(_:)|views:Image/init-_|1", "v|1|Picker|views:Picker|1",
                                "v|1|Text|views:Text|1", "    m|1|bold()|views:Text/bold|1", "    m|1|italic()|views:Text/italic|1",
                                "v|1|Toggle|views:Toggle|1"});
        docs.writeCard("views/Text/italic", codeBeforeDemo(c.code));
        CapturedConsole output;
        const bool found =
            DocumentationChecks::scanExampleCodeViews(docs.topics(), sources, ScanContext(output.console(), knownExamples({"Demo"})));
        QStringList findings;
        for (const QString &view : c.missing)
            findings << "views/Text/italic: THE CODE OF EXAMPLE Demo WRITES " + view + ", WHICH ITS C++ NEVER NAMES";
        const QStringList lines = output.lines();
        EXPECT_EQ(lines.mid(1, lines.size() - 2), findings) << c.code.join(u'\n').toStdString();
        EXPECT_EQ(found, !findings.isEmpty());
    }
}

TEST(DocsCheckTool, PassesSoundDocumentation)
{
    FixtureDocs docs;
    // A playground shows its code beside it, a sample download saves a file: neither has code before it.
    docs.writeCard("views/Text/italic", "italic()\\par [COLLAPSE LIMIT]\\par [CUSTOM:Image-init5::770]\\par "
                                        "[CUSTOM:EV_10_15_DownloadSamplePass::60]\\par");
    const DocsCheckRun run = runDocsCheck({QDir::cleanPath(docs.docs(QString()))});
    EXPECT_EQ(run.exitCode, 0) << run.lines.join(u'\n').toStdString();
    EXPECT_TRUE(run.lines.contains("Congratulations, no missing links found!"));
    EXPECT_TRUE(run.lines.contains("5 topics are leafs, from a total of 9"));
    EXPECT_TRUE(run.lines.contains("TupleView -> SV_TupleView")) << "the example inventory";
    EXPECT_TRUE(run.lines.value(run.lines.size() - 1).endsWith("passed every check."));
}

TEST(DocsCheckTool, FailsOnEveryKindOfFault)
{
    struct Case {
        const char *fault;
        std::function<void(FixtureDocs &)> plant;
        QString finding;
    };
    const Case cases[] = {
        {"broken link",
         [](FixtureDocs &docs) { docs.writeCard("views/Text/__head", "Text\\par " + hyperlink("anchor://Text/gone", "gone") + "\\par"); },
         "views/Text.head LINKS TO MISSING anchor://Text/gone"},
        {"unknown example",
         [](FixtureDocs &docs) {
             docs.writeCard("views/Text/italic", "italic()\\par [COLLAPSE LIMIT]\\par [CUSTOM:NoSuchExample::300]\\par");
         },
         "NoSuchExample MISSING FROM views/Text/italic"},
        {"example without its code",
         [](FixtureDocs &docs) { docs.writeCard("views/Text/bold", "bold()\\par [COLLAPSE LIMIT]\\par [CUSTOM:Text-bold::200]\\par"); },
         "views/Text/bold: EXAMPLE Text-bold HAS NO CODE BEFORE IT"},
        {"example code that cannot be opened as a playground",
         [](FixtureDocs &docs) {
             docs.writeCard("views/Text/bold", "bold()\\par [COLLAPSE LIMIT]\\par [DEVCOMMENT:code of the example below]"
                                               "[BEGIN CODE]\\par Text(\"a\").bold()\\par [END CODE]\\par [CUSTOM:Text-bold::200]\\par");
         },
         "views/Text/bold: THE CODE OF EXAMPLE Text-bold IS NO PLAYGROUND BLOCK"},
        {"missing entry document", [](FixtureDocs &docs) { docs.removeCard("views/Image/init-_"); },
         "File not found for: views/Image/init-_"},
        {"page with cards but without its head", [](FixtureDocs &docs) { docs.removeCard("views/Text/__head"); },
         "views/Text HAS CARDS BUT NO HEAD DOCUMENT"},
        {"snippet of random bytes",
         [](FixtureDocs &docs) { writeBytes(docs.docs("SNIPPETS/note.rtfd/TXT.rtf"), QByteArray::fromHex("9f3c00e17a5b22d0c4ff0189")); },
         "SNIPPETS/note.rtfd CANNOT BE USED: the text is not an RTF document"},
        {"entry without collapse marker", [](FixtureDocs &docs) { docs.writeCard("views/Text/italic", "italic()\\par Slanted.\\par"); },
         "views/Text/italic HAS NO COLLAPSE MARKER"},
        {"divider in a tail card", [](FixtureDocs &docs) { docs.writeCard("views/Image/__tail", "[DIVIDER]\\par"); },
         "tail -> views/Image HAS DIVIDER"},
        {"entry under a page of another code",
         [](FixtureDocs &docs) {
             docs.writeToc("views", {"v|1|Image|views:Image|1", "    i|1|init(_:)|views:Image/init-_|1", "v|1|Text|views:Text|1",
                                     "    m|1|bold()|views:Text/bold|1", "    m|1|italic()|views:Image/italic|1"});
         },
         "parent: Text - child: Image/italic"},
        // What the program reads but cannot use, each found by how the program reads it.
        {"table-of-contents line too long to read",
         [](FixtureDocs &docs) {
             docs.writeToc("views", {"v|1|Image|views:Image|1", "    i|1|init(_:)|views:Image/init-_|1",
                                     "v|1|Text|views:Text|1" + QString(5000, u' ') + "|1"});
         },
         "DOCS/TOC/views.toc: Skipping table-of-contents line 3 of "},
        {"named pipe in place of a table of contents", [](FixtureDocs &docs) { makeFifo(docs.docs("TOC/views.toc")); },
         "DOCS/TOC/views.toc: not a regular file"},
        {"link leading out in place of a table of contents",
         [](FixtureDocs &docs) {
             QFile::remove(docs.docs("TOC/views.toc"));
             makeLink("/dev/zero", docs.docs("TOC/views.toc"));
         },
         "DOCS/TOC/views.toc: leads out of the resources through a symbolic link, to /dev/zero"},
        {"named pipe in place of the video", [](FixtureDocs &docs) { makeFifo(docs.docs("Videos/coast.mp4")); },
         "Videos/coast.mp4 CANNOT BE USED: "},
        {"link to a device in place of the video", [](FixtureDocs &docs) { makeLink("/dev/zero", docs.docs("Videos/coast.mp4")); },
         "Videos/coast.mp4 CANNOT BE USED: "},
        {"garbage in place of the video", [](FixtureDocs &docs) { writeBytes(docs.docs("Videos/coast.mp4"), QByteArray(4096, 'x')); },
         "Videos/coast.mp4 CANNOT BE USED: "},
        {"picture too large to decode",
         [](FixtureDocs &docs) { writeBytes(docs.docs("Images/bomb.pgm"), "P5 100000 100000 255\n\x01\x02"); },
         "Images/bomb.pgm CANNOT BE USED: "},
        {"garbage in place of a picture", [](FixtureDocs &docs) { writeBytes(docs.docs("Images/kiwi.png"), "not a picture"); },
         "Images/kiwi.png CANNOT BE USED: "},
        // Cards that would stall their page, refused as the page refuses them.
        {"card that is one word longer than a text may be",
         [](FixtureDocs &docs) {
             docs.writeCard("views/Text/bold",
                            "bold()\\par [COLLAPSE LIMIT]\\par " + QString(trestle::RtfdDocument::maximumTextBytes, u'a'));
         },
         "TOPICS/views/Text/bold.rtfd CANNOT BE USED: the text is "},
        {"card of groups nested deeper than a text may",
         [](FixtureDocs &docs) {
             docs.writeCard("views/Text/bold",
                            "bold()\\par [COLLAPSE LIMIT]\\par " + QString(100000, u'{') + "deep" + QString(100000, u'}'));
         },
         "TOPICS/views/Text/bold.rtfd CANNOT BE USED: the text nests its groups 100001 deep"},
        {"garbage colour list", [](FixtureDocs &docs) { writeBytes(docs.docs("COLORS/source-code-dark.plist"), QByteArray(64, '\x07')); },
         "COLORS/source-code-dark.plist CANNOT BE USED: not a property list: "},
        {"colour that is no list of numbers",
         [](FixtureDocs &docs) {
             writeBytes(docs.docs("COLORS/source-code-dark.plist"),
                        "<plist version=\"1.0\"><dict><key>keyword</key><string>0.99 red 0.64</string></dict></plist>");
         },
         "COLORS/source-code-dark.plist CANNOT BE USED: \"keyword\" is \"0.99 red 0.64\", not three or four numbers"},
    };
    for (const Case &c : cases) {
        FixtureDocs docs;
        c.plant(docs);
        const DocsCheckRun run = runDocsCheck({QDir::cleanPath(docs.docs(QString()))});
        EXPECT_EQ(run.exitCode, 1) << c.fault;
        EXPECT_FALSE(run.lines.value(run.lines.size() - 1).endsWith("passed every check.")) << c.fault;
        EXPECT_TRUE(std::any_of(run.lines.cbegin(), run.lines.cend(), [&](const QString &line) { return line.startsWith(c.finding); }))
            << c.fault << "\n"
            << run.lines.join(u'\n').toStdString();
    }
}

TEST(DocsCheckTool, ComparesTheCodeOfExamplesWithTheSourceTree)
{
    // The registries build the fixture's example Text-bold from SV_Text_bold.
    const DemoSources tree("SV_Text_bold");
    FixtureDocs docs;
    const QString folder = QDir::cleanPath(docs.docs(QString()));
    DocsCheckRun run = runDocsCheck({"--source-tree", tree.root(), folder});
    EXPECT_EQ(run.exitCode, 0) << run.lines.join(u'\n').toStdString();

    // A Picker in the code of the example, which its C++ names only in a comment.
    docs.writeToc("views", {"v|1|Image|views:Image|1", "    i|1|init(_:)|views:Image/init-_|1", "v|1|Picker|views:Picker|1",
                            "v|1|Text|views:Text|1", "    m|1|bold()|views:Text/bold|1", "    m|1|italic()|views:Text/italic|1"});
    docs.writeCard("views/Picker/__head", "Picker\\par");
    docs.writeCard("views/Text/bold", "bold()\\par [COLLAPSE LIMIT]\\par "
                                      "[DEVCOMMENT:code of the example below][BEGIN CODE]\\par Picker(\"Day\", selection: $day) \\{\\}"
                                      "\\par [END CODE]\\par [CUSTOM:Text-bold::200]\\par");
    run = runDocsCheck({"--source-tree", tree.root(), folder});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.lines.contains("views/Text/bold: THE CODE OF EXAMPLE Text-bold WRITES Picker, WHICH ITS C++ NEVER NAMES"))
        << run.lines.join(u'\n').toStdString();

    const QTemporaryDir empty;
    EXPECT_EQ(runDocsCheck({"--source-tree", empty.path(), folder}).exitCode, 1) << "a tree without example sources";
}

TEST(DocsCheckTool, RefusesAFolderThatIsNoDocsFolder)
{
    QTemporaryDir dir;
    EXPECT_EQ(runDocsCheck({dir.path()}).exitCode, 2);
    EXPECT_EQ(runDocsCheck({dir.filePath("DOCS")}).exitCode, 2);
}
