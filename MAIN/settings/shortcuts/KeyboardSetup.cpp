#include "MAIN/settings/shortcuts/KeyboardSetup.h"

#include "MAIN/settings/shortcuts/GlobalHotKeys.h"
#include "MAIN/settings/shortcuts/HotKeyPlatform.h"
#include "MAIN/settings/shortcuts/KeyboardLayoutWatch.h"
#include "MAIN/settings/shortcuts/KeyCodeMaps.h"
#include "MAIN/settings/shortcuts/MenuItemLookup.h"
#include "MAIN/settings/shortcuts/ModifierFlags.h"
#include "MAIN/settings/shortcuts/SpecialKey.h"

#include <QAction>
#include <QJsonValue>
#include <QKeyEvent>
#include <QSet>
#include <QTextStream>
#include <QWidget>

#include <cmath>
#include <utility>

namespace quillmark {

namespace {

using Action = KeyboardSetup::Action;

struct ActionInfo {
    Action action;
    const char *group;
    const char *name;
    QString key;
    quint64 mask;
};

// The defaults leave the Meta (Super) key and what GNOME and KDE bind by default to the desktop:
// Control-keys of the Mac become Ctrl+Shift here, the workspace arrows Ctrl+Shift arrows.
const QList<ActionInfo> &actionTable()
{
    using M = ModifierFlags;
    static const QList<ActionInfo> table = {
        {Action::menuBarPopover, "Menu Bar", "Open Search Popover", QStringLiteral("l"), M::shift | M::option | M::command},
        {Action::newTab, "File Menu", "Create a new tab", QStringLiteral("n"), M::command},
        {Action::appearanceAutomatic, "File Menu", "Switch to system's color scheme", QStringLiteral("a"), M::shift | M::command},
        {Action::appearanceLight, "File Menu", "Switch to light color scheme", QStringLiteral("l"), M::shift | M::command},
        {Action::appearanceDark, "File Menu", "Switch to dark color scheme", QStringLiteral("d"), M::shift | M::command},
        {Action::searchTopic, "File Menu", "Search topic", QStringLiteral("l"), M::command},
        {Action::actualSize, "View Menu", "Zoom to actual size", QStringLiteral("0"), M::command},
        {Action::zoomIn, "View Menu", "Zoom In", QStringLiteral("+"), M::command},
        {Action::zoomOut, "View Menu", "Zoom Out", QStringLiteral("-"), M::command},
        {Action::toggleSidebar, "View Menu", "Show/Hide sidebar", QStringLiteral("s"), M::shift | M::command},
        {Action::showTOC, "View Menu", "Show table of contents in sidebar", QStringLiteral("t"), M::shift | M::command},
        {Action::showBookmarks, "View Menu", "Show bookmarks in sidebar", QStringLiteral("b"), M::shift | M::command},
        {Action::scrollToPrevItem, "View Menu", "Scroll To Previous Item", specialKeyText(SpecialKey::leftArrow), M::command},
        {Action::scrollToNextItem, "View Menu", "Scroll To Next Item", specialKeyText(SpecialKey::rightArrow), M::command},
        {Action::scrollToTop, "View Menu", "Scroll To Top of Page", specialKeyText(SpecialKey::upArrow), M::command},
        {Action::scrollToBottom, "View Menu", "Scroll To Bottom of Page", specialKeyText(SpecialKey::downArrow), M::command},
        {Action::historyBackward, "View Menu", "Navigate back", specialKeyText(SpecialKey::leftArrow), M::option},
        {Action::historyForward, "View Menu", "Navigate forward", specialKeyText(SpecialKey::rightArrow), M::option},
        {Action::liveExamples, "View Menu", "Toggle Live Examples", QStringLiteral("r"), M::shift | M::command},
        {Action::toggleAvailabilityIndicators, "View Menu", "Toggle All Availability Indicators", QStringLiteral("i"),
         M::shift | M::command},
        {Action::toggleUnavailablePlatforms, "View Menu", "Toggle Unavailable Platforms", QStringLiteral("p"), M::shift | M::command},
        {Action::collapseAllCards, "View Menu", "Collapse All Content", specialKeyText(SpecialKey::upArrow), M::shift | M::command},
        {Action::expandAllCards, "View Menu", "Expand All Content", specialKeyText(SpecialKey::downArrow), M::shift | M::command},
    };
    return table;
}

const ActionInfo &infoFor(Action action)
{
    for (const ActionInfo &info : actionTable()) {
        if (info.action == action)
            return info;
    }
    Q_UNREACHABLE();
}

const char *const groupOrder[] = {"Menu Bar", "File Menu", "View Menu"};

char32_t firstCharacter(const QString &text) { return text.isEmpty() ? 0 : text.toUcs4().value(0); }

bool isUpperCaseLetter(char32_t c) { return QChar::isUpper(c) && QChar::isLetter(c); }

bool hasCase(char32_t c) { return QChar::toUpper(c) != QChar::toLower(c); }

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R: return true;
    default: return false;
    }
}

// A JSON number that is a whole number a mask can hold.
std::optional<quint64> unsignedInteger(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number < 0 || number != std::floor(number) || number > 9007199254740992.0)
        return std::nullopt;
    return quint64(number);
}

constexpr quint32 popoverHotKeyId = quint32(Action::menuBarPopover);

} // namespace

// ---- ShortcutKey

QString KeyboardSetup::ShortcutKey::displayText() const
{
    // As the menus write the same key, so the table, the menus and the panes agree.
    const QList<QKeySequence> sequences = keySequences();
    if (!sequences.isEmpty())
        return sequences.constFirst().toString(QKeySequence::NativeText);
    // A key Qt has no name for: Qt's names of the modifiers, in its order, and the key's symbol.
    Qt::KeyboardModifiers modifiers = ModifierFlags::toQt(mask);
    if (isUpperCaseLetter(firstCharacter(key)))
        modifiers |= Qt::ShiftModifier;
    QString text = QKeySequence(QKeyCombination(modifiers, Qt::Key_A)).toString(QKeySequence::NativeText);
    text.chop(1);
    const QString symbol = keyDisplaySymbol(key).toUpper();
    if (symbol.isEmpty() && text.endsWith(QLatin1Char('+')))
        text.chop(1);
    return text + symbol;
}

void KeyboardSetup::ShortcutKey::applyToMenuItem(Action action, const QList<QWidget *> &menus) const
{
    for (QWidget *menu : menus) {
        if (QAction *item = menuItemWithTag(menu, int(action), true))
            item->setShortcuts(keySequences());
    }
}

std::optional<quint32> KeyboardSetup::ShortcutKey::keyCode(const KeyCodeMaps &maps) const
{
    if (const auto it = maps.byCharacters.constFind(key); it != maps.byCharacters.constEnd())
        return *it;
    if (const auto special = specialKeyForKey(key)) {
        if (const auto code = maps.bySpecialKey.constFind(quint32(*special)); code != maps.bySpecialKey.constEnd())
            return *code;
        return std::nullopt;
    }
    // A capital letter is typed by the key of the small one, with Shift.
    const char32_t c = firstCharacter(key);
    if (key.size() <= 2 && isUpperCaseLetter(c)) {
        const char32_t lower = QChar::toLower(c);
        if (const auto it = maps.byCharacters.constFind(QString::fromUcs4(&lower, 1)); it != maps.byCharacters.constEnd())
            return *it;
    }
    return std::nullopt;
}

quint32 KeyboardSetup::ShortcutKey::hotKeyModifiers() const
{
    quint32 bits = ModifierFlags::hotKeyModifiers(mask);
    if (isUpperCaseLetter(firstCharacter(key)))
        bits |= ModifierFlags::hotKeyShift;
    return bits;
}

QList<QKeySequence> KeyboardSetup::ShortcutKey::keySequences() const
{
    const char32_t c = firstCharacter(key);
    if (c == 0)
        return {};
    Qt::KeyboardModifiers modifiers = ModifierFlags::toQt(mask);
    int qtKey = 0;
    bool shiftedSymbol = false;
    if (const auto special = specialKeyForKey(key)) {
        qtKey = qtKeyForSpecialKey(*special);
    } else if (c >= 0x20 && c != 0x7F) {
        if (isUpperCaseLetter(c))
            modifiers |= Qt::ShiftModifier;
        qtKey = int(QChar::toUpper(c));
        shiftedSymbol = !hasCase(c) && (modifiers & Qt::ShiftModifier);
    }
    if (qtKey == 0)
        return {};
    QList<QKeySequence> sequences{QKeySequence(QKeyCombination(modifiers, Qt::Key(qtKey)))};
    if (shiftedSymbol)
        sequences.append(QKeySequence(QKeyCombination(modifiers & ~Qt::ShiftModifier, Qt::Key(qtKey))));
    // Plus shares its key with the equals sign on most layouts; Ctrl and that key unshifted
    // zooms in elsewhere on the desktop, so it does here too.
    if (qtKey == Qt::Key_Plus && !(modifiers & Qt::ShiftModifier))
        sequences.append(QKeySequence(QKeyCombination(modifiers, Qt::Key_Equal)));
    return sequences;
}

std::pair<std::optional<KeyboardSetup::ShortcutKey>, std::optional<KeyboardSetup::ShortcutKey>>
KeyboardSetup::ShortcutKey::shortcutKeys(const QKeyEvent &event)
{
    const int qtKey = event.key();
    if (qtKey == 0 || qtKey == Qt::Key_unknown || qtKey == Qt::Key_Escape || isModifierKey(qtKey))
        return {};
    const quint64 flags =
        ModifierFlags::fromQt(event.modifiers()) & ~(ModifierFlags::numericPad | ModifierFlags::capsLock | ModifierFlags::function);
    if (const auto special = specialKeyForQtKey(qtKey))
        return {ShortcutKey(specialKeyText(*special), flags), std::nullopt};
    if (qtKey < 0x20 || qtKey > 0x10FFFF || qtKey == 0x7F)
        return {};
    // Qt names a letter key by its capital; the key text follows Shift as typed.
    const char32_t c = char32_t(qtKey);
    const bool shift = flags & ModifierFlags::shift;
    const char32_t typed = hasCase(c) ? (shift ? QChar::toUpper(c) : QChar::toLower(c)) : c;
    const QString text = QString::fromUcs4(&typed, 1);
    std::optional<ShortcutKey> alternate;
    if (shift && !hasCase(c))
        alternate = ShortcutKey(text, flags & ~(ModifierFlags::shift | ModifierFlags::numericPad));
    return {ShortcutKey(text, flags), alternate};
}

bool KeyboardSetup::ShortcutKey::operator==(const ShortcutKey &other) const
{
    return key == other.key && (mask & ModifierFlags::compared) == (other.mask & ModifierFlags::compared);
}

QString KeyboardSetup::ShortcutKey::description() const
{
    return QStringLiteral("ShortcutKey: %1 - \"%2\" --> %3").arg(ModifierFlags::description(mask), keyDisplaySymbol(key), displayText());
}

QString KeyboardSetup::Shortcut::description() const
{
    return QStringLiteral("%1 [%2]: %3").arg(name).arg(int(action)).arg(shortcutKey ? shortcutKey->description() : QString());
}

QString KeyboardSetup::Group::description() const
{
    QString text = name + QLatin1Char('\n');
    for (const ShortcutRef &shortcut : shortcuts)
        text += QLatin1String("   ") + shortcut->description() + QLatin1Char('\n');
    return text;
}

// ---- KeyboardSetup

KeyboardSetup::KeyboardSetup(Storage storage, GlobalHotKeys &hotKeys, QObject *parent)
    : QObject(parent), m_storage(std::move(storage)), m_hotKeys(hotKeys), m_mappings(copyOfDefaults())
{
    loadShortcutMappings();
    m_groups = buildShortcutGroups(m_mappings);
}

KeyboardSetup::~KeyboardSetup() = default;

const QList<KeyboardSetup::Action> &KeyboardSetup::allActions()
{
    static const QList<Action> actions = [] {
        QList<Action> list;
        for (const ActionInfo &info : actionTable())
            list.append(info.action);
        return list;
    }();
    return actions;
}

std::optional<KeyboardSetup::Action> KeyboardSetup::actionFromRawValue(qint64 rawValue)
{
    for (Action action : allActions()) {
        if (int(action) == rawValue)
            return action;
    }
    return std::nullopt;
}

QString KeyboardSetup::actionName(Action action) { return QString::fromUtf8(infoFor(action).name); }

QList<KeyboardSetup::ShortcutRef> KeyboardSetup::allShortcuts() const
{
    QList<ShortcutRef> all;
    for (const GroupRef &group : m_groups)
        all += group->shortcuts;
    return all;
}

const QHash<KeyboardSetup::Action, KeyboardSetup::ShortcutKey> &KeyboardSetup::defaultShortcutMappings()
{
    static const QHash<Action, ShortcutKey> defaults = [] {
        QHash<Action, ShortcutKey> map;
        for (const ActionInfo &info : actionTable())
            map.insert(info.action, ShortcutKey(info.key, info.mask));
        return map;
    }();
    return defaults;
}

KeyboardSetup::Mappings KeyboardSetup::copyOfDefaults()
{
    Mappings copy;
    for (auto it = defaultShortcutMappings().cbegin(); it != defaultShortcutMappings().cend(); ++it)
        copy.insert(it.key(), std::make_shared<ShortcutKey>(*it));
    return copy;
}

QList<KeyboardSetup::GroupRef> KeyboardSetup::buildShortcutGroups(const Mappings &mappings)
{
    QList<GroupRef> groups;
    for (const char *name : groupOrder) {
        auto group = std::make_shared<Group>();
        group->name = QString::fromUtf8(name);
        for (const ActionInfo &info : actionTable()) {
            if (qstrcmp(info.group, name) != 0)
                continue;
            auto shortcut = std::make_shared<Shortcut>();
            shortcut->name = QString::fromUtf8(info.name);
            shortcut->action = info.action;
            shortcut->shortcutKey = mappings.value(info.action);
            Q_ASSERT(shortcut->shortcutKey);
            group->shortcuts.append(shortcut);
        }
        groups.append(group);
    }
    return groups;
}

QJsonObject KeyboardSetup::encodeShortcutMappings(const Mappings &mappings)
{
    QJsonObject encoded;
    for (Action action : allActions()) {
        const KeyRef key = mappings.value(action);
        if (!key || *key == defaultShortcutMappings().value(action))
            continue;
        encoded.insert(QString::number(int(action)),
                       QJsonObject{{QStringLiteral("key"), key->key}, {QStringLiteral("mask"), double(key->mask)}});
    }
    return encoded;
}

void KeyboardSetup::saveShortcutMappings()
{
    if (m_storage.write)
        m_storage.write(encodeShortcutMappings(m_mappings));
    emit mappingsChanged();
}

// A bad entry is skipped on its own; the entries after it still load.
void KeyboardSetup::loadShortcutMappings()
{
    const QJsonValue stored = m_storage.read ? m_storage.read() : QJsonValue();
    if (!stored.isObject())
        return;
    const QJsonObject entries = stored.toObject();
    for (Action action : allActions()) {
        const QJsonValue entry = entries.value(QString::number(int(action)));
        if (entry.isUndefined())
            continue;
        const QJsonObject fields = entry.toObject();
        const QJsonValue key = fields.value(QLatin1String("key"));
        const std::optional<quint64> mask = unsignedInteger(fields.value(QLatin1String("mask")));
        if (!entry.isObject() || !key.isString() || !mask) {
            QTextStream(stderr) << "Skipping unreadable shortcut " << int(action) << Qt::endl;
            continue;
        }
        m_mappings.insert(action, std::make_shared<ShortcutKey>(key.toString(), *mask));
    }
}

void KeyboardSetup::resetToDefaults()
{
    m_mappings = copyOfDefaults();
    const QList<GroupRef> fresh = buildShortcutGroups(m_mappings);
    for (const GroupRef &group : std::as_const(m_groups)) {
        for (const GroupRef &newGroup : fresh) {
            if (newGroup->name == group->name) {
                group->shortcuts = newGroup->shortcuts;
                break;
            }
        }
    }
    applyShortcuts();
    // The reset is written like any other change, so it outlasts a restart.
    saveShortcutMappings();
}

// Qt triggers neither of two menu items with the same key, so a key reaches only the
// first command that has it (the menu's own fixed items first, then the table in
// order); the others keep their key in the table but not on the menu. A key's further
// readings (a shifted symbol typed without Shift, Ctrl+= for Ctrl++) go with it where
// no command holds them already.
void KeyboardSetup::applyShortcuts()
{
    const QList<QWidget *> menus = menuRoots();
    // The fixed items keep their keys throughout, so theirs are gathered once.
    QSet<QKeySequence> taken;
    for (QWidget *menu : menus) {
        for (const QAction *item : menuItems(menu)) {
            if (!actionFromRawValue(menuItemTag(item))) {
                for (const QKeySequence &sequence : item->shortcuts())
                    taken.insert(sequence);
            }
        }
    }
    taken.remove(QKeySequence());
    const auto isTaken = [&taken](const QKeySequence &sequence) { return taken.contains(sequence); };
    for (Action action : allActions()) {
        const ShortcutKey &key = *m_mappings.value(action);
        QList<QKeySequence> sequences = key.keySequences();
        const bool clash = !sequences.isEmpty() && isTaken(sequences.constFirst());
        if (clash)
            sequences.clear();
        sequences.removeIf(isTaken);
        if (action == Action::menuBarPopover) {
            if (!clash && !m_popoverHotKeyDeferred)
                registerPopoverHotKey(key);
        } else {
            for (QWidget *menu : menus) {
                if (QAction *item = menuItemWithTag(menu, int(action), true))
                    item->setShortcuts(sequences);
            }
        }
        for (const QKeySequence &sequence : std::as_const(sequences))
            taken.insert(sequence);
    }
}

void KeyboardSetup::deferPopoverHotKey() { m_popoverHotKeyDeferred = true; }

void KeyboardSetup::registerDeferredPopoverHotKey()
{
    if (!std::exchange(m_popoverHotKeyDeferred, false))
        return;
    // Reading the keymap waits on the display server for tens of milliseconds.
    const QPointer<KeyboardSetup> guard(this);
    m_hotKeys.platform().readKeyboardInBackground([guard] {
        if (guard)
            guard->applyShortcuts();
    });
}

void KeyboardSetup::keyboardLayoutChanged() { registerPopoverHotKey(*m_mappings.value(Action::menuBarPopover)); }

void KeyboardSetup::addMenuRoot(QWidget *menu)
{
    if (menu && !m_menuRoots.contains(menu))
        addMenuRoots({menu});
}

void KeyboardSetup::addMenuRoots(const QList<QWidget *> &menus)
{
    for (QWidget *menu : menus) {
        if (menu && !m_menuRoots.contains(menu))
            m_menuRoots.append(menu);
    }
    applyShortcuts();
}

QList<QWidget *> KeyboardSetup::menuRoots() const
{
    QList<QWidget *> roots;
    for (const QPointer<QWidget> &menu : m_menuRoots) {
        if (menu)
            roots.append(menu);
    }
    return roots;
}

void KeyboardSetup::registerPopoverHotKey(const ShortcutKey &key)
{
    const QString before = m_popoverKeyProblem;
    HotKeyPlatform &platform = m_hotKeys.platform();
    if (!platform.isAvailable()) {
        m_popoverKeyProblem = platform.unavailableReason();
    } else if (const auto code = key.keyCode(platform.keyCodeMaps())) {
        m_hotKeys.unregisterHotKey(popoverHotKeyId);
        QPointer<KeyboardSetup> guard(this);
        // The table that holds the hot key moves it when another keyboard layout is chosen.
        if (!m_layoutWatch) {
            m_layoutWatch = std::make_unique<KeyboardLayoutWatch>(platform);
            connect(m_layoutWatch.get(), &KeyboardLayoutWatch::layoutChanged, this, &KeyboardSetup::keyboardLayoutChanged);
        }
        m_hotKeys.registerHotKey(popoverHotKeyId, *code, key.hotKeyModifiers(), {}, [guard] {
            if (guard)
                emit guard->popoverHotKeyReleased();
        });
        m_popoverKeyProblem = m_hotKeys.problem(popoverHotKeyId);
    } else {
        m_popoverKeyProblem = tr("No key of the current keyboard layout types %1; the hot key stays as it was.").arg(key.displayText());
    }
    if (m_popoverKeyProblem != before)
        emit popoverHotKeyStatusChanged();
}

QString KeyboardSetup::popoverHotKeyProblem() const
{
    if (!m_hotKeys.platform().isAvailable())
        return m_hotKeys.platform().unavailableReason();
    return m_popoverKeyProblem;
}

QList<KeyboardSetup::Action> KeyboardSetup::actionsUsing(const ShortcutKey &key, std::optional<Action> except) const
{
    QList<Action> found;
    const QList<QKeySequence> sequences = key.keySequences();
    for (Action action : allActions()) {
        if (except && action == *except)
            continue;
        const ShortcutKey &other = *m_mappings.value(action);
        bool same = other == key;
        for (const QKeySequence &sequence : other.keySequences())
            same = same || sequences.contains(sequence);
        if (same)
            found.append(action);
    }
    return found;
}

QList<QAction *> KeyboardSetup::fixedMenuItemsUsing(const ShortcutKey &key) const { return fixedMenuItemsUsing(key.keySequences()); }

QList<QAction *> KeyboardSetup::fixedMenuItemsUsing(const QList<QKeySequence> &sequences) const
{
    QList<QAction *> fixed;
    for (QWidget *menu : menuRoots()) {
        for (QAction *item : menuItemsWithKeySequences(menu, sequences)) {
            if (!actionFromRawValue(menuItemTag(item)))
                fixed.append(item);
        }
    }
    return fixed;
}

} // namespace quillmark
