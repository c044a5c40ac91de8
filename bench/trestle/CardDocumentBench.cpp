// Opening a card document: read the enciphered TXT.rtx and its picture, decipher, parse
// the RTF into a QTextDocument. A typical card: a few KB of text with one picture.

#include "Trestle/MagicWand.h"
#include "Trestle/RtfReader.h"
#include "Trestle/RtfdDocument.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

QByteArray cardRtf()
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\cocoartf2761\n"
                     "{\\fonttbl\\f0\\fswiss\\fcharset0 Helvetica;\\f1\\fswiss\\fcharset0 Helvetica-Bold;"
                     "\\f2\\fnil\\fcharset0 Menlo-Regular;}\n"
                     "{\\colortbl;\\red255\\green255\\blue255;\\red252\\green95\\blue163;\\red93\\green216\\blue255;"
                     "\\red208\\green191\\blue105;}\n"
                     "{\\*\\expandedcolortbl;;\\csgenericrgb\\c98800\\c37300\\c63900;\\csgenericrgb\\c36500\\c84700\\c100000;"
                     "\\csgenericrgb\\c81500\\c74900\\c41200;}\n"
                     "\\pard\\tx560\\tx1120\\pardirnatural\\partightenfactor0\n"
                     "\\f1\\b\\fs36 \\cf0 Text\\\n\\f0\\b0\\fs26 A view that displays one or more lines of read-only text.\\\n";
    for (int paragraph = 0; paragraph < 8; ++paragraph) {
        rtf += "\\pard\\sa120\\pardirnatural\\partightenfactor0\n"
               "\\f0\\fs26 \\cf0 A text view draws a string in your app\\'92s user interface using a "
               "{\\field{\\*\\fldinst{HYPERLINK \"anchor://Font/body\"}}{\\fldrslt body}} font that\\'92s "
               "appropriate for the current platform. You can choose a different standard font, like "
               "\\i title\\i0  or \\i caption\\i0 , using the font modifier.\\\n";
    }
    rtf += "[BEGIN CODE]\\\n\\pard\\tx560\\pardirnatural\n";
    for (int line = 0; line < 12; ++line)
        rtf += "\\f2\\fs22 \\cf2 Text\\cf0 (\\cf3 \"Hamlet\"\\cf0 )\\\n    .\\cf4 font\\cf0 (.\\cf4 title\\cf0 )\\\n";
    rtf += "[END CODE]\\\n{{\\NeXTGraphic picture.png \\width4800 \\height2400 \\appleattachmentpadding0 "
           "\\appleembedtype0 \\appleaqc\n}\\'ac}}";
    return rtf;
}

QByteArray picturePng()
{
    QImage image(240, 120, QImage::Format_RGB32);
    image.fill(QColor(240, 240, 245));
    QPainter painter(&image);
    painter.setBrush(QColor(30, 120, 220));
    painter.drawEllipse(QRectF(80, 20, 80, 80));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct Card {
    QTemporaryDir dir;
    QString folder;
    QByteArray rtf;
    QByteArray enciphered;

    Card()
    {
        folder = dir.filePath(QStringLiteral("__main.rtfd"));
        QDir().mkpath(folder);
        rtf = cardRtf();
        enciphered = trestle::MagicWand::encryptContent(rtf);
        write(QStringLiteral("TXT.rtx"), enciphered);
        write(QStringLiteral("picture.png"), picturePng());
    }
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(folder + QLatin1Char('/') + name);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
};

Card &card()
{
    static Card instance;
    return instance;
}

void BM_OpenCardDocument(benchmark::State &state)
{
    QTextDocument document;
    for (auto _ : state) {
        const auto status = trestle::RtfdDocument::read(card().folder, document);
        benchmark::DoNotOptimize(status);
    }
    state.counters["rtf_bytes"] = double(card().rtf.size());
    state.counters["characters"] = double(document.characterCount());
}
BENCHMARK(BM_OpenCardDocument)->Unit(benchmark::kMicrosecond);

void BM_Decipher(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(trestle::MagicWand::decrypt(card().enciphered));
}
BENCHMARK(BM_Decipher)->Unit(benchmark::kMicrosecond);

void BM_ParseRtf(benchmark::State &state)
{
    QTextDocument document;
    const trestle::RtfAttachments attachments{{QStringLiteral("picture.png"), picturePng()}};
    for (auto _ : state)
        benchmark::DoNotOptimize(trestle::RtfReader::read(card().rtf, document, attachments));
}
BENCHMARK(BM_ParseRtf)->Unit(benchmark::kMicrosecond);

// What building the card through QTextCursor costs at the least, whoever parses it: the
// card's paragraphs and runs, their formats made beforehand, inserted one after another.
struct Run {
    QString text;
    QTextCharFormat format;
};

struct Paragraph {
    QTextBlockFormat format;
    std::vector<Run> runs;
};

std::vector<Paragraph> cardParagraphs(const trestle::RtfAttachments &attachments)
{
    QTextDocument document;
    trestle::RtfReader::read(card().rtf, document, attachments);
    std::vector<Paragraph> paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Paragraph paragraph{block.blockFormat(), {}};
        for (auto it = block.begin(); !it.atEnd(); ++it)
            paragraph.runs.push_back({it.fragment().text(), it.fragment().charFormat()});
        paragraphs.push_back(std::move(paragraph));
    }
    return paragraphs;
}

// Out of line, so that a profiler can count one card.
[[gnu::noinline]] int insertCard(QTextDocument &document, const std::vector<Paragraph> &paragraphs, const QByteArray &png)
{
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    int runs = 0;
    for (const Paragraph &paragraph : paragraphs) {
        if (&paragraph == &paragraphs.front())
            cursor.setBlockFormat(paragraph.format);
        else
            cursor.insertBlock(paragraph.format);
        for (const Run &run : paragraph.runs) {
            ++runs;
            if (run.format.isImageFormat()) {
                const QTextImageFormat image = run.format.toImageFormat();
                document.addResource(QTextDocument::ImageResource, QUrl(image.name()), png);
                cursor.insertImage(image);
            } else {
                cursor.insertText(run.text, run.format);
            }
        }
    }
    cursor.endEditBlock();
    return runs;
}

void BM_InsertCardRuns(benchmark::State &state)
{
    const QByteArray png = picturePng();
    const std::vector<Paragraph> paragraphs = cardParagraphs({{QStringLiteral("picture.png"), png}});
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    int runs = 0;
    for (auto _ : state)
        runs = insertCard(document, paragraphs, png);
    state.counters["paragraphs"] = double(paragraphs.size());
    state.counters["runs"] = runs;
}
BENCHMARK(BM_InsertCardRuns)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
