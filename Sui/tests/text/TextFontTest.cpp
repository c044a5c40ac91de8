// The faces a text is drawn with: widths, designs and monospaced characters.
#include "Sui/tests/SuiTestSupport.h"

#include "Sui/environment/PlatformServices.h"
#include "Sui/text/StyledTextLayout.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace sui;
using suitest::Harness;

namespace {

const StyledTextLayout &fontLayoutOf(Harness &h) { return *placedTextLayout(*h.find("Text")); }

double widthOf(const View &view)
{
    Harness h(view, Size(2000, 300));
    return fontLayoutOf(h).size.width();
}

QFont fontOf(const View &view)
{
    Harness h(view, Size(2000, 300));
    return drawnFormats(*fontLayoutOf(h).layers.front().second).front().format.font();
}

// A resolver mapping the Mac's faces to stand-ins, as an application does; "Chalkduster" to `chalk`.
FontFamilies standInFaces(const QString &chalk = QStringLiteral("DejaVu Sans"))
{
    return std::make_shared<const FontFamilyResolver>([chalk](const QString &family) {
        if (family == "Menlo")
            return ResolvedFace(QStringLiteral("DejaVu Sans Mono"));
        if (family == "Times")
            return ResolvedFace(QStringLiteral("DejaVu Serif"));
        if (family == "Chalkduster")
            return ResolvedFace(chalk);
        return ResolvedFace(family);
    });
}

// The view under a host whose platform services resolve font families with `families`.
View withFamilies(const View &view, const FontFamilies &families)
{
    auto services = std::make_shared<PlatformServices>();
    services->fontFamily = families;
    return view.environment(env::platformServices, std::shared_ptr<const PlatformServices>(services));
}

} // namespace

// Each font is made into a QFont once for each resolver: asked again through the same resolver it is the same
// QFont, through another (or the desktop's own) it is that resolver's face.
TEST(TextFonts, FontsAreMadeForTheResolverAskedThrough)
{
    const Font serif = Font::system(13, Font::Weight::regular, Font::Design::serif);
    const FontFamilies faces = standInFaces();
    const QString desktops = serif.toQFont(desktopFontFamilies).families().front();
    ASSERT_NE(desktops, "DejaVu Serif");
    EXPECT_EQ(serif.toQFont(faces).families().front(), "DejaVu Serif");
    EXPECT_EQ(serif.toQFont(desktopFontFamilies).families().front(), desktops);
    EXPECT_EQ(serif.toQFont(faces), serif.toQFont(faces));
    // Another resolver answering alike makes its own QFonts; one that answers otherwise gets its own face.
    EXPECT_EQ(serif.toQFont(standInFaces()).families().front(), "DejaVu Serif");
    const Font chalk = Font::custom(QStringLiteral("Chalkduster"), 20);
    EXPECT_EQ(chalk.toQFont(faces).families().front(), "DejaVu Sans");
    EXPECT_EQ(chalk.toQFont(standInFaces(QStringLiteral("DejaVu Serif"))).families().front(), "DejaVu Serif");
    EXPECT_EQ(chalk.toQFont(faces).families().front(), "DejaVu Sans");
}

// Two hosts side by side, each resolving font families its own way, lay out the same text each in its own face,
// though the texts, their fonts and their layouts are shared between hosts.
TEST(TextFonts, HostsSideBySideDrawTheirOwnFaces)
{
    const View text = Text("Chalk on the board").font(Font::custom(QStringLiteral("Chalkduster"), 20));
    Harness sans(withFamilies(text, standInFaces(QStringLiteral("DejaVu Sans"))), Size(2000, 300));
    Harness serif(withFamilies(text, standInFaces(QStringLiteral("DejaVu Serif"))), Size(2000, 300));
    const auto drawnFamily = [](Harness &h) {
        return QFontInfo(drawnFormats(*fontLayoutOf(h).layers.front().second).front().format.font()).family();
    };
    EXPECT_EQ(drawnFamily(sans), "DejaVu Sans");
    EXPECT_EQ(drawnFamily(serif), "DejaVu Serif");
    EXPECT_NE(fontLayoutOf(sans).size.width(), fontLayoutOf(serif).size.width());
    // Laid out again (a second proposal), each keeps its own face.
    sans.graph.layout(Size(100, 300));
    serif.graph.layout(Size(100, 300));
    EXPECT_EQ(drawnFamily(sans), "DejaVu Sans");
    EXPECT_EQ(drawnFamily(serif), "DejaVu Serif");
}

// AppKit's widths: compressed -0.3, condensed -0.2, standard 0, expanded 0.2, drawn stretched by 125% of
// the value; narrower widths draw narrower lines.
TEST(TextFonts, WidthsStretchTheFace)
{
    struct Case {
        Font::Width width;
        int stretch;
    };
    const Case cases[] = {
        {Font::Width::compressed, 63},
        {Font::Width::condensed, 75},
        {Font::Width::standard, QFont::AnyStretch},
        {Font::Width::expanded, 125},
    };
    double previous = 0;
    for (const Case &c : cases) {
        const View text = Text("Hello World").fontWidth(c.width).font(Font::largeTitle);
        EXPECT_EQ(fontOf(text).stretch(), c.stretch) << c.width.value;
        const double width = widthOf(text);
        EXPECT_GT(width, previous) << c.width.value;
        previous = width;
    }
    // A width of one's own, set on the stack, reaches the text.
    EXPECT_EQ(fontOf(VStack({Text("Hello World")}).fontWidth(Font::Width{-0.4})).stretch(), 50);
}

// The monospaced design and the monospaced() modifier give every character one advance; the serif design
// draws with the face standing in for Times.
TEST(TextFonts, DesignsAndMonospacedCharacters)
{
    const FontFamilies faces = standInFaces();
    const auto width = [&](const View &view) { return widthOf(withFamilies(view, faces)); };
    EXPECT_NE(width(Text("iiii")), width(Text("MMMM")));
    EXPECT_EQ(width(Text("iiii").fontDesign(Font::Design::monospaced)), width(Text("MMMM").fontDesign(Font::Design::monospaced)));
    EXPECT_EQ(width(VStack({Text("iiii")}).monospaced()), width(VStack({Text("MMMM")}).monospaced()));
    EXPECT_EQ(width(VStack({Text("iiii")}).fontDesign(Font::Design::monospaced)), width(Text("MMMM").monospaced()));
    EXPECT_EQ(QFontInfo(fontOf(withFamilies(Text("Serif").fontDesign(Font::Design::serif), faces))).family(), "DejaVu Serif");
    // monospaced(false) below a monospaced stack takes the proportional face again.
    EXPECT_NE(width(VStack({Text("iiii").monospaced(false)}).monospaced()), width(Text("MMMM").monospaced()));
}

// The system font's designs and weights are drawn with faces of their own: rounded with the rounded face,
// heavy and black with the face's heavier weights rather than bold, and monospaced digits only where asked
// (the UI face's digits are proportional).
TEST(TextFonts, SystemFaceDesignsWeightsAndDigits)
{
    const auto familyOf = [](const View &view) { return QFontInfo(fontOf(view)).family(); };
    EXPECT_NE(familyOf(Text("Rounded").fontDesign(Font::Design::rounded)), familyOf(Text("Rounded")));
    // The rounded face's light weight is a family of its own, still rounded.
    const QString roundedLight = familyOf(Text("Light").fontDesign(Font::Design::rounded).fontWeight(Font::Weight::light));
    EXPECT_NE(roundedLight, familyOf(Text("Light").fontDesign(Font::Design::rounded)));
    EXPECT_TRUE(roundedLight.startsWith(familyOf(Text("Light").fontDesign(Font::Design::rounded))));

    struct Case {
        Font::Weight weight;
        int qtWeight;
    };
    const Case weights[] = {
        {Font::Weight::bold, QFont::Bold},
        {Font::Weight::heavy, QFont::ExtraBold},
        {Font::Weight::black, QFont::Black},
    };
    for (const Case &c : weights)
        EXPECT_EQ(QFontInfo(fontOf(Text("Heavy").fontWeight(c.weight))).weight(), c.qtWeight) << int(c.weight);

    EXPECT_LT(widthOf(Text("111")), widthOf(Text("888")));
    EXPECT_EQ(widthOf(Text("111").monospacedDigit()), widthOf(Text("888").monospacedDigit()));
}

// Emoji fall back to the colour face first, in any family. A text with no character that can be an emoji is
// laid out without the colour face, to the same width; a family with no face of its own installed draws in
// its stand-in face, with or without emoji, where the colour face used to draw the whole text.
TEST(TextFonts, EmojiFallBackToTheColourFaceFirst)
{
    const auto familyOf = [](const View &view) { return QFontInfo(fontOf(view)).family().toStdString(); };
    for (const Font &font : {Font::body, Font::custom("Chalkduster", 13)}) {
        const std::string name = font.toQFont(desktopFontFamilies).family().toStdString();
        const auto text = [&font](const QString &string) { return Text(string).font(font); };
        EXPECT_TRUE(fontOf(text("Sun ☀")).families().contains(emojiFamily())) << name;
        EXPECT_TRUE(fontOf(text("Face 😃")).families().contains(emojiFamily())) << name;
        EXPECT_FALSE(fontOf(text("Sun #1, ~50% off!")).families().contains(emojiFamily())) << name;
        EXPECT_EQ(familyOf(text("Sun ☀")), familyOf(text("Sun"))) << name;
        const QString plain = QStringLiteral("Sun and moon");
        EXPECT_EQ(QFontMetricsF(font.toQFont(desktopFontFamilies)).horizontalAdvance(plain),
                  QFontMetricsF(font.toQFont(desktopFontFamilies, plain)).horizontalAdvance(plain))
            << name;
        EXPECT_EQ(QFontMetricsF(font.toQFont(desktopFontFamilies)).ascent(),
                  QFontMetricsF(font.toQFont(desktopFontFamilies, plain)).ascent())
            << name;
    }
}

// A character followed by the variation selector U+FE0F asks for its emoji presentation: it is drawn from the
// colour face even when the text's own face has a glyph for it (the sun in text style); without the selector it
// keeps the text face's glyph. Both at the text's size.
TEST(TextFonts, TheEmojiVariationSelectorPicksTheColourFace)
{
    const QString text = QStringLiteral("Summer \u2600\uFE0F and \u2600 and \u2744\uFE0F");
    Harness h(Text(text).font(Font::system(20)), Size(2000, 300));
    const QTextLayout &layout = *fontLayoutOf(h).layers.front().second;
    const auto drawnFrom = [&layout](qsizetype at) {
        const QList<QGlyphRun> runs = layout.glyphRuns(int(at), 1);
        return runs.isEmpty() ? std::string() : runs.front().rawFont().familyName().toStdString();
    };
    const qsizetype emoji = text.indexOf(QChar(0x2600));
    const qsizetype plain = text.indexOf(QChar(0x2600), emoji + 1);
    const std::string colourFace = emojiFamily().toStdString();
    EXPECT_EQ(drawnFrom(emoji), colourFace);
    EXPECT_EQ(drawnFrom(text.indexOf(QChar(0x2744))), colourFace);
    EXPECT_NE(drawnFrom(plain), colourFace);
    EXPECT_EQ(drawnFrom(0), QFontInfo(Font::system(20).toQFont(desktopFontFamilies)).family().toStdString());
    for (const QTextLayout::FormatRange &range : drawnFormats(layout))
        EXPECT_EQ(range.format.font().pixelSize(), 20);
}

// Arrows typed as hyphens or equals signs and angle brackets keep those characters' own glyphs, as SF Pro
// draws them: the face standing in for it would join them into arrows.
TEST(TextFonts, HyphensAndAngleBracketsKeepTheirOwnGlyphs)
{
    const QRawFont face = QRawFont::fromFont(Font::body.toQFont(desktopFontFamilies));
    for (const char *chars : {"---> Witness View <---", "a -> b", "x => y", "<- back <-> on", "1 <= 2 >= 0"}) {
        const QString text = QString::fromUtf8(chars);
        Harness h(Text(text), Size(2000, 300));
        QList<quint32> drawn;
        for (const QGlyphRun &run : fontLayoutOf(h).layers.front().second->glyphRuns())
            drawn += run.glyphIndexes();
        EXPECT_EQ(drawn, face.glyphIndexesForString(text)) << chars;
    }
}
