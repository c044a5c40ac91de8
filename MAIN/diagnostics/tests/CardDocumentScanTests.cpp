#include "MAIN/diagnostics/CardDocumentScans.h"

#include "DiagnosticsTestSupport.h"

#include <functional>

namespace quillmark {

namespace {

using Scan = std::function<bool(const TopicList &, const ScanContext &)>;

struct ScanKind {
    const char *name;
    Scan run;
    QString start;
    QString clean;
    QString oops;
};

const ScanKind missingExamples{"missing examples", &CardDocumentScans::scanMissingExamples, "Started looking for missing example views...",
                               "Congratulations, no missing examples found!", "Oops! Finished looking, and found missing example views!"};
const ScanKind missingLinks{"missing links", &CardDocumentScans::scanMissingLinks, "Started looking for missing links...",
                            "Congratulations, no missing links found!", "Oops! Finished looking, and found missing links!"};
const ScanKind missingFiles{"missing files", &CardDocumentScans::scanMissingFiles, "Started looking for missing files...",
                            "Congratulations, no missing files found!", "Oops! Finished looking, and found missing files!"};
const ScanKind collapseMarkers{"collapse markers", &CardDocumentScans::scanCollapseMarkers,
                               "Started looking for missing collapse markings...", "Congratulations, no missing collapse markers found!",
                               "Oops! Finished looking, and found missing collapse markers!"};
const ScanKind headDividers{
    "head dividers",
    [](const TopicList &topics, const ScanContext &context) { return CardDocumentScans::scanDividers(topics, false, context); },
    "Started looking for cards with dividers...", "Congratulations, no dividers found!",
    "Oops! Finished looking, and found cards with dividers!"};
const ScanKind allDividers{
    "all dividers",
    [](const TopicList &topics, const ScanContext &context) { return CardDocumentScans::scanDividers(topics, true, context); },
    headDividers.start, headDividers.clean, headDividers.oops};

// The examples the fixture's cards name.
ExampleLookup fixtureExamples() { return knownExamples({QStringLiteral("Text-bold")}); }

QStringList run(const ScanKind &scan, FixtureDocs &docs, bool *found = nullptr)
{
    CapturedConsole output;
    const bool result = scan.run(docs.topics(), ScanContext(output.console(), fixtureExamples()));
    if (found)
        *found = result;
    return output.lines();
}

} // namespace

TEST(CardDocumentScans, SoundDocumentationPassesEveryScan)
{
    FixtureDocs docs;
    for (const ScanKind *scan : {&missingExamples, &missingLinks, &missingFiles, &collapseMarkers, &headDividers, &allDividers}) {
        bool found = true;
        EXPECT_EQ(run(*scan, docs, &found), QStringList({scan->start, scan->clean})) << scan->name;
        EXPECT_FALSE(found) << scan->name;
    }
}

TEST(CardDocumentScans, EachScanReportsTheFaultPlantedForIt)
{
    struct Case {
        const char *fault;
        const ScanKind *scan;
        std::function<void(FixtureDocs &)> plant;
        QStringList findings;
    };
    const Case cases[] = {
        {"unknown example in an entry",
         &missingExamples,
         [](FixtureDocs &docs) {
             docs.writeCard("views/Text/italic", "italic()\\par [COLLAPSE LIMIT]\\par [CUSTOM:NoSuchExample::300]\\par");
         },
         {"NoSuchExample MISSING FROM views/Text/italic"}},
        {"link to a topic the table does not hold",
         &missingLinks,
         [](FixtureDocs &docs) { docs.writeCard("views/Text/__head", "Text\\par " + hyperlink("anchor://Text/gone", "gone") + "\\par"); },
         {"views/Text.head LINKS TO MISSING anchor://Text/gone"}},
        {"links with another scheme or none",
         &missingLinks,
         [](FixtureDocs &docs) {
             docs.writeCard("views/Image/init-_",
                            "init(_:)\\par [BEGIN DEF]\\par x\\par [END DEF]\\par " + hyperlink("file:///etc/passwd", "a file") + " " +
                                hyperlink("Text/bold", "no scheme") + " " + hyperlink("https:///etc/passwd", "no host") + "\\par");
         },
         {"file:///etc/passwd IN views/Image/init-_ IS BAD", "Text/bold IN views/Image/init-_ IS BAD",
          "https:///etc/passwd IN views/Image/init-_ IS BAD"}},
        {"broken link on a page without entries",
         &missingLinks,
         [](FixtureDocs &docs) {
             docs.writeCard("env-values/colorScheme/__head", "colorScheme\\par " + hyperlink("anchor://Text/gone", "gone") + "\\par");
         },
         {"env-values/colorScheme.head LINKS TO MISSING anchor://Text/gone"}},
        {"entry without document",
         &missingFiles,
         [](FixtureDocs &docs) { docs.removeCard("views/Text/italic"); },
         {"File not found for: views/Text/italic"}},
        {"page of pages without documents",
         &missingFiles,
         [](FixtureDocs &docs) { docs.removeCard("protocols/View/__head"); },
         {"File not found for head, main or tail: protocols/View"}},
        {"page without entries and without documents",
         &missingFiles,
         [](FixtureDocs &docs) { docs.removeCard("env-values/colorScheme/__head"); },
         {"File not found for head, main or tail: env-values/colorScheme"}},
        {"entry without collapse marker",
         &collapseMarkers,
         [](FixtureDocs &docs) { docs.writeCard("views/Text/italic", "italic()\\par Slanted letters.\\par"); },
         {"views/Text/italic HAS NO COLLAPSE MARKER"}},
        {"divider in a head card, not in an entry",
         &headDividers,
         [](FixtureDocs &docs) {
             docs.writeCard("views/Text/__head", "Text\\par [DIVIDER]\\par More.\\par");
             docs.writeCard("views/Text/bold", "bold()\\par [BEGIN DEF]\\par x\\par [END DEF]\\par [DIVIDER]\\par");
         },
         {"head -> views/Text HAS DIVIDER"}},
        {"divider in a head card and in an entry",
         &allDividers,
         [](FixtureDocs &docs) {
             docs.writeCard("views/Text/__head", "Text\\par [DIVIDER]\\par More.\\par");
             docs.writeCard("views/Text/bold", "bold()\\par [BEGIN DEF]\\par x\\par [END DEF]\\par [DIVIDER]\\par");
         },
         {"head -> views/Text HAS DIVIDER", "entry -> views/Text/bold HAS DIVIDER"}},
    };
    for (const Case &c : cases) {
        FixtureDocs docs;
        c.plant(docs);
        bool found = false;
        EXPECT_EQ(run(*c.scan, docs, &found), QStringList({c.scan->start}) + c.findings + QStringList({c.scan->oops})) << c.fault;
        EXPECT_TRUE(found) << c.fault;
    }
}

TEST(CardDocumentScans, PercentEncodedCodesAreLookedUpAsText)
{
    FixtureDocs docs;
    docs.writeCard("views/Text/__head", "Text\\par " + hyperlink("anchor://Image/init%2D_", "encoded") + " " +
                                            hyperlink("anchor://Text/b%C3%B6ld", "encoded, missing") + "\\par");
    EXPECT_EQ(run(missingLinks, docs),
              QStringList({missingLinks.start, "views/Text.head LINKS TO MISSING anchor://Text/b%C3%B6ld", missingLinks.oops}));
}

TEST(CardDocumentScans, AllLinksListsTheAnchorLinksOfTheCardsTheLinkScanReads)
{
    FixtureDocs docs;
    CapturedConsole output;
    CardDocumentScans::scanAllLinks(docs.topics(), ScanContext(output.console(), fixtureExamples()));
    EXPECT_EQ(output.lines(), QStringList({
                                  "Started looking for missing links...",
                                  "views/Image.head -> anchor://Text",
                                  "views/Image/init-_ -> anchor://Image",
                                  "views/Text.head -> anchor://Text/bold",
                                  "env-values/colorScheme.head -> anchor://Text/italic",
                                  "Finished listing links!",
                              }));
}

TEST(CardDocumentScans, MarkersOfAPageHeadAreReportedForEveryTopicReadingIt)
{
    // Every topic reads the head, main and tail cards of its code, entries too.
    FixtureDocs docs;
    docs.writeCard("views/Image/__head", "Image\\par [CUSTOM:Gone::200]\\par");
    EXPECT_EQ(run(missingExamples, docs), QStringList({missingExamples.start, "Gone MISSING FROM views/Image.head",
                                                       "Gone MISSING FROM views/Image/init-_.head", missingExamples.oops}));
}

// A page's head is read once however many entries read it too: its console line about a damaged text comes once.
TEST(CardDocumentScans, APageCardIsReadOnceForAllItsEntries)
{
    FixtureDocs docs;
    QFile text(docs.docs("TOPICS/views/Text/__head.rtfd/TXT.rtf"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
    text.write("no RTF text");
    text.close();
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
        if (message.contains("__head.rtfd"))
            warnings.append(message);
    });
    run(missingExamples, docs);
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings.size(), 1) << warnings.join(u'\n').toStdString();
}

TEST(CardDocumentScans, LinkSchemes)
{
    const std::pair<const char *, const char *> cases[] = {
        {"anchor://Text", "anchor"},
        {"https://example.org", "https"},
        {"HTTPS://example.org", "HTTPS"},
        {"Text/bold", ""},
        {"://x", ""},
        {"a b:c", ""},
        {"mailto:x@example.org", "mailto"},
    };
    for (const auto &[link, scheme] : cases)
        EXPECT_EQ(CardDocumentScans::linkScheme(QString::fromUtf8(link)), QString::fromUtf8(scheme)) << link;
}

} // namespace quillmark
