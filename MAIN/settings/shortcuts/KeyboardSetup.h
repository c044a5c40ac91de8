#pragma once

#include <QHash>
#include <QJsonObject>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QKeyEvent;
class QWidget;

namespace quillmark {

class GlobalHotKeys;
class KeyboardLayoutWatch;
struct KeyCodeMaps;

// The commands whose key equivalents the user may redefine: their groups and names for
// the Shortcuts pane, their default keys and the user's changes (kept in the setting
// "Shortcuts"). Puts the keys on the menu items and registers the global hot key that
// opens and closes the quick-search popover.
class KeyboardSetup : public QObject {
    Q_OBJECT

public:
    // The raw value is the menu item's tag, the hot key's id and the key in "Shortcuts".
    enum class Action : int {
        menuBarPopover = 100001,
        newTab = 1001,
        appearanceAutomatic = 1002,
        appearanceLight = 1003,
        appearanceDark = 1004,
        searchTopic = 1005,
        actualSize = 4001,
        zoomIn = 4002,
        zoomOut = 4003,
        toggleSidebar = 4004,
        showTOC = 4005,
        showBookmarks = 4006,
        scrollToPrevItem = 4101,
        scrollToNextItem = 4102,
        scrollToTop = 4103,
        scrollToBottom = 4104,
        historyBackward = 4105,
        historyForward = 4106,
        liveExamples = 4008,
        toggleAvailabilityIndicators = 4201,
        toggleUnavailablePlatforms = 4202,
        collapseAllCards = 4301,
        expandAllCards = 4302,
    };

    // A key text (one character, or the character of a special key) and a modifier mask.
    class ShortcutKey {
    public:
        ShortcutKey() = default;
        ShortcutKey(QString key, quint64 mask) : key(std::move(key)), mask(mask) {}

        QString key;
        quint64 mask = 0;

        // "Ctrl+Shift+L": the key as the menus show it, with the desktop's key names.
        QString displayText() const;
        // Sets this key on the first item tagged with the action in each menu.
        void applyToMenuItem(Action action, const QList<QWidget *> &menus) const;
        // The key code on the keyboard layout of the maps; none when no key types it.
        std::optional<quint32> keyCode(const KeyCodeMaps &maps) const;
        // The hot-key modifier bits; an upper-case letter implies Shift.
        quint32 hotKeyModifiers() const;

        // The key sequences that trigger this key in Qt; empty when Qt cannot express
        // it. A shifted character that is no letter is also listed without Shift, which
        // is how Qt reports such a key press.
        QList<QKeySequence> keySequences() const;
        // The key a key press gives, and its alternate reading: Shift with a key that
        // has no upper and lower case reads once with and once without Shift. Escape,
        // modifier keys alone and keys with no character give nothing.
        static std::pair<std::optional<ShortcutKey>, std::optional<ShortcutKey>> shortcutKeys(const QKeyEvent &event);

        // Same key text and the same command, control, option and shift.
        bool operator==(const ShortcutKey &other) const;

        QString description() const;
    };
    using KeyRef = std::shared_ptr<ShortcutKey>;

    class Shortcut {
    public:
        QString name;
        Action action;
        KeyRef shortcutKey;
        KeyRef alternateKey;
        bool optionA = true;

        QString description() const;
    };
    using ShortcutRef = std::shared_ptr<Shortcut>;

    class Group {
    public:
        QString name;
        QList<ShortcutRef> shortcuts;

        QString description() const;
    };
    using GroupRef = std::shared_ptr<Group>;

    using Mappings = QHash<Action, KeyRef>;

    // Where "Shortcuts" is read from and written to (the write tells whoever needs to know).
    struct Storage {
        std::function<QJsonValue()> read;
        std::function<void(const QJsonObject &)> write;
    };

    static constexpr const char *mappingsChangedNotification = "KeyboardShortcutSetupMappingsChanged";

    // Loads the table from the storage; nothing is applied until applyShortcuts. The popover's
    // hot key is registered with hotKeys, which outlives the table.
    KeyboardSetup(Storage storage, GlobalHotKeys &hotKeys, QObject *parent = nullptr);
    ~KeyboardSetup() override;

    static const QList<Action> &allActions();
    static std::optional<Action> actionFromRawValue(qint64 rawValue);
    static QString actionName(Action action);

    // The registry the popover's hot key is in; a capture field suspends its grabs.
    GlobalHotKeys &hotKeys() const { return m_hotKeys; }

    const QList<GroupRef> &groups() const { return m_groups; }
    const Mappings &mappings() const { return m_mappings; }
    QList<ShortcutRef> allShortcuts() const;

    void resetToDefaults();
    void applyShortcuts();
    void saveShortcutMappings();
    void loadShortcutMappings();
    void keyboardLayoutChanged();

    static const QHash<Action, ShortcutKey> &defaultShortcutMappings();
    static QList<GroupRef> buildShortcutGroups(const Mappings &mappings);
    static QJsonObject encodeShortcutMappings(const Mappings &mappings);

    // Menus (menu bars or menus) whose items get the keys. Each is given the current
    // keys when added; a menu that is destroyed drops out. Adding several at once applies
    // the table (and registers the popover's hot key) once for all of them.
    void addMenuRoot(QWidget *menu);
    void addMenuRoots(const QList<QWidget *> &menus);
    QList<QWidget *> menuRoots() const;

    // Registers the popover's hot key with this key; a key that no key of the current
    // layout types leaves the earlier registration in place.
    void registerPopoverHotKey(const ShortcutKey &key);
    // Between these two, applying the table puts the keys on the menus but leaves the
    // popover's hot key unregistered: registering it reads the desktop's keymap, which a
    // start does after its first window has painted, on another thread, registering the key
    // once the keymap is read.
    void deferPopoverHotKey();
    void registerDeferredPopoverHotKey();
    // Why the popover's hot key does not work; empty when it does.
    QString popoverHotKeyProblem() const;

    // The actions that hold the same keys as the key, apart from the one given, and the
    // menu items outside the table that do.
    QList<Action> actionsUsing(const ShortcutKey &key, std::optional<Action> except) const;
    QList<QAction *> fixedMenuItemsUsing(const ShortcutKey &key) const;
    QList<QAction *> fixedMenuItemsUsing(const QList<QKeySequence> &sequences) const;

signals:
    void mappingsChanged();
    // The popover's hot key was released: the popover opens or closes.
    void popoverHotKeyReleased();
    void popoverHotKeyStatusChanged();

private:
    static Mappings copyOfDefaults();
    void applyToMenu(QWidget *menu) const;

    Storage m_storage;
    GlobalHotKeys &m_hotKeys;
    QList<GroupRef> m_groups;
    Mappings m_mappings;
    QList<QPointer<QWidget>> m_menuRoots;
    QString m_popoverKeyProblem;
    bool m_popoverHotKeyDeferred = false;
    // Made with the first hot key registered: the key moves when another layout is chosen.
    std::unique_ptr<KeyboardLayoutWatch> m_layoutWatch;
};

inline size_t qHash(KeyboardSetup::Action action, size_t seed = 0) { return ::qHash(int(action), seed); }

} // namespace quillmark
