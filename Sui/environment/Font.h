#pragma once

#include <QFont>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace sui {

// What the resolver makes of a family name: the installed family standing in for it and, when the name is one
// face of its family ("Arial Rounded MT Bold", "Helvetica-LightOblique"), that face's weight and slant.
struct ResolvedFace {
    ResolvedFace(QString family = QString()) : family(std::move(family)) {} // a family alone: its regular face
    QString family;
    std::optional<QFont::Weight> weight;
    bool italic = false;
};

// Maps the font family names of the documents ("Menlo", "Helvetica", "SF Pro") to installed families; an empty
// name means the system font. A host hands one to its views with its platform services (`fontFamily`), held by
// a pointer that also tells the QFonts made through it from those of other resolvers. None: the desktop's own,
// which answers the system UI font for the system font and the name itself otherwise.
using FontFamilyResolver = std::function<ResolvedFace(const QString &family)>;
using FontFamilies = std::shared_ptr<const FontFamilyResolver>;
// The desktop's own faces, for what the desktop draws itself (its menus and help tags).
inline const FontFamilies desktopFontFamilies;

// A font as SwiftUI describes it (the text style constants are constant-initialised, so other static
// values may use them): a macOS text style, or the system font or a named family at a size,
// with weight, design and italic. Made into a QFont through the family resolver of the host that shows it.
class Font {
public:
    enum class TextStyle { largeTitle, title, title2, title3, headline, subheadline, body, callout, footnote, caption, caption2, custom };
    enum class Weight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };
    enum class Design { standard, serif, rounded, monospaced };
    // The width of a face with several widths: 0 is the standard width, negative narrower.
    struct Width {
        double value = 0;
        static const Width compressed, condensed, standard, expanded;
        bool operator==(const Width &) const = default;
    };

    static const Font largeTitle, title, title2, title3, headline, subheadline, body, callout, footnote, caption, caption2;
    static Font system(double size, Weight weight = Weight::regular, Design design = Design::standard);
    static Font system(TextStyle style, Design design = Design::standard);
    static Font custom(const QString &family, double size);

    Font bold() const;
    Font italic() const;
    Font weight(Weight weight) const;
    Font monospaced() const;
    Font width(Width width) const;
    Font design(Design design) const;

    TextStyle textStyle() const { return m_style; }
    double pointSize() const { return m_size; }
    Weight fontWeight() const { return m_weight; }
    bool isItalic() const { return m_italic; }
    Design fontDesign() const { return m_design; }
    Width fontWidth() const { return m_width; }
    // The height of one line, as macOS lays out this font.
    double lineHeight() const;
    // The QFont with its family resolved by `families`, made once for every text that asks for it.
    QFont toQFont(const FontFamilies &families) const;
    // The QFont for this text: without the colour emoji face when no character of it can be an emoji, which
    // spares Qt the list of fallback faces it otherwise makes for each face it opens (a millisecond).
    QFont toQFont(const FontFamilies &families, QStringView text) const;
    bool operator==(const Font &other) const;

    // The point size and default weight of a text style on macOS.
    static double size(TextStyle style);
    static Weight defaultWeight(TextStyle style);

private:
    constexpr Font(TextStyle style, double size, Weight weight) : m_style(style), m_size(size), m_weight(weight) {}
    QFont qfontMadeNow(const FontFamilies &families, bool withEmoji) const;
    QFont madeQFont(const FontFamilies &families, bool withEmoji) const;
    TextStyle m_style = TextStyle::body;
    double m_size = 13;
    Weight m_weight = Weight::regular;
    Design m_design = Design::standard;
    bool m_italic = false;
    Width m_width;
    std::shared_ptr<const QString> m_family; // none: the system font
};

// A symbol's line at a text weight, as a share of the regular one's: SF Symbols' weights thicken their lines as
// the text faces of the same weights thicken their stems.
double symbolLineShare(Font::Weight weight);

// The colour face a text that may show emoji falls back to first, so they are drawn in colour at its size.
QString emojiFamily();

} // namespace sui
