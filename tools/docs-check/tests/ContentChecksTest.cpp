#include "tools/docs-check/ContentChecks.h"

#include "DiagnosticsTestSupport.h"

using namespace quillmark;

namespace {

// The lines a scan printed between its start and end lines, and whether it reported a problem.
struct Findings {
    QStringList lines;
    bool found = false;
};

Findings findingsOf(const std::function<bool(const ScanContext &)> &scan)
{
    CapturedConsole output;
    Findings findings;
    findings.found = scan(ScanContext(output.console(), knownExamples({})));
    const QStringList lines = output.lines();
    findings.lines = lines.mid(1, lines.size() - 2);
    return findings;
}

// A card whose RTF may set code spans in Menlo (\f1).
void writeCardWithCode(const FixtureDocs &docs, const QString &card, const QString &rtfBody)
{
    const QString folder = docs.docs("TOPICS/" + card + ".rtfd");
    QDir().mkpath(folder);
    QFile file(folder + "/TXT.rtf");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Helvetica;}{\\f1 Menlo;}}\n\\f0 " + rtfBody.toUtf8() + "}\n");
}

QString codeBlock(const QString &line) { return "[BEGIN CODE]\\par " + line + "\\par [END CODE]\\par "; }

} // namespace

TEST(ContentChecks, FindsSystemSymbolsLoadedAsImagesByName)
{
    // "calendar" is a symbol too, but the program ships a picture of that name.
    const auto isSymbol = [](const QString &name) { return name == "flame.fill" || name == "calendar"; };
    const auto isAsset = [](const QString &name) { return name == "calendar" || name == "balloon-300"; };
    const QString flame = "views/Text/italic LOADS THE SYSTEM SYMBOL \"flame.fill\" AS AN IMAGE BY NAME (Image(systemName:) draws it)";
    struct Case {
        QString card;
        QStringList findings;
    };
    const Case cases[] = {
        {codeBlock("Image(\"flame.fill\").resizable()"), {flame}},
        {codeBlock("Label(\"Hot\", image: \"flame.fill\")"), {flame}},
        // Reported once per card, however often the code loads it.
        {codeBlock("Image(\"flame.fill\")") + codeBlock("Image( \"flame.fill\", bundle: nil)"), {flame}},
        {codeBlock("Image(systemName: \"flame.fill\")"), {}},
        {codeBlock("Image(\"calendar\")") + codeBlock("Image(\"balloon-300\")"), {}},
        // Running text and declarations load nothing.
        {"Never write Image(\"flame.fill\") for a symbol.\\par [BEGIN DEF]\\par Image(\"flame.fill\")\\par [END "
         "DEF]\\par",
         {}},
    };
    for (const Case &c : cases) {
        FixtureDocs docs;
        docs.writeCard("views/Text/italic", "italic()\\par [COLLAPSE LIMIT]\\par " + c.card);
        const QString folder = QDir::cleanPath(docs.docs(QString()));
        const Findings result = findingsOf([&](const ScanContext &context) {
            return ContentChecks::scanSymbolsLoadedByName(docs.topics(), folder, isSymbol, isAsset, context);
        });
        EXPECT_EQ(result.lines, c.findings) << c.card.toStdString();
        EXPECT_EQ(result.found, !c.findings.isEmpty()) << c.card.toStdString();
    }

    // The snippets shown beside playgrounds are code a reader copies too.
    FixtureDocs docs;
    docs.writeCard("../SNIPPETS/image-init", "Image(\"flame.fill\")\\par .resizable()");
    const QString folder = QDir::cleanPath(docs.docs(QString()));
    const Findings snippet = findingsOf([&](const ScanContext &context) {
        return ContentChecks::scanSymbolsLoadedByName(docs.topics(), folder, isSymbol, isAsset, context);
    });
    EXPECT_EQ(snippet.lines, QStringList{"SNIPPETS/image-init LOADS THE SYSTEM SYMBOL \"flame.fill\" AS AN IMAGE BY NAME "
                                         "(Image(systemName:) draws it)"});
}

TEST(ContentChecks, CodeShownAgainOnItsPageHasWordsBeforeIt)
{
    const QString code = "[DEVCOMMENT:code of the example below]" + codeBlock("Text(\"a\")");
    const QString other = "[DEVCOMMENT:code of the example below]" + codeBlock("Text(\"b\")");
    const QString definition = "[BEGIN DEF]\\par func italic() -> Text\\par [END DEF]\\par ";
    struct Case {
        QString head;
        QString italic;
        QStringList findings;
    };
    const Case cases[] = {
        {"Text\\par ",
         "italic()\\par [COLLAPSE LIMIT]\\par " + code + "[CUSTOM:One::50]\\par " + code + "[CUSTOM:Two::50]\\par ",
         {"views/Text/italic: THE CODE OF EXAMPLE Two REPEATS CODE OF views/Text/italic WITH NO WORDS BEFORE IT"}},
        {"Text\\par ",
         "italic()\\par " + code + "[CUSTOM:One::50]\\par The same text once more, in a second example.\\par " + code +
             "[CUSTOM:Two::50]\\par ",
         {}},
        // A tag between them is no word.
        {"Text\\par ",
         "italic()\\par " + codeBlock("Text(\"a\")") + "[DIVIDER]\\par " + codeBlock("Text(\"a\")"),
         {"views/Text/italic: THE CODE REPEATS CODE OF views/Text/italic WITH NO WORDS BEFORE IT"}},
        // An entry that shows the head's code right after its declaration; its summary stands before that.
        {"Text\\par Shows text.\\par " + code + "[CUSTOM:One::50]\\par ",
         "italic()\\par Slants the text.\\par " + definition + code + "[CUSTOM:Two::50]\\par ",
         {"views/Text/italic: THE CODE OF EXAMPLE Two REPEATS CODE OF views/Text.head WITH NO WORDS BEFORE IT"}},
        {"Text\\par Shows text.\\par " + code + "[CUSTOM:One::50]\\par ",
         "italic()\\par Slants the text.\\par " + definition + "The example of the page's head, here for this entry.\\par " + code +
             "[CUSTOM:Two::50]\\par ",
         {}},
        {"Text\\par Shows text.\\par " + code + "[CUSTOM:One::50]\\par ",
         "italic()\\par Slants the text.\\par " + definition + other + "[CUSTOM:Two::50]\\par ",
         {}},
    };
    for (const Case &c : cases) {
        FixtureDocs docs;
        docs.writeCard("views/Text/__head", c.head);
        docs.writeCard("views/Text/italic", c.italic);
        const Findings result =
            findingsOf([&](const ScanContext &context) { return ContentChecks::scanRepeatedCode(docs.topics(), context); });
        EXPECT_EQ(result.lines, c.findings) << c.italic.toStdString();
        EXPECT_EQ(result.found, !c.findings.isEmpty()) << c.italic.toStdString();
    }
}

TEST(ContentChecks, DeprecatedTopicsSayWhatReplacesThem)
{
    const QString never = "views/Text/bold NEVER SAYS IT IS DEPRECATED";
    const QString noReplacement = "views/Text/bold SAYS IT IS DEPRECATED BUT NAMES NO CURRENT REPLACEMENT";
    struct Case {
        QString card;
        QStringList findings;
    };
    const Case cases[] = {
        {"Makes the text bold.\\par ", {never}},
        {"Makes the text bold. Deprecated.\\par ", {noReplacement}},
        // Its own name in code is no replacement; a link or another name in code is.
        {"{\\f1 bold()} is deprecated.\\par ", {noReplacement}},
        {"Deprecated: use {\\f1 fontWeight(_:)} instead.\\par ", {}},
        {"Deprecated: use " + hyperlink("anchor://Text/italic", "italic()") + " instead.\\par ", {}},
        {"Deprecated, with no replacement: the system keeps the key.\\par ", {}},
        // A call with its arguments names the topic it calls, in the next sentence as well.
        {"A bold face, deprecated. Give the text {\\f1 .fontWeight(.bold)} instead.\\par ", {}},
        // The word must stand in the sentence that names the replacement or the one before it, and outside code.
        {"Deprecated.\\par Use {\\f1 fontWeight(_:)} instead.\\par ", {noReplacement}},
        {"Deprecated. It was bold. Use {\\f1 fontWeight(_:)} instead.\\par ", {noReplacement}},
        {"[BEGIN CODE]\\par // deprecated: use fontWeight(_:)\\par [END CODE]\\par ", {never}},
        // A replacement must be a topic of the table of contents that is not deprecated itself.
        {"Deprecated: use {\\f1 heavy()} instead.\\par ", {noReplacement}},
        {"Deprecated: use {\\f1 oldWeight(_:)} instead.\\par ", {noReplacement}},
        {"Deprecated: use " + hyperlink("anchor://Text/oldWeight", "oldWeight(_:)") + ".\\par ", {noReplacement}},
        // Code naming a deprecated topic beside the replacement recommends it; a link to one is context.
        {"Deprecated: use {\\f1 oldWeight(_:)} or {\\f1 fontWeight(_:)}.\\par ", {noReplacement}},
        {"A face of the deprecated " + hyperlink("anchor://Text/oldWeight", "oldWeight(_:)") +
             ". Use {\\f1 fontWeight(_:)} in its place.\\par ",
         {}},
    };
    for (const Case &c : cases) {
        FixtureDocs docs;
        docs.writeToc("views",
                      {"v|1|Image|views:Image|1|13.0|10.15|13.0|6.0", "    i|1|init(_:)|views:Image/init-_|1|13.0|10.15|13.0|6.0",
                       "v|1|Text|views:Text|1|13.0|10.15|13.0|6.0", "    m|1|bold()|views:Text/bold|1|13.0-16.0|10.15-13.0|13.0-|!",
                       "    m|1|fontWeight(_:)|views:Text/fontWeight|1|13.0|10.15|13.0|6.0",
                       "    m|1|italic()|views:Text/italic|1|14.0|11.0|14.0|7.0",
                       "    m|1|oldWeight(_:)|views:Text/oldWeight|1|13.0-|10.15-|13.0-|!"});
        writeCardWithCode(docs, "views/Text/bold", "bold()\\par [COLLAPSE LIMIT]\\par " + c.card);
        const Findings result =
            findingsOf([&](const ScanContext &context) { return ContentChecks::scanDeprecatedTopics(docs.topics(), context); });
        EXPECT_EQ(result.lines, c.findings) << c.card.toStdString();
        EXPECT_EQ(result.found, !c.findings.isEmpty()) << c.card.toStdString();
    }
}

TEST(ContentChecks, ADeprecatedInitialiserNamesAnotherOfItsType)
{
    // A replacement current on one platform where the topic is deprecated is enough; one only on
    // platforms where it is not deprecated is none.
    for (const auto &[replacement, replaces] : {std::pair{"init(systemName:)", true}, {"init(tvName:)", false}}) {
        FixtureDocs docs;
        docs.writeToc("views",
                      {"v|1|Image|views:Image|1|13.0|10.15|13.0|6.0", "    i|1|init(named:)|views:Image/init-named|1|13.0-|10.15|13.0|6.0",
                       "    i|1|init(systemName:)|views:Image/init-systemName|1|13.0|10.15|13.0|6.0",
                       "    i|1|init(tvName:)|views:Image/init-tvName|1|!|!|13.0|!",
                       "    i|1|init(_:)|views:Image/init-_|1|13.0|10.15|13.0|6.0", "v|1|Text|views:Text|1|13.0|10.15|13.0|6.0",
                       "    m|1|bold()|views:Text/bold|1|13.0|10.15|13.0|6.0", "    m|1|italic()|views:Text/italic|1|14.0|11.0|14.0|7.0"});
        writeCardWithCode(docs, "views/Image/init-named",
                          QString("init(named:)\\par [COLLAPSE LIMIT]\\par Deprecated: use {\\f1 %1}.\\par ").arg(replacement));
        const Findings result =
            findingsOf([&](const ScanContext &context) { return ContentChecks::scanDeprecatedTopics(docs.topics(), context); });
        EXPECT_EQ(result.found, !replaces) << replacement << "\n" << result.lines.join(u'\n').toStdString();
    }
}

TEST(ContentChecks, EveryRegisteredExampleStandsOnAPage)
{
    FixtureDocs docs;
    docs.writeCard("views/Text/italic", "italic()\\par [COLLAPSE LIMIT]\\par [custom:Text1::200]\\par");
    docs.writeCard("../PAGES/intro", "Intro\\par [CUSTOM:Shared1]\\par");
    const QString folder = QDir::cleanPath(docs.docs(QString()));
    const auto scan = [&](const QStringList &registered) {
        return findingsOf(
            [&](const ScanContext &context) { return ContentChecks::scanExamplesOnNoPage(docs.topics(), folder, registered, context); });
    };
    const Findings sound = scan({"Text1", "Shared1"});
    EXPECT_FALSE(sound.found);
    EXPECT_TRUE(sound.lines.isEmpty()) << sound.lines.join(u'\n').toStdString();
    const Findings lost = scan({"Text1", "Lost1", "Shared1", "Text"});
    EXPECT_TRUE(lost.found);
    EXPECT_EQ(lost.lines, (QStringList{"EXAMPLE Lost1 IS ON NO PAGE", "EXAMPLE Text IS ON NO PAGE"}));
}
