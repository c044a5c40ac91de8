#include "Trestle/MagicWand.h"
#include "Trestle/RtfFormat.h"
#include "Trestle/RtfReader.h"
#include "Trestle/RtfWriter.h"
#include "Trestle/RtfdDocument.h"
#include "Trestle/Units.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace trestle;

namespace {

const QString fixtures = QStringLiteral(TRESTLE_FIXTURES "/rtf");

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct TextRun {
    QString text;
    QTextCharFormat format;
};

QList<TextRun> runsOf(const QTextDocument &document, int blockNumber)
{
    QList<TextRun> runs;
    const QTextBlock block = document.findBlockByNumber(blockNumber);
    for (auto it = block.begin(); !it.atEnd(); ++it)
        runs.append({it.fragment().text(), it.fragment().charFormat()});
    return runs;
}

TextRun runWith(const QTextDocument &document, const QString &text)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return {it.fragment().text(), it.fragment().charFormat()};
    ADD_FAILURE() << "no run with " << text.toStdString();
    return {};
}

QString colorText(const QBrush &brush)
{
    return brush.style() == Qt::NoBrush ? QStringLiteral("none") : brush.color().name(QColor::HexArgb);
}

// What a reader sees of a document: blocks with their formatting, runs with theirs,
// pictures with their size and pixels.
QString describe(const QTextDocument &document)
{
    QString out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat b = block.blockFormat();
        out += QStringLiteral("block align=%1 li=%2 ri=%3 fi=%4 sb=%5 sa=%6 lh=%7/%8 tabs=%9\n")
                   .arg(int(b.alignment() & Qt::AlignHorizontal_Mask))
                   .arg(qRound(b.leftMargin()))
                   .arg(qRound(b.rightMargin()))
                   .arg(qRound(b.textIndent()))
                   .arg(qRound(b.topMargin()))
                   .arg(qRound(b.bottomMargin()))
                   .arg(qRound(b.lineHeight()))
                   .arg(b.lineHeightType())
                   .arg(b.tabPositions().size());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            out += QStringLiteral("  [%1] family=%2 pt=%3 b=%4 i=%5 u=%6 s=%7 fg=%8 bg=%9 href=%10")
                       .arg(it.fragment().text(), f.fontFamilies().toStringList().value(0))
                       .arg(f.fontPointSize())
                       .arg(f.fontWeight() >= QFont::DemiBold)
                       .arg(f.fontItalic())
                       .arg(f.fontUnderline())
                       .arg(f.fontStrikeOut())
                       .arg(colorText(f.foreground()), colorText(f.background()), f.anchorHref());
            if (f.isImageFormat()) {
                const QTextImageFormat image = f.toImageFormat();
                QImage pixels;
                const QVariant data = document.resource(QTextDocument::ImageResource, QUrl(image.name()));
                pixels.loadFromData(data.toByteArray());
                out += QStringLiteral(" image=%1x%2 pixels=%3x%4 first=%5")
                           .arg(qRound(image.width()))
                           .arg(qRound(image.height()))
                           .arg(pixels.width())
                           .arg(pixels.height())
                           .arg(pixels.isNull() ? QString() : QColor(pixels.pixel(0, 0)).name());
            }
            out += QLatin1Char('\n');
        }
    }
    return out;
}

qreal px(qreal points) { return points * pixelsPerPoint(); }

} // namespace

TEST(RtfReader, ReadsTextEditDocuments)
{
    QTextDocument document;
    ASSERT_EQ(RtfdDocument::read(fixtures + QStringLiteral("/textedit.rtfd"), document), RtfdDocument::Status::Read);

    const QStringList blocks = document.toRawText().split(QChar::ParagraphSeparator);
    ASSERT_EQ(blocks.size(), 6) << document.toPlainText().toStdString();
    EXPECT_EQ(blocks[0], QStringLiteral("Title"));
    EXPECT_EQ(blocks[1], QString::fromUtf8("Red text and italic, underlined, struck, caf\xC3\xA9 \xE2\x80\x94 done"));
    EXPECT_EQ(blocks[2], QStringLiteral("half red background"));
    EXPECT_EQ(blocks[3], QStringLiteral("a link"));
    EXPECT_EQ(blocks[4], QStringLiteral("let x = 1\t// code") + QChar(QChar::LineSeparator) + QStringLiteral("next line"));
    EXPECT_EQ(blocks[5], QString(QChar::ObjectReplacementCharacter));

    EXPECT_EQ(document.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextBlockFormat indented = document.findBlockByNumber(1).blockFormat();
    EXPECT_DOUBLE_EQ(indented.leftMargin(), px(36));
    EXPECT_DOUBLE_EQ(indented.bottomMargin(), px(6));
    EXPECT_EQ(document.findBlockByNumber(0).blockFormat().tabPositions().size(), 2);

    const TextRun title = runsOf(document, 0).value(0);
    EXPECT_EQ(title.format.fontFamilies().toStringList(), QStringList{QStringLiteral("Liberation Sans")});
    EXPECT_EQ(title.format.fontPointSize(), 18);
    EXPECT_EQ(title.format.fontWeight(), QFont::Bold);

    EXPECT_EQ(runWith(document, QStringLiteral("Red text")).format.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(runWith(document, QStringLiteral(" and ")).format.foreground().style(), Qt::NoBrush);
    EXPECT_TRUE(runWith(document, QStringLiteral("italic")).format.fontItalic());
    EXPECT_TRUE(runWith(document, QStringLiteral("underlined")).format.fontUnderline());
    EXPECT_TRUE(runWith(document, QStringLiteral("struck")).format.fontStrikeOut());
    EXPECT_EQ(runWith(document, QStringLiteral("half red")).format.background().color().rgba(), qRgba(255, 0, 0, 128));

    const TextRun link = runWith(document, QStringLiteral("a link"));
    EXPECT_EQ(link.format.anchorHref(), QStringLiteral("https://developer.example.com/swiftui"));
    EXPECT_EQ(link.format.foreground().color(), QColor(0, 0, 255));
    EXPECT_FALSE(runWith(document, QStringLiteral("let x")).format.isAnchor());
    EXPECT_EQ(runWith(document, QStringLiteral("let x")).format.fontFamilies().toStringList(),
              QStringList{QStringLiteral("DejaVu Sans Mono")});

    const QTextImageFormat picture = runsOf(document, 5).value(0).format.toImageFormat();
    ASSERT_TRUE(picture.isValid());
    EXPECT_DOUBLE_EQ(picture.width(), px(12));
    EXPECT_DOUBLE_EQ(picture.height(), px(9));
}

TEST(RtfReader, AttachmentsAreDrawn)
{
    auto document = RtfdDocument::read(fixtures + QStringLiteral("/textedit.rtfd"));
    ASSERT_TRUE(document);
    document->setTextWidth(400);
    QImage canvas(document->size().toSize(), QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    document->drawContents(&painter);
    painter.end();
    int red = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) == qRgb(255, 0, 0))
                ++red;
    EXPECT_GT(red, 100);
}

TEST(RtfReader, ReadsLibreOfficeDocuments)
{
    QTextDocument document;
    ASSERT_TRUE(RtfReader::read(readBytes(fixtures + QStringLiteral("/libreoffice.rtf")), document));
    const QStringList blocks = document.toRawText().split(QChar::ParagraphSeparator);
    ASSERT_EQ(blocks.size(), 5) << document.toPlainText().toStdString();
    EXPECT_EQ(blocks[0], QStringLiteral("Right aligned bold"));
    EXPECT_EQ(blocks[1],
              QString::fromUtf8("\xE2\x80\xA2\tQuote \xE2\x80\x9Csmart\xE2\x80\x9D red and marked gone caf\xC3\xA9 \xF0\x9F\x98\x80"));
    EXPECT_EQ(blocks[2], QStringLiteral("link text, a picture: ") + QChar(QChar::ObjectReplacementCharacter));
    EXPECT_EQ(blocks[3], QStringLiteral("code\there") + QChar(QChar::LineSeparator) + QStringLiteral("second"));
    EXPECT_EQ(blocks[4], QString());

    const QTextBlockFormat first = document.findBlockByNumber(0).blockFormat();
    EXPECT_EQ(first.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_DOUBLE_EQ(first.topMargin(), px(12));
    const QTextBlockFormat quote = document.findBlockByNumber(1).blockFormat();
    EXPECT_DOUBLE_EQ(quote.leftMargin(), px(36));
    EXPECT_DOUBLE_EQ(quote.textIndent(), px(-18));
    const QTextBlockFormat justified = document.findBlockByNumber(2).blockFormat();
    EXPECT_EQ(justified.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    EXPECT_EQ(justified.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    EXPECT_DOUBLE_EQ(justified.lineHeight(), 150);

    const TextRun bold = runWith(document, QStringLiteral("Right"));
    EXPECT_EQ(bold.format.fontWeight(), QFont::Bold);
    EXPECT_EQ(bold.format.fontPointSize(), 14);
    EXPECT_EQ(bold.format.fontFamilies().toStringList(), QStringList{QStringLiteral("Liberation Sans")});
    EXPECT_EQ(runWith(document, QStringLiteral("Quote")).format.fontFamilies().toStringList(),
              QStringList{QStringLiteral("Liberation Serif")});
    EXPECT_EQ(runWith(document, QStringLiteral("red")).format.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(runWith(document, QStringLiteral("marked")).format.background().color(), QColor(255, 255, 0));
    EXPECT_TRUE(runWith(document, QStringLiteral("gone")).format.fontStrikeOut());
    const TextRun link = runWith(document, QStringLiteral("link text"));
    EXPECT_EQ(link.format.anchorHref(), QStringLiteral("https://example.org/a"));
    EXPECT_TRUE(link.format.fontUnderline());
    EXPECT_EQ(runWith(document, QStringLiteral("code")).format.fontPointSize(), 10);
    EXPECT_EQ(runWith(document, QStringLiteral("code")).format.fontFamilies().toStringList(),
              QStringList{QStringLiteral("Liberation Mono")});

    EXPECT_TRUE(describe(document).contains(QStringLiteral("image=%1x%1 pixels=4x4 first=#0000ff").arg(qRound(px(30)))))
        << describe(document).toStdString();
}

// An address is read whole, however long: a cut one would open another page.
TEST(RtfReader, ReadsALongLinkWhole)
{
    const QByteArray address = "https://example.org/" + QByteArray(100 * 1024, 'a');
    QTextDocument document;
    ASSERT_TRUE(RtfReader::read("{\\rtf1 {\\field{\\*\\fldinst{HYPERLINK \"" + address + "\"}}{\\fldrslt here}}}", document));
    EXPECT_EQ(runWith(document, QStringLiteral("here")).format.anchorHref(), QString::fromLatin1(address));
}

TEST(RtfReader, ParagraphFormatsApplyToTheirParagraphs)
{
    // Each case gives the left indent, alignment and space after (points) of every
    // paragraph. The last paragraph of a document has no \par of its own: it takes the
    // properties in force when the document's group closes.
    struct Case {
        const char *name;
        QByteArray rtf;
        const char *expected; // "li/align/sa" of each paragraph
    };
    const QList<Case> cases{
        {"last paragraph keeps its indent", "{\\rtf1\\ansi \\li720 first\\par \\li720 second}", "36/1/0 36/1/0"},
        {"last paragraph's own formatting", "{\\rtf1 \\pard\\qc one\\par\\pard\\qr\\li360\\sa120 two}", "0/4/0 18/2/6"},
        {"runs in groups, as the writer puts them", "{\\rtf1 \\pard\\li320 {\\f0 a}\\par\n\\pard\\li320\\sa60 {\\f0 b}{\\i c}}",
         "16/1/0 16/1/3"},
        {"a single paragraph", "{\\rtf1 \\qj\\sa240 only}", "0/8/12"},
        {"an empty last paragraph after \\par", "{\\rtf1 \\li720 a\\par}", "36/1/0 36/1/0"},
        {"pard resets the next paragraph", "{\\rtf1 \\li720 a\\par\\pard b}", "36/1/0 0/1/0"},
        {"unclosed document", "{\\rtf1 a\\par\\qr\\li720 b", "0/1/0 36/2/0"},
        {"text after the closing brace is not read", "{\\rtf1 \\li720 a}\\pard\\qc b\\par c", "36/1/0"},
    };
    for (const Case &c : cases) {
        QTextDocument document;
        ASSERT_TRUE(RtfReader::read(c.rtf, document)) << c.name;
        QStringList actual;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextBlockFormat f = block.blockFormat();
            actual << QStringLiteral("%1/%2/%3")
                          .arg(qRound(f.leftMargin() / pixelsPerPoint()))
                          .arg(int(f.alignment() & Qt::AlignHorizontal_Mask))
                          .arg(qRound(f.bottomMargin() / pixelsPerPoint()));
        }
        EXPECT_EQ(actual.join(u' ').toStdString(), c.expected) << c.name;
    }
}

TEST(RtfWriter, RoundTripsThroughRtfAndRtfd)
{
    QTemporaryDir dir;
    for (const QString &fixture : {QStringLiteral("/textedit.rtfd"), QStringLiteral("/libreoffice.rtf")}) {
        QTextDocument original;
        if (fixture.endsWith(QLatin1String(".rtfd")))
            ASSERT_EQ(RtfdDocument::read(fixtures + fixture, original), RtfdDocument::Status::Read);
        else
            ASSERT_TRUE(RtfReader::read(readBytes(fixtures + fixture), original));
        const QString expected = describe(original);

        QTextDocument embedded;
        ASSERT_TRUE(RtfReader::read(RtfWriter::write(original), embedded));
        EXPECT_EQ(describe(embedded), expected) << fixture.toStdString();

        const QString folder = dir.filePath(fixture.mid(1) + QStringLiteral(".copy.rtfd"));
        ASSERT_TRUE(RtfdDocument::write(original, folder));
        QTextDocument reread;
        ASSERT_EQ(RtfdDocument::read(folder, reread), RtfdDocument::Status::Read);
        EXPECT_EQ(describe(reread), expected) << fixture.toStdString();
    }
}

TEST(RtfWriter, KeepsEveryParagraphsFormat)
{
    // A card as the docs build composes it: a heading, a paragraph and a list whose last
    // bullet ends the document.
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat body;
    body.setFontFamilies({QStringLiteral("Liberation Sans")});
    body.setFontPointSize(13);
    const auto paragraph = [&](const QTextBlockFormat &format, const QString &text, bool first = false) {
        if (first)
            cursor.setBlockFormat(format);
        else
            cursor.insertBlock(format);
        cursor.insertText(text, body);
    };
    QTextBlockFormat heading;
    heading.setTopMargin(8);
    heading.setBottomMargin(4);
    heading.setAlignment(Qt::AlignHCenter);
    QTextBlockFormat text;
    text.setBottomMargin(6);
    text.setAlignment(Qt::AlignJustify);
    QTextBlockFormat bullet;
    bullet.setLeftMargin(16);
    bullet.setTextIndent(-10);
    bullet.setBottomMargin(3);
    paragraph(heading, QStringLiteral("See also"), true);
    paragraph(text, QStringLiteral("Related views:"));
    paragraph(bullet, QStringLiteral("\u2022 Label"));
    paragraph(bullet, QStringLiteral("\u2022 TextField"));
    QTextBlockFormat last = bullet;
    last.setRightMargin(12);
    last.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    paragraph(last, QStringLiteral("\u2022 Font"));

    const QString expected = describe(document);
    QTextDocument reread;
    ASSERT_TRUE(RtfReader::read(RtfWriter::write(document), reread));
    EXPECT_EQ(describe(reread).toStdString(), expected.toStdString());
}

TEST(RtfWriter, WritesDocumentsBuiltInCode)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat code;
    code.setFontFamilies({QStringLiteral("Menlo")});
    code.setFontPointSize(11);
    code.setForeground(QColor(10, 20, 30, 200));
    cursor.insertText(QStringLiteral("{braces} \\ back\\slash \u00e9 \u4e2d \U0001F600"), code);
    cursor.insertBlock();
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("generated")), image);
    QTextImageFormat picture;
    picture.setName(QStringLiteral("generated"));
    picture.setProperty(AttachmentFileNameProperty, QStringLiteral("../../TXT.rtf"));
    cursor.insertImage(picture);

    QTextDocument reread;
    RtfAttachments attachments;
    ASSERT_TRUE(RtfReader::read(RtfWriter::write(document, &attachments), reread, attachments));
    EXPECT_EQ(reread.toPlainText(), document.toPlainText());
    const TextRun text = runWith(reread, QStringLiteral("braces"));
    EXPECT_EQ(text.format.foreground().color(), QColor(10, 20, 30, 200));
    EXPECT_EQ(text.format.fontPointSize(), 11);
    ASSERT_EQ(attachments.size(), 1);
    // A picture's name never leaves the document folder or replaces its text.
    EXPECT_FALSE(attachments.keys().first().contains(QLatin1Char('/')));
    EXPECT_FALSE(attachments.keys().first().startsWith(QLatin1String("TXT.")));
    EXPECT_TRUE(describe(reread).contains(QStringLiteral("pixels=3x2 first=#00ff00"))) << describe(reread).toStdString();
}

TEST(RtfdDocument, ShowsOnlyPicturesOfItsOwnFolder)
{
    QTemporaryDir dir;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(2, 2, QImage::Format_RGB32).save(&buffer, "PNG");
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const QString folder = dir.filePath(QStringLiteral("card.rtfd"));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/folder.png")));
    write(dir.filePath(QStringLiteral("outside.png")), png);
    write(folder + QStringLiteral("/inside.png"), png);
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("outside.png")), folder + QStringLiteral("/link.png")));
    // Opening a named pipe for reading would wait for a writer.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + QStringLiteral("/pipe.png")).constData(), 0600), 0);

    QByteArray rtf = "{\\rtf1 ";
    for (const char *name : {"inside.png", "../outside.png", "link.png", "folder.png", "pipe.png", "TXT.rtf", "missing.png", "inside.png"})
        rtf += QByteArray("{{\\NeXTGraphic ") + name + " \\width200 \\height200\n}\\'ac}";
    write(folder + QStringLiteral("/TXT.rtf"), rtf + '}');

    QTextDocument document;
    ASSERT_EQ(RtfdDocument::read(folder, document), RtfdDocument::Status::Read);
    QStringList pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                for (int i = 0; i < it.fragment().length(); ++i)
                    pictures << it.fragment().charFormat().property(AttachmentFileNameProperty).toString();
    EXPECT_EQ(pictures, QStringList({QStringLiteral("inside.png"), QStringLiteral("inside.png")}));
}

TEST(RtfdDocument, BadDocumentsGiveAnEmptyResult)
{
    QTemporaryDir dir;
    const auto make = [&](const QString &name, const QString &file, const QByteArray &bytes) {
        const QString folder = dir.filePath(name);
        QDir().mkpath(folder);
        QFile out(folder + QLatin1Char('/') + file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return folder;
    };
    const QString garbage = make(QStringLiteral("garbage.rtfd"), QStringLiteral("TXT.rtx"), QByteArray(48, 'x'));
    const QString misaligned = make(QStringLiteral("short.rtfd"), QStringLiteral("TXT.rtx"), QByteArray(20, 'x'));
    const QString plainText = make(QStringLiteral("plain.rtfd"), QStringLiteral("TXT.rtf"), "just words");
    const QString good = make(QStringLiteral("good.rtfd"), QStringLiteral("TXT.rtx"), MagicWand::encryptContent("{\\rtf1 Fine}"));
    make(QStringLiteral("good.rtfd"), QStringLiteral("TXT.rtf"), "{\\rtf1 Plain copy}");
    // One byte changed in the middle of an enciphered text garbles a block of it.
    QByteArray damagedText = MagicWand::encryptContent("{\\rtf1 " + QByteArray(100, 'a') + "}");
    damagedText[40] = char(damagedText[40] ^ 1);
    const QString damaged = make(QStringLiteral("damaged.rtfd"), QStringLiteral("TXT.rtx"), damagedText);
    // Past what a text may be, which would stall the page that shows it: too long, or nested too deep.
    const QByteArray word(RtfdDocument::maximumTextBytes, 'a');
    const QString oneWord = make(QStringLiteral("word.rtfd"), QStringLiteral("TXT.rtf"), "{\\rtf1 " + word + "}");
    const QByteArray deep = QByteArray(RtfdDocument::maximumNesting, '{') + "deep" + QByteArray(RtfdDocument::maximumNesting, '}');
    const QString nested = make(QStringLiteral("nested.rtfd"), QStringLiteral("TXT.rtf"), "{\\rtf1 " + deep + "}");

    const std::pair<QString, QString> refused[] = {
        {garbage, "cannot be deciphered"},
        {misaligned, "cannot be deciphered"},
        {plainText, "is not an RTF document"},
        {damaged, "is damaged: it does not decipher to an RTF text"},
        {oneWord, QStringLiteral("is %1 bytes long, more than the %2 a document's text may have")
                      .arg(RtfdDocument::maximumTextBytes + 8)
                      .arg(RtfdDocument::maximumTextBytes)},
        {nested, QStringLiteral("nests its groups %1 deep, more than the %2 a document's text may")
                     .arg(RtfdDocument::maximumNesting + 1)
                     .arg(RtfdDocument::maximumNesting)},
    };
    for (const auto &[folder, why] : refused) {
        QTextDocument document;
        document.setPlainText(QStringLiteral("old"));
        QString problem;
        EXPECT_EQ(RtfdDocument::read(folder, document, &problem), RtfdDocument::Status::Unreadable) << folder.toStdString();
        EXPECT_EQ(problem, why);
        EXPECT_TRUE(document.isEmpty());
    }
    // Right at the limits a text is read.
    const QString longest =
        make(QStringLiteral("longest.rtfd"), QStringLiteral("TXT.rtf"), "{\\rtf1 " + word.left(RtfdDocument::maximumTextBytes - 8) + "}");
    const QString deepest =
        make(QStringLiteral("deepest.rtfd"), QStringLiteral("TXT.rtf"), "{\\rtf1 " + deep.mid(1, deep.size() - 2) + "}");
    for (const QString &folder : {longest, deepest}) {
        QTextDocument document;
        EXPECT_EQ(RtfdDocument::read(folder, document), RtfdDocument::Status::Read) << folder.toStdString();
    }
    QTextDocument missing;
    EXPECT_EQ(RtfdDocument::read(dir.filePath(QStringLiteral("none.rtfd")), missing), RtfdDocument::Status::Missing);
    EXPECT_FALSE(RtfdDocument::read(dir.filePath(QStringLiteral("none.rtfd"))));

    auto fine = RtfdDocument::read(good);
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->toPlainText(), QStringLiteral("Fine"));
}

TEST(RtfReader, SurvivesBrokenInput)
{
    const QFileInfoList files = QDir(fixtures + QStringLiteral("/broken")).entryInfoList(QDir::Files);
    ASSERT_GE(files.size(), 10);
    for (const QFileInfo &file : files) {
        QTextDocument document;
        RtfReader::read(readBytes(file.filePath()), document);
        EXPECT_LE(document.characterCount(), 200) << file.fileName().toStdString();
    }
    QTextDocument document;
    EXPECT_FALSE(RtfReader::read("plain words", document));
    EXPECT_TRUE(RtfReader::read(readBytes(fixtures + QStringLiteral("/broken/unbalanced-open.rtf")), document));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("bold more"));
    // A character code cut off before its number names no character.
    EXPECT_TRUE(RtfReader::read("{\\rtf1 cut\\u", document));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("cut"));
}

// Sizes come from any int the text holds: they are computed without overflow, and a picture
// too large for any page is left out while the text around it stays.
TEST(RtfReader, LeavesOutPicturesTooLargeToShow)
{
    const QByteArray png = "89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de0000000c49444154789c63f8"
                           "cfc0000003010100c9fe92ef0000000049454e44ae426082"; // one pixel
    const struct {
        const char *why;
        QByteArray controls;
        int pictures;
    } cases[] = {
        {"scale overflows", "\\picw-2147483647\\pich-2147483647\\picscalex-100\\picscaley-100", 0},
        {"huge goal", "\\picwgoal2147483647\\pichgoal20", 0},
        {"huge scale", "\\picwgoal200\\pichgoal200\\picscalex2147483647", 0},
        {"ordinary", "\\picwgoal200\\pichgoal200", 1},
        {"own size", "", 1},
    };
    for (const auto &c : cases) {
        QTextDocument document;
        ASSERT_TRUE(RtfReader::read("{\\rtf1 before {\\pict\\pngblip" + c.controls + " " + png + "} after}", document));
        EXPECT_EQ(document.toPlainText().count(QChar::ObjectReplacementCharacter), c.pictures) << c.why;
        EXPECT_TRUE(document.toPlainText().startsWith("before ")) << c.why;
        EXPECT_TRUE(document.toPlainText().endsWith(" after")) << c.why;
    }
}

// One huge word would make laying out the card quadratic; it gets a break opportunity every
// 10,000 letters, across format runs, and ordinary text is left alone.
TEST(RtfReader, BreaksOverlongWords)
{
    QTextDocument document;
    ASSERT_TRUE(RtfReader::read("{\\rtf1 short words " + QByteArray(25000, 'a') + "{\\b " + QByteArray(25000, 'b') + "} end\\par " +
                                    QByteArray(9999, 'c') + "}",
                                document));
    const QString text = document.toPlainText();
    EXPECT_EQ(text.count(QChar(0x200B)), 5);
    EXPECT_TRUE(text.startsWith(QStringLiteral("short words aaa")));
    EXPECT_EQ(text.indexOf(QChar(0x200B)), 12 + 10000);
    EXPECT_TRUE(text.endsWith(QString(9999, u'c')));
}

TEST(RtfReader, SurvivesTruncationsAndMutations)
{
    const QByteArray source = readBytes(fixtures + QStringLiteral("/libreoffice.rtf"));
    QTextDocument document;
    ASSERT_TRUE(RtfReader::read(source, document));
    const QString whole = document.toPlainText();
    // A cut document reads as far as it goes: its text, but for the paragraphs it leaves open and
    // its last character (a character code cut short names another), is where the whole text begins.
    for (qsizetype length = 0; length < source.size(); length += 7) {
        RtfReader::read(source.left(length), document);
        QString text = document.toPlainText();
        while (text.endsWith(u'\n'))
            text.chop(1);
        text.chop(1);
        EXPECT_TRUE(whole.startsWith(text)) << "cut at " << length << ": " << text.toStdString();
    }

    QRandomGenerator random(2024);
    const char alphabet[] = "{}\\'*0123456789-abfinpu; ";
    for (int round = 0; round < 300; ++round) {
        QByteArray mutated = source;
        for (int edit = 0; edit < 8; ++edit)
            mutated[random.bounded(int(mutated.size()))] = alphabet[random.bounded(int(sizeof alphabet - 1))];
        // A text that is refused leaves the document empty; one that is read holds no more
        // characters than it has bytes.
        if (RtfReader::read(mutated, document))
            EXPECT_LE(document.characterCount(), mutated.size()) << "round " << round;
        else
            EXPECT_TRUE(document.isEmpty()) << "round " << round;
    }
}
