#include "MAIN/settings/shortcuts/KeyboardSetup.h"
#include "MAIN/settings/shortcuts/ModifierFlags.h"
#include "MAIN/settings/shortcuts/SpecialKey.h"
#include "testsupport/QtPrinters.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace quillmark {

namespace {

using M = ModifierFlags;
using Key = KeyboardSetup::ShortcutKey;

QString u(const char16_t *text) { return QString::fromUtf16(text); }

QString special(SpecialKey key) { return specialKeyText(key); }

// The desktop's key names, as the menus write them.
TEST(KeyTables, DisplayText)
{
    const struct {
        QString key;
        quint64 mask;
        QString expected;
    } cases[] = {
        {QStringLiteral("a"), 0, QStringLiteral("A")},
        {QStringLiteral("n"), M::command, QStringLiteral("Ctrl+N")},
        {QStringLiteral("L"), M::command, QStringLiteral("Ctrl+Shift+L")},
        {QStringLiteral("l"), M::shift | M::command, QStringLiteral("Ctrl+Shift+L")},
        {QStringLiteral("l"), M::control | M::option | M::command, QStringLiteral("Meta+Ctrl+Alt+L")},
        {QStringLiteral("+"), M::command, QStringLiteral("Ctrl++")},
        {QStringLiteral("0"), M::command, QStringLiteral("Ctrl+0")},
        {special(SpecialKey::leftArrow), M::option, QStringLiteral("Alt+Left")},
        {special(SpecialKey::upArrow), M::control | M::option | M::command, QStringLiteral("Meta+Ctrl+Alt+Up")},
        {special(SpecialKey(0xF708)), M::command, QStringLiteral("Ctrl+F5")},
        {special(SpecialKey::f35), 0, QStringLiteral("F35")},
        {special(SpecialKey::deleteKey), M::command, QStringLiteral("Ctrl+Backspace")},
        // Keys Qt has no name for keep their symbol.
        {QString(), M::command, QStringLiteral("Ctrl")},
        {special(SpecialKey::user), M::option | M::shift, QStringLiteral("Alt+Shift+") + keyDisplaySymbol(special(SpecialKey::user))},
        // Bits other than the four modifiers are not shown.
        {QStringLiteral("k"), M::capsLock | M::numericPad | M::function, QStringLiteral("K")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Key(c.key, c.mask).displayText(), c.expected) << c.key.toStdString();
}

TEST(KeyTables, SpecialKeysAndSymbols)
{
    const QList<SpecialKey> &table = specialKeyTable();
    ASSERT_EQ(table.size(), 82);
    EXPECT_EQ(table.first(), SpecialKey::upArrow);
    EXPECT_EQ(table.at(4), SpecialKey::f1);
    EXPECT_EQ(table.at(38), SpecialKey::f35);
    EXPECT_EQ(table.last(), SpecialKey::paragraphSeparator);

    EXPECT_EQ(keyDisplaySymbol(QStringLiteral("ab")), QStringLiteral("ab"));
    EXPECT_EQ(keyDisplaySymbol(QString()), QString());
    EXPECT_FALSE(specialKeyForKey(QString()));
    EXPECT_EQ(specialKeyForKey(QString(QChar(0x7F))), SpecialKey::deleteKey);
    EXPECT_EQ(specialKeySymbol(SpecialKey::formFeed), u(u"\u2193"));
    EXPECT_EQ(specialKeySymbol(SpecialKey::pageDown), u(u"\u21DF"));
}

TEST(KeyTables, ModifierNames)
{
    EXPECT_EQ(ModifierFlags::description(0), QStringLiteral("[]"));
    EXPECT_EQ(ModifierFlags::description(M::shift | M::command), QStringLiteral("[\"shift\", \"command\"]"));
    EXPECT_EQ(ModifierFlags::description(M::capsLock | M::function), QStringLiteral("[\"capsLock\", \"function\"]"));
    EXPECT_EQ(ModifierFlags::hotKeyModifiers(M::control | M::option | M::command), 6400u);
    EXPECT_EQ(Key(QStringLiteral("L"), M::command).hotKeyModifiers(), 256u + 512u);
}

TEST(KeyTables, StoredKeysBecomeQtKeySequences)
{
    const struct {
        QString key;
        quint64 mask;
        QList<QKeySequence> expected;
    } cases[] = {
        {QStringLiteral("l"), M::command, {QKeySequence(Qt::CTRL | Qt::Key_L)}},
        {QStringLiteral("L"), M::command, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)}},
        {QStringLiteral("+"), M::command, {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
        {QStringLiteral("s"), M::control, {QKeySequence(Qt::META | Qt::Key_S)}},
        {QStringLiteral("!"),
         M::shift | M::command,
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Exclam), QKeySequence(Qt::CTRL | Qt::Key_Exclam)}},
        {special(SpecialKey::upArrow), M::control | M::option | M::command, {QKeySequence(Qt::META | Qt::ALT | Qt::CTRL | Qt::Key_Up)}},
        {special(SpecialKey::f1), M::shift, {QKeySequence(Qt::SHIFT | Qt::Key_F1)}},
        {special(SpecialKey::deleteKey), M::command, {QKeySequence(Qt::CTRL | Qt::Key_Backspace)}},
        {special(SpecialKey::user), M::command, {}},
        {QString(), M::command, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Key(c.key, c.mask).keySequences(), c.expected) << c.key.toStdString();
}

TEST(KeyTables, KeyPressesBecomeStoredKeys)
{
    const struct {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        std::optional<Key> primary;
        std::optional<Key> alternate;
    } cases[] = {
        {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, Key(QStringLiteral("A"), M::command | M::shift), {}},
        {Qt::Key_A, Qt::ControlModifier, Key(QStringLiteral("a"), M::command), {}},
        {Qt::Key_Exclam, Qt::ControlModifier | Qt::ShiftModifier, Key(QStringLiteral("!"), M::command | M::shift),
         Key(QStringLiteral("!"), M::command)},
        {Qt::Key_L,
         Qt::MetaModifier | Qt::AltModifier | Qt::ControlModifier,
         Key(QStringLiteral("l"), M::control | M::option | M::command),
         {}},
        {Qt::Key_Up, Qt::ShiftModifier, Key(special(SpecialKey::upArrow), M::shift), {}},
        {Qt::Key_F5, Qt::ControlModifier | Qt::KeypadModifier, Key(special(SpecialKey(0xF708)), M::command), {}},
        {Qt::Key_Escape, Qt::NoModifier, {}, {}},
        {Qt::Key_Control, Qt::ControlModifier, {}, {}},
        {Qt::Key_VolumeUp, Qt::NoModifier, {}, {}},
    };
    for (const auto &c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers);
        const auto [primary, alternate] = Key::shortcutKeys(event);
        EXPECT_EQ(primary.has_value(), c.primary.has_value()) << c.qtKey;
        EXPECT_EQ(alternate.has_value(), c.alternate.has_value()) << c.qtKey;
        if (primary && c.primary) {
            EXPECT_EQ(primary->key, c.primary->key) << c.qtKey;
            EXPECT_EQ(primary->mask, c.primary->mask) << c.qtKey;
        }
        if (alternate && c.alternate) {
            EXPECT_EQ(alternate->key, c.alternate->key) << c.qtKey;
            EXPECT_EQ(alternate->mask, c.alternate->mask) << c.qtKey;
        }
    }
}

TEST(KeyTables, KeyEqualityComparesFourModifiersAndExactText)
{
    EXPECT_EQ(Key(QStringLiteral("l"), M::command), Key(QStringLiteral("l"), M::command | M::capsLock | M::function));
    EXPECT_FALSE(Key(QStringLiteral("L"), M::command) == Key(QStringLiteral("l"), M::command));
    EXPECT_FALSE(Key(QStringLiteral("l"), M::command) == Key(QStringLiteral("l"), M::command | M::shift));
}

} // namespace

} // namespace quillmark
