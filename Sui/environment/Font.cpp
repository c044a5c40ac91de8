#include "Sui/environment/Font.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <vector>

namespace sui {

namespace {

ResolvedFace resolveFontFace(const FontFamilies &families, const QString &family)
{
    if (families && *families)
        return (*families)(family);
    if (family.isEmpty())
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return family;
}

QString resolveFontFamily(const FontFamilies &families, const QString &family) { return resolveFontFace(families, family).family; }

// Sizes, weights and line heights of the text styles of macOS.
struct StyleMetrics {
    double size;
    Font::Weight weight;
    double lineHeight;
};
StyleMetrics metrics(Font::TextStyle style)
{
    using W = Font::Weight;
    switch (style) {
    case Font::TextStyle::largeTitle: return {26, W::regular, 32};
    case Font::TextStyle::title: return {22, W::regular, 26};
    case Font::TextStyle::title2: return {17, W::regular, 22};
    case Font::TextStyle::title3: return {15, W::regular, 20};
    case Font::TextStyle::headline: return {13, W::bold, 16};
    case Font::TextStyle::subheadline: return {11, W::regular, 14};
    case Font::TextStyle::body: return {13, W::regular, 16};
    case Font::TextStyle::callout: return {12, W::regular, 15};
    case Font::TextStyle::footnote: return {10, W::regular, 13};
    case Font::TextStyle::caption: return {10, W::regular, 13};
    case Font::TextStyle::caption2: return {10, W::medium, 13};
    case Font::TextStyle::custom: break;
    }
    return {13, W::regular, 16};
}

// AppKit's order: ultra light (-0.8) is lighter than thin (-0.6), the other way round from the names of
// OpenType's classes.
int qtWeight(Font::Weight weight)
{
    switch (weight) {
    case Font::Weight::ultraLight: return QFont::Thin;
    case Font::Weight::thin: return QFont::ExtraLight;
    case Font::Weight::light: return QFont::Light;
    case Font::Weight::regular: return QFont::Normal;
    case Font::Weight::medium: return QFont::Medium;
    case Font::Weight::semibold: return QFont::DemiBold;
    case Font::Weight::bold: return QFont::Bold;
    case Font::Weight::heavy: return QFont::ExtraBold;
    case Font::Weight::black: return QFont::Black;
    }
    return QFont::Normal;
}
// The faces standing in for the designs of the system font: Inter for SF Pro (proportional digits and every
// weight from thin to black), Quicksand for SF Pro Rounded; serif and monospaced through the family resolver.
// A face that is not installed falls back to the system font of the resolver.
QString installedOrSystem(const FontFamilies &families, const QString &family, bool installed)
{
    return installed ? family : resolveFontFamily(families, QString());
}

// Quicksand's light and medium faces are families of their own, which a weight alone does not reach.
QString roundedFamily(const FontFamilies &families, Font::Weight weight)
{
    static const bool installed = QFontDatabase::hasFamily(QStringLiteral("Quicksand"));
    static const bool light = QFontDatabase::hasFamily(QStringLiteral("Quicksand Light"));
    static const bool medium = QFontDatabase::hasFamily(QStringLiteral("Quicksand Medium"));
    if (weight <= Font::Weight::light && light)
        return QStringLiteral("Quicksand Light");
    if (weight == Font::Weight::medium && medium)
        return QStringLiteral("Quicksand Medium");
    return installedOrSystem(families, QStringLiteral("Quicksand"), installed);
}

QString systemFaceFamily(const FontFamilies &families, Font::Design design, Font::Weight weight)
{
    switch (design) {
    case Font::Design::serif: return resolveFontFamily(families, QStringLiteral("Times"));
    case Font::Design::monospaced: return resolveFontFamily(families, QStringLiteral("Menlo"));
    case Font::Design::rounded: return roundedFamily(families, weight);
    case Font::Design::standard: break;
    }
    static const bool installed = QFontDatabase::hasFamily(QStringLiteral("Inter"));
    return installedOrSystem(families, QStringLiteral("Inter"), installed);
}
} // namespace

QString emojiFamily() { return QStringLiteral("Noto Color Emoji"); }

constinit const Font Font::largeTitle{TextStyle::largeTitle, 26, Weight::regular};
constinit const Font Font::title{TextStyle::title, 22, Weight::regular};
constinit const Font Font::title2{TextStyle::title2, 17, Weight::regular};
constinit const Font Font::title3{TextStyle::title3, 15, Weight::regular};
constinit const Font Font::headline{TextStyle::headline, 13, Weight::bold};
constinit const Font Font::subheadline{TextStyle::subheadline, 11, Weight::regular};
constinit const Font Font::body{TextStyle::body, 13, Weight::regular};
constinit const Font Font::callout{TextStyle::callout, 12, Weight::regular};
constinit const Font Font::footnote{TextStyle::footnote, 10, Weight::regular};
constinit const Font Font::caption{TextStyle::caption, 10, Weight::regular};
constinit const Font Font::caption2{TextStyle::caption2, 10, Weight::medium};

// The widths of the system font as macOS numbers them.
constinit const Font::Width Font::Width::compressed{-0.3};
constinit const Font::Width Font::Width::condensed{-0.2};
constinit const Font::Width Font::Width::standard{0};
constinit const Font::Width Font::Width::expanded{0.2};

double Font::size(TextStyle style) { return metrics(style).size; }
Font::Weight Font::defaultWeight(TextStyle style) { return metrics(style).weight; }

Font Font::system(double size, Weight weight, Design design)
{
    Font f(TextStyle::custom, size, weight);
    f.m_design = design;
    return f;
}

Font Font::system(TextStyle style, Design design)
{
    Font f(style, metrics(style).size, metrics(style).weight);
    f.m_design = design;
    return f;
}

Font Font::custom(const QString &family, double size)
{
    Font f(TextStyle::custom, size, Weight::regular);
    f.m_family = std::make_shared<const QString>(family);
    return f;
}

bool Font::operator==(const Font &o) const
{
    const bool sameFamily = m_family == o.m_family || (m_family && o.m_family && *m_family == *o.m_family);
    return sameFamily && m_style == o.m_style && m_size == o.m_size && m_weight == o.m_weight && m_design == o.m_design &&
           m_italic == o.m_italic && m_width == o.m_width;
}

Font Font::bold() const { return weight(Weight::bold); }

Font Font::italic() const
{
    Font f = *this;
    f.m_italic = true;
    return f;
}

Font Font::weight(Weight weight) const
{
    Font f = *this;
    f.m_weight = weight;
    return f;
}

Font Font::monospaced() const
{
    Font f = *this;
    f.m_design = Design::monospaced;
    return f;
}

Font Font::width(Width width) const
{
    Font f = *this;
    f.m_width = width;
    return f;
}

Font Font::design(Design design) const
{
    Font f = *this;
    f.m_design = design;
    return f;
}

double Font::lineHeight() const
{
    if (m_style != TextStyle::custom)
        return metrics(m_style).lineHeight;
    // SF Pro's ascender plus descender is 1.193 em; macOS rounds line boxes up to whole points.
    return std::ceil(m_size * 1.193 - 0.01);
}

QFont Font::qfontMadeNow(const FontFamilies &families, bool withEmoji) const
{
    const ResolvedFace face =
        m_family ? resolveFontFace(families, *m_family) : ResolvedFace(systemFaceFamily(families, m_design, m_weight));
    const QString &family = face.family;
    QFont font(family);
    // One point is one device-independent pixel, as on a Mac.
    font.setPixelSize(std::max(1, int(std::lround(m_size))));
    // A face named with its weight keeps it unless the text asks for another.
    font.setWeight(m_weight == Weight::regular && face.weight ? *face.weight : QFont::Weight(qtWeight(m_weight)));
    font.setItalic(m_italic || face.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    // A width of -0.2 (condensed) draws three quarters as wide, 0.2 (expanded) a quarter wider.
    if (m_width.value != 0)
        font.setStretch(std::clamp(int(std::lround(100 + m_width.value * 125)), 1, 4000));
    if (withEmoji) {
        // Emoji the face has no glyph for come from the colour face before any monochrome fallback. Qt draws
        // with the first of the families it has a face for: a family it has none for ("Chalkduster") is
        // followed by the face it stands in with, or the emoji face would draw the whole text.
        const QString drawn = QFontInfo(font).family();
        if (drawn.compare(family, Qt::CaseInsensitive) == 0)
            font.setFamilies({family, emojiFamily()});
        else
            font.setFamilies({family, drawn, emojiFamily()});
    }
    return font;
}

namespace {

// The QFonts made for the fonts texts asked for lately, with and without the emoji face, each under the family
// resolver it was made through (held, so that no other resolver comes to have its address while a font made
// through it is kept). Every text resolves its font when it is laid out: a grid of labels then shares one
// QFont, copied by reference, and the shared layouts of texts compare their fonts by reference too; hosts with
// other resolvers get QFonts of their own. Emptied with the application, before Qt's font caches go.
struct MadeFont {
    Font font;
    FontFamilies families;
    std::optional<QFont> withEmoji, plain;
    bool isFor(const Font &f, const FontFamilies &resolver) const { return families == resolver && font == f; }
};

struct MadeFonts {
    std::mutex mutex;
    std::vector<MadeFont> fonts; // most recently asked for last
    bool clearsWithApplication = false;
};

MadeFonts &madeFonts()
{
    static MadeFonts made;
    return made;
}

void forgetMadeFonts()
{
    MadeFonts &made = madeFonts();
    const std::lock_guard lock(made.mutex);
    made.fonts.clear();
    made.clearsWithApplication = false;
}

constexpr std::size_t madeFontsKept = 64;

// ASCII and Latin-1 below the copyright sign: no emoji, nor the start of one.
bool mayBeEmoji(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0xA9; });
}

} // namespace

QFont Font::madeQFont(const FontFamilies &families, bool withEmoji) const
{
    MadeFonts &made = madeFonts();
    const auto variant = [withEmoji](MadeFont &m) -> std::optional<QFont> & { return withEmoji ? m.withEmoji : m.plain; };
    {
        const std::lock_guard lock(made.mutex);
        // A font found moves to the end, where the next text that asks for it finds it first.
        for (auto it = made.fonts.end(); it != made.fonts.begin();)
            if ((--it)->isFor(*this, families)) {
                std::rotate(it, it + 1, made.fonts.end());
                if (const std::optional<QFont> &font = variant(made.fonts.back()))
                    return *font;
                break;
            }
    }
    const QFont font = qfontMadeNow(families, withEmoji);
    const std::lock_guard lock(made.mutex);
    auto it = std::find_if(made.fonts.begin(), made.fonts.end(), [&](const MadeFont &m) { return m.isFor(*this, families); });
    if (it == made.fonts.end()) {
        if (made.fonts.size() >= madeFontsKept)
            made.fonts.erase(made.fonts.begin());
        it = made.fonts.insert(made.fonts.end(), MadeFont{*this, families, std::nullopt, std::nullopt});
    }
    variant(*it) = font;
    if (!made.clearsWithApplication && QCoreApplication::instance()) {
        qAddPostRoutine(&forgetMadeFonts);
        made.clearsWithApplication = true;
    }
    return font;
}

QFont Font::toQFont(const FontFamilies &families) const { return madeQFont(families, true); }

QFont Font::toQFont(const FontFamilies &families, QStringView text) const { return madeQFont(families, mayBeEmoji(text)); }

double symbolLineShare(Font::Weight weight)
{
    switch (weight) {
    case Font::Weight::ultraLight: return 0.4;
    case Font::Weight::thin: return 0.55;
    case Font::Weight::light: return 0.75;
    case Font::Weight::regular: return 1;
    case Font::Weight::medium: return 1.15;
    case Font::Weight::semibold: return 1.3;
    case Font::Weight::bold: return 1.5;
    case Font::Weight::heavy: return 1.75;
    case Font::Weight::black: return 2;
    }
    return 1;
}

} // namespace sui
