#include "CanvasTestSupport.h"

#include "MAIN/canvas/CardDocument.h"

#include "Trestle/MagicWand.h"

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace quillmark {

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray rtf(const char *text) { return QByteArray("{\\rtf1\\ansi{\\fonttbl\\f0 Helvetica;}\\f0\\fs20 ") + text + "}"; }

class CardDocumentTest : public CanvasTest {
protected:
    // A resource root of its own, for documents made by the test.
    void useTemporaryRoot() { trestle::setResourceRoot(root.path()); }
    QString topicsFolder() const { return root.filePath(QStringLiteral("DOCS/TOPICS/views")); }

    QTemporaryDir root;
};

TEST_F(CardDocumentTest, MissingAndUnreadableDocumentsByCardKind)
{
    const TopicPtr stack = makeTopic(QStringLiteral("Stack"), QStringLiteral("Stack"));
    const TopicPtr init = makeTopic(QStringLiteral("init"), QStringLiteral("Stack"), QStringLiteral("init-1#x"));
    const TopicPtr padding = makeTopic(QStringLiteral("padding"), QStringLiteral("Stack"), QStringLiteral("padding"));
    const TopicPtr broken = makeTopic(QStringLiteral("Broken"), QStringLiteral("Broken"));

    // An entry reads the folder named by its anchor up to the "#".
    const std::unique_ptr<QTextDocument> entry = loadCardDocument(*init, CardType::entry, true);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->toPlainText(), QStringLiteral("Creates a stack.\n"));

    EXPECT_EQ(loadCardDocument(*stack, CardType::tail, true), nullptr);
    EXPECT_EQ(loadCardDocument(*stack, CardType::head, false)->isEmpty(), false);
    const std::unique_ptr<QTextDocument> emptyEntry = loadCardDocument(*padding, CardType::entry, true);
    ASSERT_NE(emptyEntry, nullptr);
    EXPECT_TRUE(emptyEntry->isEmpty());
    EXPECT_EQ(loadCardDocument(*padding, CardType::entry, false), nullptr);

    const std::unique_ptr<QTextDocument> corrupt = loadCardDocument(*broken, CardType::main, true);
    ASSERT_NE(corrupt, nullptr);
    EXPECT_TRUE(corrupt->isEmpty());
    EXPECT_EQ(loadCardDocument(*broken, CardType::main, false), nullptr);
}

TEST_F(CardDocumentTest, PrefersTheEncipheredText)
{
    useTemporaryRoot();
    writeFile(topicsFolder() + QStringLiteral("/Stack/__main.rtfd/TXT.rtf"), rtf("plain"));
    writeFile(topicsFolder() + QStringLiteral("/Stack/__main.rtfd/TXT.rtx"), trestle::MagicWand::encryptContent(rtf("enciphered")));
    const TopicPtr stack = makeTopic(QStringLiteral("Stack"), QStringLiteral("Stack"));

    const std::optional<DocumentPath> path = documentPath(*stack, CardType::main, QStringLiteral("DOCS/TOPICS/views"));
    ASSERT_TRUE(path.has_value());
    EXPECT_TRUE(path->enciphered);
    EXPECT_TRUE(path->path.endsWith(QStringLiteral("TXT.rtx")));
    EXPECT_EQ(loadCardDocument(*stack, CardType::main, false)->toPlainText(), QStringLiteral("enciphered"));

    // A base on disk is looked up there.
    const std::optional<DocumentPath> onDisk = documentPath(*stack, CardType::main, topicsFolder());
    ASSERT_TRUE(onDisk.has_value());
    EXPECT_TRUE(onDisk->enciphered);
}

TEST_F(CardDocumentTest, DocumentPathsNeverLeaveTheirFolder)
{
    useTemporaryRoot();
    // Documents that exist inside the resources, but outside DOCS/TOPICS/<location>.
    writeFile(root.filePath(QStringLiteral("DOCS/secret/__main.rtfd/TXT.rtf")), rtf("secret"));
    writeFile(root.filePath(QStringLiteral("DOCS/TOPICS/other/Stack/__main.rtfd/TXT.rtf")), rtf("other"));
    writeFile(root.filePath(QStringLiteral("DOCS/TOPICS/views/Stack/entry.rtfd/TXT.rtf")), rtf("fine"));

    struct Case {
        const char *location;
        const char *code;
        std::optional<QString> anchor;
        CardType type;
    };
    const Case refused[] = {
        {"views", "../../secret", std::nullopt, CardType::main},
        {"views", "../other/Stack", std::nullopt, CardType::main},
        {"../TOPICS/other", "Stack", std::nullopt, CardType::main},
        {"views", "Stack", QStringLiteral("../../../secret/__main"), CardType::entry},
        {"views", "/etc", std::nullopt, CardType::main},
    };
    for (const Case &c : refused) {
        const TopicPtr topic =
            makeTopic(QStringLiteral("x"), QString::fromUtf8(c.code), c.anchor, {}, TopicType::view, QString::fromUtf8(c.location));
        EXPECT_EQ(loadCardDocument(*topic, c.type, false), nullptr) << c.location << " " << c.code;
        EXPECT_FALSE(documentPath(*topic, c.type, QStringLiteral("DOCS/TOPICS/views")).has_value()) << c.code;
    }

    const TopicPtr fine = makeTopic(QStringLiteral("x"), QStringLiteral("Stack"), QStringLiteral("entry"));
    ASSERT_NE(loadCardDocument(*fine, CardType::entry, false), nullptr);
}

// A member's title too long for its line breaks after a colon, never inside a label; prose after the title keeps its
// colons as they are.
TEST_F(CardDocumentTest, ALongTitleBreaksAfterAColonNotInsideALabel)
{
    useTemporaryRoot();
    const QString title = QStringLiteral("Map(coordinateRegion:interactionModes:showsUserLocation:userTrackingMode:"
                                         "annotationItems:annotationContent:)");
    writeFile(topicsFolder() + QStringLiteral("/Map/map-init.rtfd/TXT.rtf"),
              rtf(qPrintable(title + QStringLiteral("\\\nNote:this stays.\\\n"))));
    const TopicPtr entry = makeTopic(QStringLiteral("init"), QStringLiteral("Map"), QStringLiteral("map-init"));
    const std::unique_ptr<QTextDocument> document = loadCardDocument(*entry, CardType::entry, false);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->toPlainText().remove(lineBreakMark), title + QStringLiteral("\nNote:this stays.\n"));
    EXPECT_EQ(document->findBlockByNumber(1).text(), QStringLiteral("Note:this stays."));

    // A card that opens with a tag keeps it whole.
    writeFile(topicsFolder() + QStringLiteral("/Map/map-tag.rtfd/TXT.rtf"), rtf("[CUSTOM:Map-init:300:60]\\\n"));
    const TopicPtr tagged = makeTopic(QStringLiteral("tag"), QStringLiteral("Map"), QStringLiteral("map-tag"));
    EXPECT_EQ(loadCardDocument(*tagged, CardType::entry, false)->toPlainText(), QStringLiteral("[CUSTOM:Map-init:300:60]\n"));

    for (const qreal width : {200.0, 330.0, 450.0}) {
        document->setTextWidth(width);
        document->size(); // laid out
        const QTextBlock block = document->firstBlock();
        const QTextLayout *lines = block.layout();
        ASSERT_GT(lines->lineCount(), 1) << width;
        for (int i = 0; i + 1 < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const QString shown = block.text().mid(line.textStart(), line.textLength()).remove(lineBreakMark);
            EXPECT_TRUE(shown.endsWith(u':')) << width << " " << shown.toStdString();
        }
    }
}

TEST(ScaleFonts, ScalesSizesByTheRatioAndGivesFontlessRunsTheSystemFont)
{
    QTextCharFormat tenPoints;
    tenPoints.setFontPointSize(10);
    const QTextCharFormat none;
    struct Case {
        double textZoomLevel;
        double sized;
        double fontless;
    };
    for (const Case &c : {Case{1.0, 12, 14.4}, Case{2.0, 22, 26.4}, Case{0.5, 7, 8.4}}) {
        const double factor = c.textZoomLevel + 0.2;
        EXPECT_DOUBLE_EQ(scaleFonts(tenPoints, 1.0, factor).fontPointSize(), c.sized);
        EXPECT_DOUBLE_EQ(scaleFonts(none, 1.0, factor).fontPointSize(), c.fontless);
    }
    // Scaling again goes from the factor in use to the new one.
    EXPECT_DOUBLE_EQ(scaleFonts(scaleFonts(tenPoints, 1.0, 1.2), 1.2, 2.2).fontPointSize(), 22);
}

} // namespace

} // namespace quillmark
