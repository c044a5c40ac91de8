#include "MAIN/settings/shortcuts/SpecialKey.h"

#include <QHash>

namespace quillmark {

namespace {

struct SpecialKeyInfo {
    SpecialKey key;
    const char16_t *symbol; // nullptr: "F" and the number
    int qtKey; // 0: Qt has no such key
};

constexpr const char16_t *unknownSymbol = u"\u2370";

// Where two special keys share a Qt key, the first is the one a key press gives.
const QList<SpecialKeyInfo> &infoTable()
{
    static const QList<SpecialKeyInfo> table = [] {
        QList<SpecialKeyInfo> t = {
            {SpecialKey::upArrow, u"\u2191", Qt::Key_Up},
            {SpecialKey::downArrow, u"\u2193", Qt::Key_Down},
            {SpecialKey::leftArrow, u"\u2190", Qt::Key_Left},
            {SpecialKey::rightArrow, u"\u2192", Qt::Key_Right},
        };
        for (int n = 0; n < 35; ++n)
            t.append({SpecialKey(char32_t(SpecialKey::f1) + n), nullptr, Qt::Key_F1 + n});
        t += QList<SpecialKeyInfo>{
            {SpecialKey::insert, unknownSymbol, Qt::Key_Insert},
            {SpecialKey::deleteForward, u"\u2326", Qt::Key_Delete},
            {SpecialKey::home, u"\u2912", Qt::Key_Home},
            {SpecialKey::begin, unknownSymbol, 0},
            {SpecialKey::end, u"\u2913", Qt::Key_End},
            {SpecialKey::pageUp, u"\u21DE", Qt::Key_PageUp},
            {SpecialKey::pageDown, u"\u21DF", Qt::Key_PageDown},
            {SpecialKey::printScreen, u"", Qt::Key_Print},
            {SpecialKey::scrollLock, u"", Qt::Key_ScrollLock},
            {SpecialKey::pause, u"\u00B9", Qt::Key_Pause},
            {SpecialKey::sysReq, u"\u26AC", Qt::Key_SysReq},
            {SpecialKey::breakKey, u"\u00B2", 0},
            {SpecialKey::reset, u"\u00B3", 0},
            {SpecialKey::stop, u"\u2074", Qt::Key_Stop},
            {SpecialKey::menu, u"\u2075", Qt::Key_Menu},
            {SpecialKey::user, u"\u2076", 0},
            {SpecialKey::system, u"\u2077", 0},
            {SpecialKey::print, u"\u2078", Qt::Key_Printer},
            {SpecialKey::clearLine, u"\u2079", 0},
            {SpecialKey::clearDisplay, u"\u2612", Qt::Key_Clear},
            {SpecialKey::insertLine, unknownSymbol, 0},
            {SpecialKey::deleteLine, unknownSymbol, 0},
            {SpecialKey::insertCharacter, unknownSymbol, 0},
            {SpecialKey::deleteCharacter, unknownSymbol, 0},
            {SpecialKey::prev, unknownSymbol, 0},
            {SpecialKey::next, unknownSymbol, 0},
            {SpecialKey::select, unknownSymbol, Qt::Key_Select},
            {SpecialKey::execute, unknownSymbol, Qt::Key_Execute},
            {SpecialKey::undo, unknownSymbol, Qt::Key_Undo},
            {SpecialKey::redo, unknownSymbol, Qt::Key_Redo},
            {SpecialKey::find, unknownSymbol, Qt::Key_Find},
            {SpecialKey::help, u"?\u20DD", Qt::Key_Help},
            {SpecialKey::modeSwitch, u"fn", Qt::Key_Mode_switch},
            {SpecialKey::enter, u"\u2324", Qt::Key_Enter},
            {SpecialKey::backspace, u"\u232B", Qt::Key_Backspace},
            {SpecialKey::tab, u"\u21E5", Qt::Key_Tab},
            {SpecialKey::newline, u"\u21A9", 0},
            {SpecialKey::formFeed, u"\u2193", 0},
            {SpecialKey::carriageReturn, u"\u21A9", Qt::Key_Return},
            {SpecialKey::backTab, u"\u21E4", Qt::Key_Backtab},
            // The key left of the Backspace position types U+007F on some keyboards;
            // it stands for the same key as backspace.
            {SpecialKey::deleteKey, u"\u2326", Qt::Key_Backspace},
            {SpecialKey::lineSeparator, unknownSymbol, 0},
            {SpecialKey::paragraphSeparator, unknownSymbol, 0},
        };
        return t;
    }();
    return table;
}

const SpecialKeyInfo *specialKeyInfo(SpecialKey key)
{
    static const QHash<char32_t, int> index = [] {
        QHash<char32_t, int> h;
        const auto &table = infoTable();
        for (int i = 0; i < table.size(); ++i)
            h.insert(char32_t(table[i].key), i);
        return h;
    }();
    const auto it = index.constFind(char32_t(key));
    return it == index.constEnd() ? nullptr : &infoTable()[*it];
}

} // namespace

const QList<SpecialKey> &specialKeyTable()
{
    static const QList<SpecialKey> keys = [] {
        QList<SpecialKey> k;
        for (const SpecialKeyInfo &info : infoTable())
            k.append(info.key);
        return k;
    }();
    return keys;
}

std::optional<SpecialKey> specialKeyForKey(const QString &keyText)
{
    if (keyText.isEmpty())
        return std::nullopt;
    const char32_t first = keyText.toUcs4().value(0);
    if (const SpecialKeyInfo *info = specialKeyInfo(SpecialKey(first)))
        return info->key;
    return std::nullopt;
}

QString specialKeySymbol(SpecialKey key)
{
    const SpecialKeyInfo *info = specialKeyInfo(key);
    if (!info)
        return QString::fromUtf16(unknownSymbol);
    if (!info->symbol)
        return QStringLiteral("F%1").arg(char32_t(key) - char32_t(SpecialKey::f1) + 1);
    return QString::fromUtf16(info->symbol);
}

QString keyDisplaySymbol(const QString &keyText)
{
    if (const auto special = specialKeyForKey(keyText))
        return specialKeySymbol(*special);
    return keyText;
}

QString specialKeyText(SpecialKey key)
{
    const char32_t c = char32_t(key);
    return QString::fromUcs4(&c, 1);
}

int qtKeyForSpecialKey(SpecialKey key)
{
    const SpecialKeyInfo *info = specialKeyInfo(key);
    return info ? info->qtKey : 0;
}

std::optional<SpecialKey> specialKeyForQtKey(int qtKey)
{
    if (qtKey == 0)
        return std::nullopt;
    for (const SpecialKeyInfo &info : infoTable()) {
        if (info.qtKey == qtKey)
            return info.key;
    }
    return std::nullopt;
}

} // namespace quillmark
