#include "MAIN/settings/shortcuts/GlobalHotKeys.h"
#include "MAIN/settings/shortcuts/KeyboardSetup.h"
#include "MAIN/settings/shortcuts/MenuItemLookup.h"
#include "MAIN/settings/shortcuts/ModifierFlags.h"
#include "MAIN/settings/shortcuts/SpecialKey.h"
#include "testsupport/QtPrinters.h"

#include <QAction>
#include <QJsonDocument>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace quillmark {

namespace {

using M = ModifierFlags;
using Action = KeyboardSetup::Action;
using Key = KeyboardSetup::ShortcutKey;

// "Shortcuts" as the settings file holds it, shared by the tables made over it, so a
// second table made over the same store stands for the next start of the program; and
// the hot keys the tables register with.
struct StoredShortcuts {
    QJsonValue value;
    int writes = 0;
    GlobalHotKeys hotKeys;

    KeyboardSetup::Storage storage()
    {
        return {[this] { return value; },
                [this](const QJsonObject &object) {
                    value = object;
                    ++writes;
                }};
    }
};

QJsonValue json(const char *text) { return QJsonDocument::fromJson(text).object(); }

TEST(KeyboardSetup, DefaultsAndGroups)
{
    StoredShortcuts stored;
    KeyboardSetup setup(stored.storage(), stored.hotKeys);
    const auto all = setup.allShortcuts();
    ASSERT_EQ(all.size(), 23);
    EXPECT_EQ(all.first()->name, QStringLiteral("Open Search Popover"));
    EXPECT_EQ(all.last()->name, QStringLiteral("Expand All Content"));
    ASSERT_EQ(setup.groups().size(), 3);
    EXPECT_EQ(setup.groups()[0]->name, QStringLiteral("Menu Bar"));
    EXPECT_EQ(setup.groups()[1]->shortcuts.size(), 5);
    EXPECT_EQ(setup.groups()[2]->shortcuts.size(), 17);
    // The shortcuts share their key records with the mappings.
    EXPECT_EQ(all[1]->shortcutKey, setup.mappings().value(Action::newTab));
    EXPECT_EQ(*setup.mappings().value(Action::menuBarPopover), Key(QStringLiteral("l"), 1703936));
    EXPECT_EQ(KeyboardSetup::actionFromRawValue(4008), Action::liveExamples);
    EXPECT_FALSE(KeyboardSetup::actionFromRawValue(4007));

    setup.saveShortcutMappings();
    EXPECT_EQ(stored.value, QJsonValue(QJsonObject()));
}

// The keys a Linux desktop leaves to programs and uses for these commands elsewhere.
TEST(KeyboardSetup, DefaultsUseTheDesktopsUsualKeys)
{
    const struct {
        Action action;
        QString shown;
    } cases[] = {
        {Action::historyBackward, QStringLiteral("Alt+Left")},
        {Action::historyForward, QStringLiteral("Alt+Right")},
        {Action::zoomIn, QStringLiteral("Ctrl++")},
        {Action::zoomOut, QStringLiteral("Ctrl+-")},
        {Action::actualSize, QStringLiteral("Ctrl+0")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KeyboardSetup::defaultShortcutMappings().value(c.action).displayText(), c.shown);

    // A table stored by an earlier version, with the Mac keys it held, still loads as stored.
    StoredShortcuts stored;
    stored.value = json(R"({"4105": {"key": "\uF702", "mask": 1310720}, "4001": {"key": "=", "mask": 1048576}})");
    KeyboardSetup setup(stored.storage(), stored.hotKeys);
    EXPECT_EQ(setup.mappings().value(Action::historyBackward)->displayText(), QStringLiteral("Meta+Ctrl+Left"));
    EXPECT_EQ(setup.mappings().value(Action::actualSize)->displayText(), QStringLiteral("Ctrl+="));
    EXPECT_EQ(setup.mappings().value(Action::historyForward)->displayText(), QStringLiteral("Alt+Right"));
}

// What the two desktops bind for themselves by default, where a key never reaches a program:
// GNOME 43 as Debian 12 ships it (the key bindings of mutter, gnome-shell and the settings
// daemon, in their schemas), and KDE Plasma 5.27 (KWin, the session manager and screen locker,
// KRunner, Klipper, Spectacle, Dolphin's and Konsole's launchers, the task manager). Keys of
// special hardware (volume, media, brightness) are left out.
const QStringList gnomeBindings = {
    "Meta+F10",
    "Alt+Meta+Up",
    "Alt+Meta+Down",
    "Meta+A",
    "Meta+S",
    "Meta+V",
    "Meta+M",
    "Meta+N",
    "Meta+1",
    "Meta+2",
    "Meta+3",
    "Meta+4",
    "Meta+5",
    "Meta+6",
    "Meta+7",
    "Meta+8",
    "Meta+9",
    "Ctrl+Shift+Alt+R",
    "Print",
    "Alt+Print",
    "Shift+Print",
    "Ctrl+Alt+F1",
    "Ctrl+Alt+F2",
    "Ctrl+Alt+F3",
    "Ctrl+Alt+F4",
    "Ctrl+Alt+F5",
    "Ctrl+Alt+F6",
    "Ctrl+Alt+F7",
    "Ctrl+Alt+F8",
    "Ctrl+Alt+F9",
    "Ctrl+Alt+F10",
    "Ctrl+Alt+F11",
    "Ctrl+Alt+F12",
    "Meta+Esc",
    "Meta+Left",
    "Meta+Right",
    "Meta+P",
    "Ctrl+Alt+Del",
    "Meta+L",
    "Alt+Meta+8",
    "Alt+Meta+S",
    "Alt+Meta+=",
    "Alt+Meta+-",
    "Meta+F1",
    "Meta+O",
    "Meta+Home",
    "Meta+PgUp",
    "Alt+Meta+Left",
    "Ctrl+Alt+Left",
    "Meta+PgDown",
    "Alt+Meta+Right",
    "Ctrl+Alt+Right",
    "Ctrl+Alt+Up",
    "Ctrl+Alt+Down",
    "Meta+End",
    "Meta+`",
    "Alt+`",
    "Shift+Meta+`",
    "Shift+Alt+`",
    "Meta+Tab",
    "Alt+Tab",
    "Shift+Meta+Tab",
    "Shift+Alt+Tab",
    "Ctrl+Alt+Tab",
    "Ctrl+Shift+Alt+Tab",
    "Alt+F6",
    "Shift+Alt+F6",
    "Alt+Esc",
    "Shift+Alt+Esc",
    "Ctrl+Alt+Esc",
    "Ctrl+Shift+Alt+Esc",
    "Alt+F2",
    "Alt+Space",
    "Alt+F10",
    "Meta+Up",
    "Meta+Down",
    "Alt+F5",
    "Meta+H",
    "Alt+F4",
    "Alt+F7",
    "Alt+F8",
    "Shift+Meta+Home",
    "Shift+Meta+End",
    "Shift+Meta+PgUp",
    "Shift+Alt+Meta+Left",
    "Ctrl+Shift+Alt+Left",
    "Shift+Meta+PgDown",
    "Shift+Alt+Meta+Right",
    "Ctrl+Shift+Alt+Right",
    "Ctrl+Shift+Alt+Up",
    "Ctrl+Shift+Alt+Down",
    "Shift+Meta+Left",
    "Shift+Meta+Right",
    "Shift+Meta+Up",
    "Shift+Meta+Down",
    "Meta+Space",
    "Shift+Meta+Space",
};
const QStringList kdeBindings = {
    "Meta+P",
    "Alt+Shift+F2",
    "Meta+L",
    "Ctrl+Alt+L",
    "Ctrl+Alt+Del",
    "Ctrl+Alt+Shift+Del",
    "Ctrl+Alt+Shift+PgUp",
    "Ctrl+Alt+Shift+PgDown",
    "Meta+Ctrl+A",
    "Ctrl+Alt+A",
    "Ctrl+F7",
    "Ctrl+F8",
    "Ctrl+F9",
    "Ctrl+F10",
    "Ctrl+F12",
    "Meta+Ctrl+Esc",
    "Ctrl+Alt+Esc",
    "Ctrl+Esc",
    "Meta+F5",
    "Meta+F6",
    "Meta+D",
    "Meta+F8",
    "Meta+W",
    "Meta+G",
    "Alt+Shift+F12",
    "Meta+Ctrl+Left",
    "Meta+Ctrl+Right",
    "Meta+Ctrl+Up",
    "Meta+Ctrl+Down",
    "Meta+Ctrl+Shift+Left",
    "Meta+Ctrl+Shift+Right",
    "Meta+Ctrl+Shift+Up",
    "Meta+Ctrl+Shift+Down",
    "Meta+Alt+Left",
    "Meta+Alt+Right",
    "Meta+Alt+Up",
    "Meta+Alt+Down",
    "Ctrl+F1",
    "Ctrl+F2",
    "Ctrl+F3",
    "Ctrl+F4",
    "Alt+Tab",
    "Alt+Shift+Tab",
    "Alt+`",
    "Alt+~",
    "Alt+F3",
    "Alt+F4",
    "Meta+PgUp",
    "Meta+PgDown",
    "Meta+Left",
    "Meta+Right",
    "Meta+Up",
    "Meta+Down",
    "Meta+Shift+Left",
    "Meta+Shift+Right",
    "Meta+0",
    "Meta+=",
    "Meta+-",
    "Meta+Ctrl+I",
    "Meta+Ctrl+U",
    "Meta+Shift+F11",
    "Meta+Shift+F12",
    "Meta+E",
    "Ctrl+Alt+T",
    "Alt+Space",
    "Alt+F1",
    "Alt+F2",
    "Meta+.",
    "Meta+1",
    "Meta+2",
    "Meta+3",
    "Meta+4",
    "Meta+5",
    "Meta+6",
    "Meta+7",
    "Meta+8",
    "Meta+9",
    "Meta+Ctrl+X",
    "Meta+Ctrl+R",
    "Meta+Ctrl+V",
    "Ctrl+Alt+X",
    "Ctrl+Alt+R",
    "Ctrl+Alt+V",
    "Meta+Alt+P",
    "Meta+Alt+K",
    "Meta+Q",
    "Meta+Tab",
    "Meta+V",
    "Meta+S",
    "Print",
    "Shift+Print",
    "Meta+Print",
    "Meta+Shift+Print",
    "Meta+Ctrl+Print",
    "Meta+Shift+S",
};

// No default needs the Meta (Super) key, which both desktops keep for themselves, nor a key
// either of them binds by default: the command would never see it.
TEST(KeyboardSetup, DefaultsStayOffTheDesktopsOwnKeys)
{
    QList<QKeySequence> desktop;
    for (const QString &binding : gnomeBindings + kdeBindings) {
        const QKeySequence sequence = QKeySequence::fromString(binding, QKeySequence::PortableText);
        ASSERT_FALSE(sequence.isEmpty()) << binding.toStdString();
        desktop.append(sequence);
    }
    for (const Action action : KeyboardSetup::allActions()) {
        const Key key = KeyboardSetup::defaultShortcutMappings().value(action);
        const std::string name = KeyboardSetup::actionName(action).toStdString();
        EXPECT_FALSE(key.mask & M::control) << name << ": " << key.displayText().toStdString();
        ASSERT_FALSE(key.keySequences().isEmpty()) << name;
        for (const QKeySequence &sequence : key.keySequences())
            EXPECT_FALSE(desktop.contains(sequence)) << name << ": " << key.displayText().toStdString();
    }
}

TEST(KeyboardSetup, SavesOnlyWhatDiffersFromTheDefaults)
{
    StoredShortcuts stored;
    KeyboardSetup setup(stored.storage(), stored.hotKeys);
    *setup.mappings().value(Action::newTab) = Key(QStringLiteral("t"), M::command);
    // Other bits than the four modifiers make no difference.
    setup.mappings().value(Action::zoomIn)->mask |= M::numericPad;
    // Upper and lower case do.
    *setup.mappings().value(Action::searchTopic) = Key(QStringLiteral("L"), M::command);
    setup.saveShortcutMappings();
    EXPECT_EQ(stored.value, json(R"({"1001": {"key": "t", "mask": 1048576},
                                     "1005": {"key": "L", "mask": 1048576}})"));

    KeyboardSetup restarted(stored.storage(), stored.hotKeys);
    EXPECT_EQ(*restarted.mappings().value(Action::newTab), Key(QStringLiteral("t"), M::command));
    EXPECT_EQ(restarted.mappings().value(Action::zoomIn)->mask, M::command);
    EXPECT_EQ(restarted.mappings().value(Action::searchTopic)->key, QStringLiteral("L"));
}

TEST(KeyboardSetup, OneBadStoredEntryDropsOnlyItself)
{
    const struct {
        const char *name;
        const char *stored;
    } cases[] = {
        {"mask as text", R"({"1001": {"key": "t", "mask": 1048576}, "4002": {"key": "k", "mask": "x"},
                            "4302": {"key": "e", "mask": 1048576}})"},
        {"entry not an object", R"({"1001": {"key": "t", "mask": 1048576}, "4002": 7,
                                   "4302": {"key": "e", "mask": 1048576}})"},
        {"empty entry", R"({"1001": {"key": "t", "mask": 1048576}, "4002": {},
                           "4302": {"key": "e", "mask": 1048576}})"},
        {"negative mask", R"({"1001": {"key": "t", "mask": 1048576}, "4002": {"key": "k", "mask": -1},
                             "4302": {"key": "e", "mask": 1048576}})"},
        {"unknown action", R"({"1001": {"key": "t", "mask": 1048576}, "9999": {"key": "k", "mask": 1},
                              "4302": {"key": "e", "mask": 1048576}})"},
    };
    for (const auto &c : cases) {
        StoredShortcuts stored;
        stored.value = json(c.stored);
        KeyboardSetup setup(stored.storage(), stored.hotKeys);
        EXPECT_EQ(*setup.mappings().value(Action::newTab), Key(QStringLiteral("t"), M::command)) << c.name;
        EXPECT_EQ(*setup.mappings().value(Action::zoomIn), KeyboardSetup::defaultShortcutMappings().value(Action::zoomIn)) << c.name;
        EXPECT_EQ(*setup.mappings().value(Action::expandAllCards), Key(QStringLiteral("e"), M::command)) << c.name;
    }

    StoredShortcuts notAnObject;
    notAnObject.value = QJsonValue(QStringLiteral("garbage"));
    KeyboardSetup setup(notAnObject.storage(), notAnObject.hotKeys);
    EXPECT_EQ(KeyboardSetup::encodeShortcutMappings(setup.mappings()), QJsonObject());
    EXPECT_EQ(notAnObject.writes, 0);
}

TEST(KeyboardSetup, ResetToDefaultsIsSaved)
{
    StoredShortcuts stored;
    stored.value = json(R"({"1001": {"key": "t", "mask": 1048576}})");
    KeyboardSetup setup(stored.storage(), stored.hotKeys);
    const auto fileGroup = setup.groups()[1];
    int notified = 0;
    QObject::connect(&setup, &KeyboardSetup::mappingsChanged, [&] { ++notified; });

    setup.resetToDefaults();
    EXPECT_EQ(*setup.mappings().value(Action::newTab), Key(QStringLiteral("n"), M::command));
    EXPECT_EQ(setup.groups()[1], fileGroup); // the same group objects, with new shortcuts
    EXPECT_EQ(fileGroup->shortcuts[0]->shortcutKey, setup.mappings().value(Action::newTab));
    EXPECT_EQ(notified, 1);

    KeyboardSetup restarted(stored.storage(), stored.hotKeys);
    EXPECT_EQ(*restarted.mappings().value(Action::newTab), Key(QStringLiteral("n"), M::command));
}

TEST(KeyboardSetup, PutsKeysOnTaggedMenuItems)
{
    StoredShortcuts stored;
    stored.value = json(R"({"4003": {"key": "+", "mask": 1048576}})"); // Zoom Out on Zoom In's key
    KeyboardSetup setup(stored.storage(), stored.hotKeys);

    QMenuBar bar;
    QMenu *file = bar.addMenu(QStringLiteral("File"));
    QAction *newTab = file->addAction(QStringLiteral("New Tab"));
    setMenuItemTag(newTab, int(Action::newTab));
    QAction *secondNewTab = file->addAction(QStringLiteral("Also tagged"));
    setMenuItemTag(secondNewTab, int(Action::newTab));
    QAction *close = file->addAction(QStringLiteral("Close"));
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S)); // fixed item, not in the table
    QMenu *view = bar.addMenu(QStringLiteral("View"));
    QMenu *zoom = view->addMenu(QStringLiteral("Zoom"));
    QAction *zoomIn = zoom->addAction(QStringLiteral("Zoom In"));
    setMenuItemTag(zoomIn, int(Action::zoomIn));
    QAction *zoomOut = zoom->addAction(QStringLiteral("Zoom Out"));
    setMenuItemTag(zoomOut, int(Action::zoomOut));
    QAction *scrollUp = view->addAction(QStringLiteral("Scroll To Top"));
    setMenuItemTag(scrollUp, int(Action::scrollToTop));

    setup.addMenuRoot(&bar);
    EXPECT_EQ(newTab->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(newTab->shortcut().toString(QKeySequence::NativeText), setup.mappings().value(Action::newTab)->displayText())
        << "the menu and the table write the key alike";
    EXPECT_TRUE(secondNewTab->shortcut().isEmpty());
    EXPECT_EQ(scrollUp->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Up));
    // Two commands on one key: Qt would trigger neither, so only the first gets it. Ctrl+=
    // reads as Ctrl++ unshifted and goes with it.
    EXPECT_EQ(zoomIn->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}));
    EXPECT_TRUE(zoomOut->shortcut().isEmpty());
    EXPECT_EQ(setup.actionsUsing(*setup.mappings().value(Action::zoomOut), Action::zoomOut), QList<Action>{Action::zoomIn});

    // A key that a fixed item holds is kept in the table but not put on the menu.
    *setup.mappings().value(Action::newTab) = Key(QStringLiteral("s"), M::command);
    EXPECT_EQ(setup.fixedMenuItemsUsing(*setup.mappings().value(Action::newTab)), QList<QAction *>{close});
    setup.applyShortcuts();
    EXPECT_TRUE(newTab->shortcut().isEmpty());
    EXPECT_EQ(close->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
}

TEST(KeyboardSetup, AddsSeveralMenusAtOnce)
{
    StoredShortcuts stored;
    KeyboardSetup setup(stored.storage(), stored.hotKeys);
    QMenu file, view;
    QAction *newTab = file.addAction(QStringLiteral("New Tab"));
    setMenuItemTag(newTab, int(Action::newTab));
    QAction *scrollUp = view.addAction(QStringLiteral("Scroll To Top"));
    setMenuItemTag(scrollUp, int(Action::scrollToTop));

    setup.addMenuRoots({&file, nullptr, &view, &file});
    EXPECT_EQ(setup.menuRoots(), (QList<QWidget *>{&file, &view}));
    EXPECT_EQ(newTab->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(scrollUp->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Up));
}

// The start puts the keys on its menus at once and registers the hot key (which reads the
// desktop's keymap) after its first paint. Here the registration fails for want of an X11
// display, and the news of that tells when it was tried.
TEST(KeyboardSetup, ADeferredPopoverHotKeyIsRegisteredOnlyWhenAskedFor)
{
    StoredShortcuts stored;
    KeyboardSetup setup(stored.storage(), stored.hotKeys);
    int statusChanges = 0;
    QObject::connect(&setup, &KeyboardSetup::popoverHotKeyStatusChanged, [&statusChanges] { ++statusChanges; });
    QMenu file;
    QAction *newTab = file.addAction(QStringLiteral("New Tab"));
    setMenuItemTag(newTab, int(Action::newTab));

    setup.deferPopoverHotKey();
    setup.addMenuRoots({&file});
    setup.applyShortcuts();
    EXPECT_EQ(newTab->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(statusChanges, 0) << "no registration tried yet";

    setup.registerDeferredPopoverHotKey();
    EXPECT_EQ(statusChanges, 1);
    EXPECT_EQ(newTab->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
}

TEST(KeyboardSetup, TextForms)
{
    StoredShortcuts stored;
    KeyboardSetup setup(stored.storage(), stored.hotKeys);
    const auto newTab = setup.allShortcuts()[1];
    EXPECT_EQ(newTab->description(), QStringLiteral("Create a new tab [1001]: ShortcutKey: [\"command\"] - \"n\" --> Ctrl+N"));
    const QString group = setup.groups()[0]->description();
    EXPECT_TRUE(group.startsWith(QStringLiteral("Menu Bar\n   Open Search Popover [100001]: ")));
    EXPECT_TRUE(group.endsWith(QLatin1Char('\n')));
}

} // namespace

} // namespace quillmark
