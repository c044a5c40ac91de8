#include "Trestle/FontSubstitution.h"

#include <QFontDatabase>
#include <QHash>
#include <QMutex>

#include <array>
#include <utility>

namespace trestle {

namespace {

constexpr const char *systemUiFamily = "";

// Keys are lower-case family names without spaces; an empty value means the desktop's UI font.
const QHash<QString, QString> &familyTable()
{
    static const QHash<QString, QString> table = [] {
        const std::pair<const char *, const char *> entries[] = {
            {"menlo", "DejaVu Sans Mono"},
            {"monaco", "DejaVu Sans Mono"},
            {"sfmono", "DejaVu Sans Mono"},
            {"sfnsmono", "DejaVu Sans Mono"},
            {"andalemono", "DejaVu Sans Mono"},
            {"courier", "Liberation Mono"},
            {"couriernew", "Liberation Mono"},
            {"helvetica", "Liberation Sans"},
            {"helveticaneue", "Liberation Sans"},
            {"arial", "Liberation Sans"},
            {"times", "Liberation Serif"},
            {"timesnewroman", "Liberation Serif"},
            {"timesnewromanps", "Liberation Serif"},
            {"couriernewps", "Liberation Mono"},
            {"arialps", "Liberation Sans"},
            {"applecoloremoji", "Noto Color Emoji"},
            {"sfpro", systemUiFamily},
            {"sfprotext", systemUiFamily},
            {"sfprodisplay", systemUiFamily},
            {"sfprorounded", "Quicksand"},
            {"arialrounded", "Quicksand"},
            {"sfns", systemUiFamily},
            {"sfnstext", systemUiFamily},
            {"sfnsdisplay", systemUiFamily},
            {".sfns", systemUiFamily},
            {".sfnstext", systemUiFamily},
            {".sfnsdisplay", systemUiFamily},
            {".applesystemuifont", systemUiFamily},
            {"lucidagrande", systemUiFamily},
            {"systemfont", systemUiFamily},
            {"system-ui", systemUiFamily},
        };
        QHash<QString, QString> map;
        for (const auto &[key, family] : entries)
            map.insert(QString::fromLatin1(key), QString::fromLatin1(family));
        return map;
    }();
    return table;
}

struct StyleWord {
    const char *word;
    QFont::Weight weight;
    bool italic;
    bool setsWeight;
};

// Longest words first, so "semibold" is not read as "bold".
constexpr std::array<StyleWord, 19> styleWords{{
    {"ultralight", QFont::ExtraLight, false, true},
    {"extralight", QFont::ExtraLight, false, true},
    {"extrabold", QFont::ExtraBold, false, true},
    {"demibold", QFont::DemiBold, false, true},
    {"semibold", QFont::DemiBold, false, true},
    {"regular", QFont::Normal, false, false},
    {"oblique", QFont::Normal, true, false},
    {"italic", QFont::Normal, true, false},
    {"medium", QFont::Medium, false, true},
    {"light", QFont::Light, false, true},
    {"heavy", QFont::Black, false, true},
    {"black", QFont::Black, false, true},
    {"roman", QFont::Normal, false, false},
    {"thin", QFont::Thin, false, true},
    {"bold", QFont::Bold, false, true},
    {"book", QFont::Normal, false, false},
    {"psmt", QFont::Normal, false, false},
    {"mt", QFont::Normal, false, false},
    {"it", QFont::Normal, true, false},
}};

FontFace resolve(const QString &name)
{
    FontFace face;
    QString key = name.toLower();
    key.remove(QLatin1Char(' '));
    const qsizetype dash = key.indexOf(QLatin1Char('-'), 1);
    QString family = dash > 0 ? key.left(dash) : key;
    QString style = dash > 0 ? key.mid(dash + 1) : QString();

    // Styles written into the family itself: "SF Pro Text Bold", "ArialMT".
    QString trimmed = family;
    QString trailing;
    while (!familyTable().contains(trimmed)) {
        bool stripped = false;
        for (const StyleWord &word : styleWords) {
            const QLatin1String text(word.word);
            if (text.size() > 1 && trimmed.size() > text.size() && trimmed.endsWith(text) && text != QLatin1String("it")) {
                trailing.prepend(text);
                trimmed.chop(text.size());
                stripped = true;
                break;
            }
        }
        if (!stripped)
            break;
    }
    if (familyTable().contains(trimmed)) {
        family = trimmed;
        style.prepend(trailing);
    }

    while (!style.isEmpty()) {
        bool matched = false;
        for (const StyleWord &word : styleWords) {
            const QLatin1String text(word.word);
            if (style.startsWith(text)) {
                if (word.setsWeight)
                    face.weight = word.weight;
                face.italic = face.italic || word.italic;
                style.remove(0, text.size());
                matched = true;
                break;
            }
        }
        if (!matched)
            break;
    }

    const auto entry = familyTable().constFind(family);
    if (entry == familyTable().constEnd())
        face.family = dash > 0 ? name.left(name.indexOf(QLatin1Char('-'), 1)) : name;
    else if (entry->isEmpty())
        face.family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    else
        face.family = *entry;
    return face;
}

} // namespace

FontFace substituteFont(const QString &documentFontName)
{
    // Documents are also read off the GUI thread (the development menu's scans).
    static QMutex mutex;
    static QHash<QString, FontFace> cache;
    const QMutexLocker lock(&mutex);
    const auto cached = cache.constFind(documentFontName);
    if (cached != cache.constEnd())
        return *cached;
    const FontFace face = resolve(documentFontName);
    cache.insert(documentFontName, face);
    return face;
}

QFont substitutedFont(const QString &documentFontName, qreal pointSize)
{
    const FontFace face = substituteFont(documentFontName);
    QFont font(face.family);
    font.setWeight(face.weight);
    font.setItalic(face.italic);
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    return font;
}

} // namespace trestle
