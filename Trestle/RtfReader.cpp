#include "Trestle/RtfReader.h"

#include "Trestle/FontSubstitution.h"
#include "Trestle/RtfFormat.h"
#include "Trestle/Units.h"

#include <QBuffer>
#include <QColor>
#include <QImageReader>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace trestle {

namespace {

enum class Destination {
    Text,
    Skip,
    FontTable,
    ColorTable,
    ExpandedColorTable,
    FieldInstruction,
    Picture,
    GraphicName,
};

enum class PictureKind { Unknown, Png, Jpeg };

struct CharProps {
    int font = -1;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int foreground = 0;
    int background = 0;
    int verticalShift = 0; // 1 superscript, -1 subscript
    QString link;

    bool operator==(const CharProps &) const = default;
};

struct ParaProps {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0; // twips
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0;
    bool lineMultiple = false;
    QList<int> tabs; // shared, so that opening a group copies no list

    bool operator==(const ParaProps &) const = default;
};

struct State {
    Destination destination = Destination::Text;
    CharProps chars;
    ParaProps para;
    int unicodeSkip = 1;
    bool dropText = false; // the placeholder character after an RTFD attachment
};

struct FontEntry {
    QString name;
    int charset = 0;
};

struct Field {
    size_t depth;
    QString instruction;
};

struct Picture {
    PictureKind kind = PictureKind::Unknown;
    QByteArray bytes;
    int pendingNibble = -1;
    int widthGoal = 0; // twips
    int heightGoal = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    int scaleX = 100;
    int scaleY = 100;
};

struct Graphic {
    QString name;
    bool nameDone = false;
    int width = 0; // twips
    int height = 0;
};

// Windows-1252's printable characters in 0x80-0x9f; the rest of the byte range is Latin-1.
constexpr std::array<char16_t, 32> cp1252High{0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                              0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                              0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Mac OS Roman, 0x80-0xff.
constexpr std::array<char16_t, 128> macRomanHigh{
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8,
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC,
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8,
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153,
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, 0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4,
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC, 0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7};

enum class Keyword {
    Unknown,
    SkippedDestination, // content is never text of the document
    TransparentGroup, // content is the picture or text to show
    FontTable,
    ColorTable,
    ExpandedColorTable,
    Field,
    FieldInstruction,
    FieldResult,
    Pict,
    NeXTGraphic,
    Bin,
    F,
    Fcharset,
    Red,
    Green,
    Blue,
    C,
    Pngblip,
    Jpegblip,
    Picwgoal,
    Pichgoal,
    Picw,
    Pich,
    Picscalex,
    Picscaley,
    Width,
    Height,
    U,
    Uc,
    Tab,
    Line,
    Emdash,
    Endash,
    Emspace,
    Enspace,
    Qmspace,
    Bullet,
    Lquote,
    Rquote,
    Ldblquote,
    Rdblquote,
    Zwj,
    Zwnj,
    Cell,
    Par,
    Plain,
    Fs,
    B,
    I,
    Ul,
    Ulnone,
    Strike,
    Cf,
    Cb,
    Super,
    Sub,
    Nosupersub,
    Deff,
    Ansicpg,
    Mac,
    Ansi,
    Pard,
    Ql,
    Qr,
    Qc,
    Qj,
    Li,
    Ri,
    Fi,
    Sb,
    Sa,
    Sl,
    Slmult,
    Tx,
};

// The reader looks up every control word: an open-addressed table with a short hash
// (FNV-1a) finds one in a few dozen instructions.
class KeywordTable {
public:
    void emplace(std::string_view word, Keyword keyword)
    {
        size_t slot = hash(word) & mask;
        while (!m_slots[slot].word.empty()) {
            if (m_slots[slot].word == word)
                return; // the first entry of a word holds
            slot = (slot + 1) & mask;
        }
        m_slots[slot] = {word, keyword};
    }

    Keyword find(std::string_view word) const
    {
        for (size_t slot = hash(word) & mask; !m_slots[slot].word.empty(); slot = (slot + 1) & mask)
            if (m_slots[slot].word == word)
                return m_slots[slot].keyword;
        return Keyword::Unknown;
    }

private:
    static constexpr size_t size = 512; // a power of two, over twice the number of words
    static constexpr size_t mask = size - 1;

    static uint32_t hash(std::string_view word)
    {
        uint32_t value = 2166136261u;
        for (const char c : word)
            value = (value ^ static_cast<unsigned char>(c)) * 16777619u;
        return value;
    }

    struct Slot {
        std::string_view word;
        Keyword keyword = Keyword::Unknown;
    };
    std::array<Slot, size> m_slots{};
};

Keyword keywordOf(std::string_view word)
{
    static const KeywordTable table = [] {
        KeywordTable map;
        for (const char *skipped : {"info",
                                    "stylesheet",
                                    "header",
                                    "headerl",
                                    "headerr",
                                    "headerf",
                                    "footer",
                                    "footerl",
                                    "footerr",
                                    "footerf",
                                    "footnote",
                                    "annotation",
                                    "xe",
                                    "tc",
                                    "txe",
                                    "rxe",
                                    "pn",
                                    "listtable",
                                    "listoverridetable",
                                    "revtbl",
                                    "rsidtbl",
                                    "filetbl",
                                    "pgdsctbl",
                                    "colorschememapping",
                                    "themedata",
                                    "datastore",
                                    "latentstyles",
                                    "objdata",
                                    "objclass",
                                    "nonshppict",
                                    "shpinst",
                                    "bkmkstart",
                                    "bkmkend",
                                    "generator",
                                    "template",
                                    "ftnsep",
                                    "ftnsepc",
                                    "aftnsep",
                                    "aftnsepc",
                                    "pnseclvl",
                                    "operator",
                                    "company",
                                    "author",
                                    "title",
                                    "comment",
                                    "doccomm",
                                    "keywords",
                                    "subject",
                                    "private",
                                    "userprops",
                                    "xmlnstbl",
                                    "mmathPr",
                                    "fchars",
                                    "lchars",
                                    "defchp",
                                    "defpap",
                                    "falt",
                                    "panose",
                                    "fname",
                                    "leveltext",
                                    "levelnumbers",
                                    "listname",
                                    "listpicture",
                                    "sp",
                                    "sn",
                                    "sv"})
            map.emplace(skipped, Keyword::SkippedDestination);
        // A character style reference is known, so a starred one is not skipped.
        for (const char *transparent : {"shppict", "shprslt", "ud", "upr", "cs"})
            map.emplace(transparent, Keyword::TransparentGroup);
        const std::pair<const char *, Keyword> words[] = {
            {"fonttbl", Keyword::FontTable},
            {"colortbl", Keyword::ColorTable},
            {"expandedcolortbl", Keyword::ExpandedColorTable},
            {"field", Keyword::Field},
            {"fldinst", Keyword::FieldInstruction},
            {"fldrslt", Keyword::FieldResult},
            {"pict", Keyword::Pict},
            {"NeXTGraphic", Keyword::NeXTGraphic},
            {"bin", Keyword::Bin},
            {"f", Keyword::F},
            {"fcharset", Keyword::Fcharset},
            {"red", Keyword::Red},
            {"green", Keyword::Green},
            {"blue", Keyword::Blue},
            {"c", Keyword::C},
            {"pngblip", Keyword::Pngblip},
            {"jpegblip", Keyword::Jpegblip},
            {"picwgoal", Keyword::Picwgoal},
            {"pichgoal", Keyword::Pichgoal},
            {"picw", Keyword::Picw},
            {"pich", Keyword::Pich},
            {"picscalex", Keyword::Picscalex},
            {"picscaley", Keyword::Picscaley},
            {"width", Keyword::Width},
            {"height", Keyword::Height},
            {"u", Keyword::U},
            {"uc", Keyword::Uc},
            {"tab", Keyword::Tab},
            {"line", Keyword::Line},
            {"emdash", Keyword::Emdash},
            {"endash", Keyword::Endash},
            {"emspace", Keyword::Emspace},
            {"enspace", Keyword::Enspace},
            {"qmspace", Keyword::Qmspace},
            {"bullet", Keyword::Bullet},
            {"lquote", Keyword::Lquote},
            {"rquote", Keyword::Rquote},
            {"ldblquote", Keyword::Ldblquote},
            {"rdblquote", Keyword::Rdblquote},
            {"zwj", Keyword::Zwj},
            {"zwnj", Keyword::Zwnj},
            {"cell", Keyword::Cell},
            {"par", Keyword::Par},
            {"sect", Keyword::Par},
            {"page", Keyword::Par},
            {"row", Keyword::Par},
            {"plain", Keyword::Plain},
            {"fs", Keyword::Fs},
            {"b", Keyword::B},
            {"i", Keyword::I},
            {"ul", Keyword::Ul},
            {"uld", Keyword::Ul},
            {"uldash", Keyword::Ul},
            {"uldb", Keyword::Ul},
            {"ulth", Keyword::Ul},
            {"ulw", Keyword::Ul},
            {"ulwave", Keyword::Ul},
            {"uldashd", Keyword::Ul},
            {"ulhwave", Keyword::Ul},
            {"ulnone", Keyword::Ulnone},
            {"strike", Keyword::Strike},
            {"striked", Keyword::Strike},
            {"cf", Keyword::Cf},
            {"cb", Keyword::Cb},
            {"highlight", Keyword::Cb},
            {"chcbpat", Keyword::Cb},
            {"super", Keyword::Super},
            {"sub", Keyword::Sub},
            {"nosupersub", Keyword::Nosupersub},
            {"deff", Keyword::Deff},
            {"ansicpg", Keyword::Ansicpg},
            {"mac", Keyword::Mac},
            {"ansi", Keyword::Ansi},
            {"pard", Keyword::Pard},
            {"ql", Keyword::Ql},
            {"qr", Keyword::Qr},
            {"qc", Keyword::Qc},
            {"qj", Keyword::Qj},
            {"li", Keyword::Li},
            {"ri", Keyword::Ri},
            {"fi", Keyword::Fi},
            {"sb", Keyword::Sb},
            {"sa", Keyword::Sa},
            {"sl", Keyword::Sl},
            {"slmult", Keyword::Slmult},
            {"tx", Keyword::Tx},
        };
        for (const auto &[word, keyword] : words)
            map.emplace(word, keyword);
        return map;
    }();
    return table.find(word);
}

enum CharClass : unsigned char { PlainText = 1, Letter = 2 };

// Plain text stands for itself in any code page: printable ASCII but the group and
// control characters. Letters make up control words.
constexpr std::array<unsigned char, 256> charClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (int c = 0x20; c < 0x7f; ++c)
        if (c != '{' && c != '}' && c != '\\')
            classes[c] |= PlainText;
    for (int c = 'a'; c <= 'z'; ++c)
        classes[c] |= Letter;
    for (int c = 'A'; c <= 'Z'; ++c)
        classes[c] |= Letter;
    return classes;
}();

constexpr bool isPlainText(char c) { return charClasses[static_cast<unsigned char>(c)] & PlainText; }

constexpr bool isLetter(char c) { return charClasses[static_cast<unsigned char>(c)] & Letter; }

constexpr int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

class Parser {
public:
    Parser(const QByteArray &rtf, QTextDocument &document, const RtfAttachmentSource &attachments)
        : m_data(rtf.constData()),
          m_end(rtf.constData() + rtf.size()),
          m_document(document),
          m_cursor(&document),
          m_attachments(attachments),
          m_pixelsPerPoint(pixelsPerPoint())
    {
        m_stack.reserve(32);
    }

    void run();

private:
    void openGroup();
    void closeGroup();
    void controlWord(std::string_view word, bool hasParameter, int parameter);
    void controlSymbol(char symbol);
    void character(char16_t unit, bool countsForSkip = true);
    void plainText();
    void pictureData();
    void useCurrentFormat();
    void byteCharacter(unsigned char byte);
    void destinationText(char16_t unit);
    void paragraph();
    void flushText();
    void breakLongWords();
    void finishPicture();
    void finishGraphic();
    void insertImage(const QString &fileName, const QByteArray &bytes, qreal widthPoints, qreal heightPoints);
    QTextCharFormat charFormat();
    size_t cachedFormatIndex();
    QTextBlockFormat blockFormat() const;
    void applyBlockFormat();
    QColor color(int index) const;
    char16_t decodeByte(unsigned char byte) const;
    static QString hyperlinkTarget(const QString &instruction);

    const char *m_data;
    const char *m_end;
    QTextDocument &m_document;
    QTextCursor m_cursor;
    const RtfAttachmentSource &m_attachments;
    const qreal m_pixelsPerPoint;

    static constexpr size_t maximumDepth = 1024;
    State m_state;
    std::vector<State> m_stack;
    size_t m_excessDepth = 0;
    bool m_documentClosed = false;
    bool m_starred = false;
    int m_skipCount = 0;

    int m_defaultFont = 0;
    int m_codePage = 1252;
    QHash<int, FontEntry> m_fonts;
    int m_fontIndex = -1;
    QString m_fontName;
    int m_fontCharset = 0;
    std::vector<QColor> m_colors;
    std::vector<QColor> m_expandedColors;
    bool m_colorSeen = false;
    int m_red = 0, m_green = 0, m_blue = 0;
    std::vector<int> m_components;
    QByteArray m_colorSpace;

    std::vector<Field> m_fields;
    Picture m_picture;
    Graphic m_graphic;
    int m_pictureCount = 0;

    QString m_pending;
    qsizetype m_wordLength = 0; // letters since the last break opportunity
    QTextBlockFormat m_blockFormat;
    ParaProps m_blockProps;
    bool m_blockFormatValid = false;
    // Documents switch between a handful of formats, each made once. The first run in a
    // format is given the document's own copy of it: QTextDocument has worked out that
    // copy's hash, so later runs in the format are found without hashing it again.
    struct CachedFormat {
        CharProps props;
        QTextCharFormat format;
        bool fromDocument = false;
    };
    std::vector<CachedFormat> m_formatCache;
    size_t m_formatIndex = 0; // the format of the text collected
    bool m_formatValid = false;
    // Set by whatever may change the character properties; until then text goes on
    // in the format it has without comparing properties for each character.
    bool m_charsMayHaveChanged = true;
};

void Parser::run()
{
    m_cursor.beginEditBlock();
    while (m_data < m_end && !m_documentClosed) {
        const char c = *m_data;
        if (c == '{') {
            ++m_data;
            openGroup();
        } else if (c == '}') {
            ++m_data;
            closeGroup();
        } else if (c == '\\') {
            ++m_data;
            if (m_data >= m_end)
                break;
            const char next = *m_data;
            if (isLetter(next)) {
                const char *start = m_data;
                while (m_data < m_end && isLetter(*m_data))
                    ++m_data;
                // No control word is longer; a longer one is unknown and stays unknown.
                const std::string_view word(start, size_t(std::min<qsizetype>(m_data - start, 32)));
                bool negative = false;
                if (m_data < m_end && *m_data == '-' && m_data + 1 < m_end && m_data[1] >= '0' && m_data[1] <= '9') {
                    negative = true;
                    ++m_data;
                }
                bool hasParameter = false;
                qint64 value = 0;
                while (m_data < m_end && *m_data >= '0' && *m_data <= '9') {
                    hasParameter = true;
                    if (value < 100000000000LL)
                        value = value * 10 + (*m_data - '0');
                    ++m_data;
                }
                if (m_data < m_end && *m_data == ' ')
                    ++m_data;
                value = std::clamp<qint64>(negative ? -value : value, -2147483647LL, 2147483647LL);
                controlWord(word, hasParameter, int(value));
            } else {
                ++m_data;
                controlSymbol(next);
            }
        } else if (c == '\r' || c == '\n') {
            ++m_data;
        } else if (m_state.destination == Destination::Picture) {
            pictureData();
        } else if (isPlainText(c) && m_skipCount == 0 &&
                   ((m_state.destination == Destination::Text && !m_state.dropText) ||
                    m_state.destination == Destination::FieldInstruction)) {
            plainText();
        } else {
            ++m_data;
            byteCharacter(static_cast<unsigned char>(c));
        }
    }
    // An unbalanced text still gives what it has.
    m_excessDepth = 0;
    while (!m_stack.empty())
        closeGroup();
    m_cursor.endEditBlock();
}

void Parser::openGroup()
{
    // Real documents nest a few dozen groups deep; beyond the limit groups are only
    // counted, so hostile input cannot make the state stack grow without bound.
    if (m_stack.size() >= maximumDepth) {
        ++m_excessDepth;
        return;
    }
    m_stack.push_back(m_state);
    m_state.dropText = false;
    m_starred = false;
    m_skipCount = 0;
}

void Parser::closeGroup()
{
    if (m_excessDepth > 0) {
        --m_excessDepth;
        return;
    }
    if (m_stack.empty())
        return; // text after the document's closing brace
    const Destination closing = m_state.destination;
    if (m_stack.size() == 1) {
        // The document's own group: its last paragraph has no \par, so it takes the
        // properties in force here, before the group's state is dropped. Whatever
        // follows is not part of the document.
        flushText();
        applyBlockFormat();
        m_documentClosed = true;
    }
    if (closing == Destination::FontTable && m_fontIndex >= 0 && !m_fontName.trimmed().isEmpty()) {
        m_fonts.insert(m_fontIndex, {m_fontName.trimmed(), m_fontCharset});
        m_fontName.clear();
    }
    if (closing == Destination::FontTable || closing == Destination::ColorTable || closing == Destination::ExpandedColorTable) {
        flushText();
        m_formatCache.clear();
        m_formatValid = false;
    }
    m_state = std::move(m_stack.back());
    m_stack.pop_back();
    m_skipCount = 0;
    m_starred = false;
    m_charsMayHaveChanged = true;

    if (closing == Destination::Picture && m_state.destination != Destination::Picture)
        finishPicture();
    if (closing == Destination::GraphicName && m_state.destination != Destination::GraphicName) {
        finishGraphic();
        m_state.dropText = true;
    }
    if (!m_fields.empty() && m_fields.back().depth > m_stack.size())
        m_fields.pop_back();
}

char16_t Parser::decodeByte(unsigned char byte) const
{
    if (byte < 0x80)
        return byte;
    int charset = 0;
    const int font = m_state.chars.font >= 0 ? m_state.chars.font : m_defaultFont;
    const auto entry = m_fonts.constFind(font);
    if (entry != m_fonts.constEnd())
        charset = entry->charset;
    if (charset == 77 || (charset == 0 && m_codePage == 10000))
        return macRomanHigh[byte - 0x80];
    if (byte < 0xA0 && (m_codePage == 1252 || charset == 0))
        return cp1252High[byte - 0x80];
    return byte; // Latin-1 for the rest
}

void Parser::byteCharacter(unsigned char byte)
{
    if (m_skipCount > 0) {
        --m_skipCount;
        return;
    }
    if (m_state.destination == Destination::Text || m_state.destination == Destination::GraphicName ||
        m_state.destination == Destination::FieldInstruction || m_state.destination == Destination::FontTable)
        character(decodeByte(byte), false);
    else
        destinationText(byte);
}

void Parser::character(char16_t unit, bool countsForSkip)
{
    if (countsForSkip && m_skipCount > 0) {
        --m_skipCount;
        return;
    }
    if (m_state.destination != Destination::Text) {
        destinationText(unit);
        return;
    }
    if (m_state.dropText)
        return;
    useCurrentFormat();
    m_pending.append(QChar(unit));
}

void Parser::plainText()
{
    const char *start = m_data;
    while (m_data < m_end && isPlainText(*m_data))
        ++m_data;
    const QLatin1StringView text(start, m_data - start);
    if (m_state.destination == Destination::FieldInstruction) {
        if (!m_fields.empty())
            m_fields.back().instruction.append(text);
        return;
    }
    useCurrentFormat();
    m_pending.append(text);
}

// Pictures are mostly hexadecimal digits: they are read here a line at a time.
void Parser::pictureData()
{
    while (m_data < m_end && *m_data != '{' && *m_data != '}' && *m_data != '\\') {
        const int nibble = hexDigit(*m_data++);
        if (nibble < 0)
            continue;
        if (m_picture.pendingNibble < 0) {
            m_picture.pendingNibble = nibble;
        } else {
            m_picture.bytes.append(char((m_picture.pendingNibble << 4) | nibble));
            m_picture.pendingNibble = -1;
        }
    }
}

// Text is collected while its format stays; a change of format sends what was collected.
void Parser::useCurrentFormat()
{
    if (m_formatValid && (!m_charsMayHaveChanged || m_formatCache[m_formatIndex].props == m_state.chars)) {
        m_charsMayHaveChanged = false;
        return;
    }
    flushText();
    m_formatIndex = cachedFormatIndex();
    m_formatValid = true;
    m_charsMayHaveChanged = false;
}

void Parser::destinationText(char16_t unit)
{
    switch (m_state.destination) {
    case Destination::FontTable:
        if (unit == u';') {
            if (m_fontIndex >= 0)
                m_fonts.insert(m_fontIndex, {m_fontName.trimmed(), m_fontCharset});
            m_fontName.clear();
        } else {
            m_fontName.append(QChar(unit));
        }
        break;
    case Destination::ColorTable:
        if (unit == u';') {
            m_colors.push_back(m_colorSeen ? QColor(m_red, m_green, m_blue) : QColor());
            m_colorSeen = false;
            m_red = m_green = m_blue = 0;
        }
        break;
    case Destination::ExpandedColorTable:
        if (unit == u';') {
            QColor value;
            const auto &c = m_components;
            const auto unit100k = [](int v) { return std::clamp(v / 100000.0, 0.0, 1.0); };
            if (m_colorSpace == "csgray" && !c.empty())
                value = QColor::fromRgbF(unit100k(c[0]), unit100k(c[0]), unit100k(c[0]), c.size() > 1 ? unit100k(c[1]) : 1.0);
            else if (!m_colorSpace.isEmpty() && c.size() >= 3)
                value = QColor::fromRgbF(unit100k(c[0]), unit100k(c[1]), unit100k(c[2]), c.size() > 3 ? unit100k(c[3]) : 1.0);
            m_expandedColors.push_back(value);
            m_components.clear();
            m_colorSpace.clear();
        }
        break;
    case Destination::FieldInstruction:
        if (!m_fields.empty())
            m_fields.back().instruction.append(QChar(unit));
        break;
    case Destination::GraphicName:
        if (!m_graphic.nameDone && m_graphic.name.size() < 1024)
            m_graphic.name.append(QChar(unit));
        break;
    case Destination::Picture: // its digits are read by pictureData()
    case Destination::Text:
    case Destination::Skip: break;
    }
}

void Parser::controlSymbol(char symbol)
{
    switch (symbol) {
    case '\\':
    case '{':
    case '}': character(char16_t(symbol)); break;
    case '~': character(0x00A0); break;
    case '_': character(0x2011); break;
    case '-': break;
    case '*': m_starred = true; break;
    case '\'': {
        if (m_end - m_data < 2)
            break;
        const int high = hexDigit(m_data[0]);
        const int low = hexDigit(m_data[1]);
        if (high < 0 || low < 0)
            break;
        m_data += 2;
        if (m_state.destination == Destination::Picture)
            break;
        byteCharacter(static_cast<unsigned char>(high * 16 + low));
        break;
    }
    case '\n':
    case '\r':
        if (m_skipCount > 0) {
            --m_skipCount;
            break;
        }
        if (m_state.destination == Destination::Text)
            paragraph();
        break;
    case '\t': character(u'\t'); break;
    default: break;
    }
}

void Parser::controlWord(std::string_view word, bool hasParameter, int parameter)
{
    const bool starred = m_starred;
    m_starred = false;
    const int value = hasParameter ? parameter : 1;
    const bool on = !hasParameter || parameter != 0;
    State &s = m_state;
    const Keyword keyword = keywordOf(word);
    m_charsMayHaveChanged = true;

    if (keyword == Keyword::Bin) {
        // Raw bytes follow; they are picture data or skipped, never read as RTF.
        const qint64 count = hasParameter && parameter > 0 ? std::min<qint64>(parameter, m_end - m_data) : 0;
        if (s.destination == Destination::Picture)
            m_picture.bytes.append(m_data, count);
        m_data += count;
        return;
    }
    if (s.destination == Destination::Skip)
        return;
    if (m_skipCount > 0) {
        --m_skipCount;
        return;
    }

    // Destinations first: they decide where the rest of the group goes.
    switch (keyword) {
    case Keyword::FontTable:
        s.destination = Destination::FontTable;
        m_fontIndex = -1;
        return;
    case Keyword::ColorTable:
        s.destination = Destination::ColorTable;
        m_colors.clear();
        return;
    case Keyword::ExpandedColorTable:
        s.destination = Destination::ExpandedColorTable;
        m_expandedColors.clear();
        return;
    case Keyword::Field: m_fields.push_back({m_stack.size(), QString()}); return;
    case Keyword::FieldInstruction: s.destination = Destination::FieldInstruction; return;
    case Keyword::FieldResult:
        s.destination = Destination::Text;
        if (!m_fields.empty())
            s.chars.link = hyperlinkTarget(m_fields.back().instruction);
        return;
    case Keyword::Pict:
        if (s.destination == Destination::Text) {
            s.destination = Destination::Picture;
            m_picture = Picture();
        } else {
            s.destination = Destination::Skip;
        }
        return;
    case Keyword::NeXTGraphic:
        if (s.destination == Destination::Text) {
            s.destination = Destination::GraphicName;
            m_graphic = Graphic();
        } else {
            s.destination = Destination::Skip;
        }
        return;
    case Keyword::TransparentGroup: return;
    case Keyword::SkippedDestination: s.destination = Destination::Skip; return;
    default:
        if (starred && s.destination != Destination::ExpandedColorTable) {
            s.destination = Destination::Skip;
            return;
        }
        break;
    }

    switch (s.destination) {
    case Destination::FontTable:
        if (keyword == Keyword::F) {
            m_fontIndex = value;
            m_fontName.clear();
            m_fontCharset = 0;
        } else if (keyword == Keyword::Fcharset) {
            m_fontCharset = value;
        }
        return;
    case Destination::ColorTable:
        switch (keyword) {
        case Keyword::Red:
            m_red = std::clamp(value, 0, 255);
            m_colorSeen = true;
            break;
        case Keyword::Green:
            m_green = std::clamp(value, 0, 255);
            m_colorSeen = true;
            break;
        case Keyword::Blue:
            m_blue = std::clamp(value, 0, 255);
            m_colorSeen = true;
            break;
        default: break;
        }
        return;
    case Destination::ExpandedColorTable:
        if (keyword == Keyword::C) {
            if (m_components.size() < 8)
                m_components.push_back(value);
        } else if (word.substr(0, 2) == "cs") {
            m_colorSpace = QByteArray(word.data(), qsizetype(word.size()));
        }
        return;
    case Destination::Picture:
        switch (keyword) {
        case Keyword::Pngblip: m_picture.kind = PictureKind::Png; break;
        case Keyword::Jpegblip: m_picture.kind = PictureKind::Jpeg; break;
        case Keyword::Picwgoal: m_picture.widthGoal = value; break;
        case Keyword::Pichgoal: m_picture.heightGoal = value; break;
        case Keyword::Picw: m_picture.pixelWidth = value; break;
        case Keyword::Pich: m_picture.pixelHeight = value; break;
        case Keyword::Picscalex: m_picture.scaleX = value; break;
        case Keyword::Picscaley: m_picture.scaleY = value; break;
        default: break;
        }
        return;
    case Destination::GraphicName:
        if (keyword == Keyword::U && !m_graphic.nameDone) {
            destinationText(char16_t(parameter < 0 ? parameter + 65536 : parameter));
            m_skipCount = s.unicodeSkip;
            return;
        }
        m_graphic.nameDone = true;
        if (keyword == Keyword::Width)
            m_graphic.width = value;
        else if (keyword == Keyword::Height)
            m_graphic.height = value;
        return;
    case Destination::FieldInstruction:
    case Destination::Skip: return;
    case Destination::Text: break;
    }

    CharProps &c = s.chars;
    ParaProps &p = s.para;
    switch (keyword) {
    case Keyword::Tab: character(u'\t'); break;
    case Keyword::Line: character(0x2028); break;
    case Keyword::Emdash: character(0x2014); break;
    case Keyword::Endash: character(0x2013); break;
    case Keyword::Emspace: character(0x2003); break;
    case Keyword::Enspace: character(0x2002); break;
    case Keyword::Qmspace: character(0x2005); break;
    case Keyword::Bullet: character(0x2022); break;
    case Keyword::Lquote: character(0x2018); break;
    case Keyword::Rquote: character(0x2019); break;
    case Keyword::Ldblquote: character(0x201C); break;
    case Keyword::Rdblquote: character(0x201D); break;
    case Keyword::Zwj: character(0x200D); break;
    case Keyword::Zwnj: character(0x200C); break;
    case Keyword::Cell: character(u'\t'); break;
    case Keyword::Par: paragraph(); break;
    case Keyword::U:
        // A \u cut off before its number names no character.
        if (!hasParameter)
            break;
        character(char16_t(parameter < 0 ? parameter + 65536 : parameter), false);
        m_skipCount = s.unicodeSkip;
        break;
    case Keyword::Uc: s.unicodeSkip = std::clamp(value, 0, 16); break;
    case Keyword::Plain: {
        const QString link = c.link;
        c = CharProps();
        c.link = link;
        break;
    }
    case Keyword::F: c.font = std::max(value, 0); break;
    case Keyword::Fs: c.halfPoints = std::clamp(value, 1, 3276); break;
    case Keyword::B: c.bold = on; break;
    case Keyword::I: c.italic = on; break;
    case Keyword::Ul: c.underline = on; break;
    case Keyword::Ulnone: c.underline = false; break;
    case Keyword::Strike: c.strike = on; break;
    case Keyword::Cf: c.foreground = std::max(value, 0); break;
    case Keyword::Cb: c.background = std::max(value, 0); break;
    case Keyword::Super: c.verticalShift = 1; break;
    case Keyword::Sub: c.verticalShift = -1; break;
    case Keyword::Nosupersub: c.verticalShift = 0; break;
    case Keyword::Deff: m_defaultFont = std::max(value, 0); break;
    case Keyword::Ansicpg: m_codePage = value; break;
    case Keyword::Mac: m_codePage = 10000; break;
    case Keyword::Ansi: m_codePage = 1252; break;
    case Keyword::Pard: p = ParaProps(); break;
    case Keyword::Ql: p.alignment = Qt::AlignLeft; break;
    case Keyword::Qr: p.alignment = Qt::AlignRight; break;
    case Keyword::Qc: p.alignment = Qt::AlignHCenter; break;
    case Keyword::Qj: p.alignment = Qt::AlignJustify; break;
    case Keyword::Li: p.leftIndent = parameter; break;
    case Keyword::Ri: p.rightIndent = parameter; break;
    case Keyword::Fi: p.firstIndent = parameter; break;
    case Keyword::Sb: p.spaceBefore = parameter; break;
    case Keyword::Sa: p.spaceAfter = parameter; break;
    case Keyword::Sl: p.lineSpacing = parameter; break;
    case Keyword::Slmult: p.lineMultiple = on; break;
    case Keyword::Tx:
        if (p.tabs.size() < 64)
            p.tabs.push_back(parameter);
        break;
    default: break;
    }
}

void Parser::paragraph()
{
    if (m_skipCount > 0) {
        --m_skipCount;
        return;
    }
    if (m_state.dropText)
        return;
    flushText();
    m_wordLength = 0;
    applyBlockFormat();
    // The next paragraph starts with the properties in force now; most documents set
    // them before the paragraph mark, so its format rarely changes again.
    m_cursor.insertBlock(m_blockFormat);
}

// Text layout looks for a line break across a whole word for each line it fills, so one
// huge word (a damaged document) takes time quadratic in its length. A break opportunity
// every maximumWordLength letters keeps it linear; no real word comes near that length.
void Parser::breakLongWords()
{
    constexpr qsizetype maximumWordLength = 10000;
    if (m_wordLength + m_pending.size() < maximumWordLength) {
        // The common case: only where the last word of the run starts matters.
        qsizetype last = m_pending.size();
        while (last > 0 && !m_pending.at(last - 1).isSpace())
            --last;
        m_wordLength = last == 0 ? m_wordLength + m_pending.size() : m_pending.size() - last;
        return;
    }
    QString broken;
    broken.reserve(m_pending.size() + m_pending.size() / maximumWordLength + 1);
    for (const QChar c : std::as_const(m_pending)) {
        broken.append(c);
        if (c.isSpace()) {
            m_wordLength = 0;
        } else if (++m_wordLength >= maximumWordLength) {
            broken.append(QChar(0x200B)); // zero width space
            m_wordLength = 0;
        }
    }
    m_pending.swap(broken);
}

void Parser::flushText()
{
    if (m_pending.isEmpty())
        return;
    breakLongWords();
    CachedFormat &cached = m_formatCache[m_formatIndex];
    m_cursor.insertText(m_pending, cached.format);
    m_pending.resize(0); // keeps its buffer for the next run
    if (!cached.fromDocument) {
        cached.fromDocument = true;
        if (const QTextCharFormat inserted = m_cursor.charFormat(); inserted == cached.format)
            cached.format = inserted;
    }
}

QColor Parser::color(int index) const
{
    if (index <= 0)
        return {};
    if (size_t(index) < m_expandedColors.size() && m_expandedColors[index].isValid())
        return m_expandedColors[index];
    if (size_t(index) < m_colors.size())
        return m_colors[index];
    return {};
}

size_t Parser::cachedFormatIndex()
{
    for (size_t i = 0; i < m_formatCache.size(); ++i)
        if (m_formatCache[i].props == m_state.chars)
            return i;
    if (m_formatCache.size() >= 64)
        m_formatCache.clear(); // nothing collected refers to it: the text was just sent
    m_formatCache.push_back({m_state.chars, charFormat()});
    return m_formatCache.size() - 1;
}

QTextCharFormat Parser::charFormat()
{
    const CharProps &c = m_state.chars;
    QTextCharFormat format;
    const int fontIndex = c.font >= 0 ? c.font : m_defaultFont;
    const auto entry = m_fonts.constFind(fontIndex);
    if (entry != m_fonts.constEnd() && !entry->name.isEmpty()) {
        const FontFace face = substituteFont(entry->name);
        format.setFontFamilies({face.family});
        format.setProperty(DocumentFontNameProperty, entry->name);
        if (face.weight != QFont::Normal)
            format.setFontWeight(face.weight);
        if (face.italic)
            format.setFontItalic(true);
    }
    format.setFontPointSize(c.halfPoints / 2.0);
    if (c.bold)
        format.setFontWeight(QFont::Bold);
    if (c.italic)
        format.setFontItalic(true);
    if (c.underline)
        format.setFontUnderline(true);
    if (c.strike)
        format.setFontStrikeOut(true);
    if (const QColor foreground = color(c.foreground); foreground.isValid())
        format.setForeground(foreground);
    if (const QColor background = color(c.background); background.isValid())
        format.setBackground(background);
    if (c.verticalShift > 0)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (c.verticalShift < 0)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (!c.link.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(c.link);
    }
    return format;
}

void Parser::applyBlockFormat()
{
    if (m_blockFormatValid && m_blockProps == m_state.para)
        return;
    m_blockProps = m_state.para;
    m_blockFormat = blockFormat();
    m_blockFormatValid = true;
    m_cursor.setBlockFormat(m_blockFormat);
}

QTextBlockFormat Parser::blockFormat() const
{
    const ParaProps &p = m_state.para;
    const qreal perTwip = m_pixelsPerPoint / twipsPerPoint;
    QTextBlockFormat format;
    format.setAlignment(p.alignment);
    if (p.leftIndent)
        format.setLeftMargin(p.leftIndent * perTwip);
    if (p.rightIndent)
        format.setRightMargin(p.rightIndent * perTwip);
    if (p.firstIndent)
        format.setTextIndent(p.firstIndent * perTwip);
    if (p.spaceBefore)
        format.setTopMargin(p.spaceBefore * perTwip);
    if (p.spaceAfter)
        format.setBottomMargin(p.spaceAfter * perTwip);
    if (p.lineSpacing != 0) {
        if (p.lineMultiple)
            format.setLineHeight(std::abs(p.lineSpacing) * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        else if (p.lineSpacing < 0)
            format.setLineHeight(-p.lineSpacing * perTwip, QTextBlockFormat::FixedHeight);
        else
            format.setLineHeight(p.lineSpacing * perTwip, QTextBlockFormat::MinimumHeight);
    }
    if (!p.tabs.empty()) {
        QList<QTextOption::Tab> tabs;
        for (const int position : p.tabs)
            tabs.append(QTextOption::Tab(position * perTwip, QTextOption::LeftTab));
        format.setTabPositions(tabs);
    }
    return format;
}

QString Parser::hyperlinkTarget(const QString &instruction)
{
    const QString text = instruction.trimmed();
    if (!text.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive))
        return {};
    QString url;
    QString fragment;
    bool local = false;
    qsizetype i = 9;
    while (i < text.size()) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            local = text[i + 1] == u'l';
            i += 2;
        } else if (text[i] == u'"') {
            const qsizetype close = text.indexOf(QLatin1Char('"'), i + 1);
            const QString quoted = text.mid(i + 1, close < 0 ? -1 : close - i - 1);
            if (local)
                fragment = quoted;
            else if (url.isEmpty())
                url = quoted;
            local = false;
            i = close < 0 ? text.size() : close + 1;
        } else if (!text[i].isSpace()) {
            const qsizetype space = text.indexOf(QLatin1Char(' '), i);
            if (url.isEmpty() && !local)
                url = text.mid(i, space < 0 ? -1 : space - i);
            i = space < 0 ? text.size() : space;
        } else {
            ++i;
        }
    }
    return fragment.isEmpty() ? url : url + QLatin1Char('#') + fragment;
}

void Parser::finishPicture()
{
    const Picture &p = m_picture;
    if (p.kind == PictureKind::Unknown || p.bytes.isEmpty())
        return;
    // In double: the values are any int the text holds, and their products overflow int.
    qreal width = double(p.widthGoal) / twipsPerPoint * double(p.scaleX) / 100.0;
    qreal height = double(p.heightGoal) / twipsPerPoint * double(p.scaleY) / 100.0;
    if (width <= 0 || height <= 0) {
        width = double(p.pixelWidth) * double(p.scaleX) / 100.0;
        height = double(p.pixelHeight) * double(p.scaleY) / 100.0;
    }
    const QString extension = p.kind == PictureKind::Png ? QStringLiteral("png") : QStringLiteral("jpeg");
    insertImage(QStringLiteral("picture-%1.%2").arg(++m_pictureCount).arg(extension), p.bytes, width, height);
}

void Parser::finishGraphic()
{
    const QString name = m_graphic.name.trimmed();
    if (name.isEmpty())
        return;
    const std::optional<QByteArray> attachment = m_attachments(name);
    if (!attachment)
        return;
    insertImage(name, *attachment, m_graphic.width / twipsPerPoint, m_graphic.height / twipsPerPoint);
}

void Parser::insertImage(const QString &fileName, const QByteArray &bytes, qreal widthPoints, qreal heightPoints)
{
    if (!(widthPoints > 0 && heightPoints > 0)) {
        QBuffer buffer(const_cast<QByteArray *>(&bytes));
        buffer.open(QIODevice::ReadOnly);
        const QSize size = QImageReader(&buffer).size();
        if (!size.isValid())
            return; // not a picture we can show
        widthPoints = size.width();
        heightPoints = size.height();
    }
    // A picture larger than any page would make the page's layout unusable: it is left out
    // and the rest of the text shows.
    if (!(widthPoints <= RtfReader::maximumPictureExtent && heightPoints <= RtfReader::maximumPictureExtent)) {
        qWarning("RTF picture %s of %g x %g points is too large to show; left out", qPrintable(fileName), widthPoints, heightPoints);
        return;
    }
    flushText();
    const QString name = QLatin1String(attachmentScheme) + QLatin1Char(':') + QString::fromLatin1(QUrl::toPercentEncoding(fileName));
    m_document.addResource(QTextDocument::ImageResource, QUrl(name), bytes);
    QTextImageFormat format;
    format.merge(charFormat());
    format.setObjectType(QTextFormat::ImageObject);
    format.setName(name);
    format.setWidth(widthPoints * m_pixelsPerPoint);
    format.setHeight(heightPoints * m_pixelsPerPoint);
    format.setProperty(AttachmentFileNameProperty, fileName);
    m_cursor.insertImage(format);
}

} // namespace

bool RtfReader::read(const QByteArray &rtf, QTextDocument &document, const RtfAttachments &attachments)
{
    return read(rtf, document, [&attachments](const QString &fileName) -> std::optional<QByteArray> {
        const auto attachment = attachments.constFind(fileName);
        if (attachment == attachments.constEnd())
            return std::nullopt;
        return *attachment;
    });
}

bool RtfReader::read(const QByteArray &rtf, QTextDocument &document, const RtfAttachmentSource &attachments)
{
    document.clear();
    qsizetype start = 0;
    if (rtf.startsWith("\xEF\xBB\xBF"))
        start = 3;
    while (start < rtf.size() && (rtf[start] == ' ' || rtf[start] == '\r' || rtf[start] == '\n' || rtf[start] == '\t'))
        ++start;
    if (rtf.mid(start, 5) != "{\\rtf")
        return false;
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    Parser(rtf.mid(start), document, attachments).run();
    document.setUndoRedoEnabled(undo);
    return true;
}

} // namespace trestle
