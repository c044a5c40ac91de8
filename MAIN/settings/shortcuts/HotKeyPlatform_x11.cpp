#include "MAIN/settings/shortcuts/HotKeyPlatform.h"

#include "MAIN/settings/shortcuts/KeyboardLayoutWatch.h"
#include "MAIN/settings/shortcuts/ModifierFlags.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QThreadPool>
#include <QTimer>

#include <xcb/xcb.h>
// xkb.h names a field "explicit", which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <array>
#include <memory>
#include <optional>

namespace quillmark {

namespace {

// Keysyms of the keys that have a special-key character.
const QHash<xkb_keysym_t, SpecialKey> &specialKeysBySym()
{
    static const QHash<xkb_keysym_t, SpecialKey> table = [] {
        QHash<xkb_keysym_t, SpecialKey> t = {
            {XKB_KEY_Up, SpecialKey::upArrow},
            {XKB_KEY_Down, SpecialKey::downArrow},
            {XKB_KEY_Left, SpecialKey::leftArrow},
            {XKB_KEY_Right, SpecialKey::rightArrow},
            {XKB_KEY_Insert, SpecialKey::insert},
            {XKB_KEY_Delete, SpecialKey::deleteForward},
            {XKB_KEY_Home, SpecialKey::home},
            {XKB_KEY_Begin, SpecialKey::begin},
            {XKB_KEY_End, SpecialKey::end},
            {XKB_KEY_Prior, SpecialKey::pageUp},
            {XKB_KEY_Next, SpecialKey::pageDown},
            {XKB_KEY_Print, SpecialKey::printScreen},
            {XKB_KEY_Scroll_Lock, SpecialKey::scrollLock},
            {XKB_KEY_Pause, SpecialKey::pause},
            {XKB_KEY_Sys_Req, SpecialKey::sysReq},
            {XKB_KEY_Break, SpecialKey::breakKey},
            {XKB_KEY_Cancel, SpecialKey::stop},
            {XKB_KEY_Menu, SpecialKey::menu},
            {XKB_KEY_Clear, SpecialKey::clearDisplay},
            {XKB_KEY_Select, SpecialKey::select},
            {XKB_KEY_Execute, SpecialKey::execute},
            {XKB_KEY_Undo, SpecialKey::undo},
            {XKB_KEY_Redo, SpecialKey::redo},
            {XKB_KEY_Find, SpecialKey::find},
            {XKB_KEY_Help, SpecialKey::help},
            {XKB_KEY_Mode_switch, SpecialKey::modeSwitch},
            {XKB_KEY_KP_Enter, SpecialKey::enter},
            {XKB_KEY_BackSpace, SpecialKey::backspace},
            {XKB_KEY_Tab, SpecialKey::tab},
            {XKB_KEY_Linefeed, SpecialKey::newline},
            {XKB_KEY_Return, SpecialKey::carriageReturn},
            {XKB_KEY_ISO_Left_Tab, SpecialKey::backTab},
        };
        for (int n = 0; n < 35; ++n)
            t.insert(XKB_KEY_F1 + n, SpecialKey(char32_t(SpecialKey::f1) + n));
        return t;
    }();
    return table;
}

quint64 modifierFlagForSym(xkb_keysym_t sym)
{
    switch (sym) {
    case XKB_KEY_Caps_Lock: return ModifierFlags::capsLock;
    case XKB_KEY_Shift_L:
    case XKB_KEY_Shift_R: return ModifierFlags::shift;
    case XKB_KEY_Super_L:
    case XKB_KEY_Super_R: return ModifierFlags::control;
    case XKB_KEY_Alt_L:
    case XKB_KEY_Alt_R: return ModifierFlags::option;
    case XKB_KEY_Control_L:
    case XKB_KEY_Control_R: return ModifierFlags::command;
    default: return 0;
    }
}

struct KeymapDeleter {
    void operator()(xkb_context *c) const { xkb_context_unref(c); }
    void operator()(xkb_keymap *k) const { xkb_keymap_unref(k); }
    void operator()(xkb_state *s) const { xkb_state_unref(s); }
};
template <typename T>
using XkbPtr = std::unique_ptr<T, KeymapDeleter>;

// What the hot keys depend on: where the keys sit and which modifier bits Alt, Super and
// Num Lock use (the usual places until the server says otherwise).
struct KeyboardFacts {
    KeyCodeMaps maps;
    uint16_t altMask = XCB_MOD_MASK_1;
    uint16_t superMask = XCB_MOD_MASK_4;
    uint16_t numLockMask = XCB_MOD_MASK_2;

    bool operator==(const KeyboardFacts &other) const
    {
        return maps.bySpecialKey == other.maps.bySpecialKey && maps.byCharacters == other.maps.byCharacters &&
               maps.byModifier == other.maps.byModifier && altMask == other.altMask && superMask == other.superMask &&
               numLockMask == other.numLockMask;
    }
};

// The keyboard's keymap as the server has it now.
XkbPtr<xkb_keymap> currentKeymap(xcb_connection_t *connection, int32_t device)
{
    XkbPtr<xkb_context> context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    if (!context || device < 0)
        return nullptr;
    return XkbPtr<xkb_keymap>(xkb_x11_keymap_new_from_device(context.get(), connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
}

xcb_keycode_t numLockKeyCode(xkb_keymap *keymap)
{
    for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap); code <= xkb_keymap_max_keycode(keymap) && code < 256; ++code) {
        const xkb_keysym_t *syms = nullptr;
        const int count = xkb_keymap_key_get_syms_by_level(keymap, code, 0, 0, &syms);
        for (int i = 0; i < count; ++i) {
            if (syms[i] == XKB_KEY_Num_Lock)
                return xcb_keycode_t(code);
        }
    }
    return 0;
}

// The characters each key types with no modifier held, in the layout selected on the device.
KeyCodeMaps keyCodeMapsOf(xcb_connection_t *connection, xkb_keymap *keymap, int32_t device)
{
    KeyCodeMaps maps;
    XkbPtr<xkb_state> deviceState(xkb_x11_state_new_from_device(keymap, connection, device));
    const xkb_layout_index_t layout = deviceState ? xkb_state_serialize_layout(deviceState.get(), XKB_STATE_LAYOUT_EFFECTIVE) : 0;
    XkbPtr<xkb_state> plain(xkb_state_new(keymap));
    xkb_state_update_mask(plain.get(), 0, 0, 0, 0, 0, layout);

    const xkb_keycode_t first = xkb_keymap_min_keycode(keymap);
    const xkb_keycode_t last = std::min<xkb_keycode_t>(xkb_keymap_max_keycode(keymap), 0xFFFF);
    for (xkb_keycode_t code = first; code <= last; ++code) {
        const xkb_keysym_t sym = xkb_state_key_get_one_sym(plain.get(), code);
        if (sym == XKB_KEY_NoSymbol)
            continue;
        if (const auto special = specialKeysBySym().constFind(sym); special != specialKeysBySym().constEnd()) {
            maps.bySpecialKey.insert(quint32(*special), quint16(code));
            continue;
        }
        if (const quint64 flag = modifierFlagForSym(sym)) {
            maps.byModifier.insert(flag, quint16(code));
            continue;
        }
        char text[16] = {};
        const int length = xkb_state_key_get_utf8(plain.get(), code, text, sizeof text);
        if (length <= 0)
            continue;
        const QString characters = QString::fromUtf8(text, length);
        if (characters.isEmpty() || characters.at(0).category() == QChar::Other_Control)
            continue;
        maps.byCharacters.insert(characters, quint16(code));
    }
    return maps;
}

// Alt, Super and Num Lock sit on whichever of Mod1 to Mod5 the server's modifier map says.
void readModifierMasks(xcb_connection_t *connection, xcb_keycode_t numLock, KeyboardFacts &facts)
{
    std::unique_ptr<xcb_get_modifier_mapping_reply_t, decltype(&free)> reply(
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr), &free);
    if (!reply)
        return;
    const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(reply.get());
    const int perModifier = reply->keycodes_per_modifier;
    const auto maskHolding = [&](quint16 keyCode) -> uint16_t {
        for (int mod = 3; mod < 8; ++mod) { // Mod1 to Mod5
            for (int i = 0; i < perModifier; ++i) {
                if (codes[mod * perModifier + i] == keyCode)
                    return uint16_t(1 << mod);
            }
        }
        return 0;
    };
    const auto setFromKey = [&](quint64 flag, uint16_t &mask) {
        if (const auto key = facts.maps.byModifier.constFind(flag); key != facts.maps.byModifier.constEnd()) {
            if (const uint16_t held = maskHolding(*key))
                mask = held;
        }
    };
    setFromKey(ModifierFlags::option, facts.altMask);
    setFromKey(ModifierFlags::control, facts.superMask);
    if (numLock) {
        if (const uint16_t held = maskHolding(numLock))
            facts.numLockMask = held;
    }
}

// Fetching the keymap and compiling it takes tens of milliseconds, most of it waiting on the
// server; any connection to the same server gives the same answer.
KeyboardFacts readKeyboardFacts(xcb_connection_t *connection)
{
    KeyboardFacts facts;
    const int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    const XkbPtr<xkb_keymap> keymap = currentKeymap(connection, device);
    const xcb_keycode_t numLock = keymap ? numLockKeyCode(keymap.get()) : 0;
    if (keymap)
        facts.maps = keyCodeMapsOf(connection, keymap.get(), device);
    readModifierMasks(connection, numLock, facts);
    return facts;
}

bool sameServer(xcb_connection_t *a, xcb_connection_t *b)
{
    const xcb_setup_t *setupA = xcb_get_setup(a);
    const xcb_setup_t *setupB = xcb_get_setup(b);
    const xcb_screen_t *screenA = xcb_setup_roots_iterator(setupA).data;
    const xcb_screen_t *screenB = xcb_setup_roots_iterator(setupB).data;
    return setupA->release_number == setupB->release_number && screenA && screenB && screenA->root == screenB->root &&
           screenA->width_in_pixels == screenB->width_in_pixels && screenA->height_in_pixels == screenB->height_in_pixels;
}

// Reads the keyboard on a connection of its own, off the application's thread; nothing when
// no such connection reaches the application's server (a display named on its command line).
std::optional<KeyboardFacts> readKeyboardFactsApart(xcb_connection_t *application)
{
    xcb_connection_t *own = xcb_connect(nullptr, nullptr);
    std::optional<KeyboardFacts> facts;
    if (!xcb_connection_has_error(own) && sameServer(own, application) &&
        xkb_x11_setup_xkb_extension(own, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION, XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS,
                                    nullptr, nullptr, nullptr, nullptr))
        facts = readKeyboardFacts(own);
    xcb_disconnect(own);
    return facts;
}

// One grab of a key with its modifiers, as the X server knows it.
struct Grab {
    quint32 keyCode;
    quint32 modifiers; // hot-key bits
    uint16_t xModifiers;
};

class X11HotKeys : public QAbstractNativeEventFilter {
public:
    X11HotKeys(xcb_connection_t *connection, xcb_window_t root) : m_connection(connection), m_root(root)
    {
        if (const xcb_query_extension_reply_t *xkb = xcb_get_extension_data(connection, &xcb_xkb_id); xkb && xkb->present)
            m_xkbFirstEvent = xkb->first_event;
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~X11HotKeys() override
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->removeNativeEventFilter(this);
        for (const Grab &grab : std::as_const(m_grabs))
            ungrabVariants(grab.keyCode, grab.xModifiers);
    }

    X11HotKeys(const X11HotKeys &) = delete;
    X11HotKeys &operator=(const X11HotKeys &) = delete;

    bool grab(quint32 keyCode, quint32 modifiers)
    {
        const uint16_t xModifiers = toXModifiers(modifiers);
        QList<xcb_void_cookie_t> cookies;
        for (uint16_t lockVariant : lockVariants()) {
            cookies.append(xcb_grab_key_checked(m_connection, 0, m_root, xModifiers | lockVariant, xcb_keycode_t(keyCode),
                                                XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        }
        bool refused = false;
        for (const xcb_void_cookie_t &cookie : cookies) {
            if (xcb_generic_error_t *error = xcb_request_check(m_connection, cookie)) {
                refused = true;
                free(error);
            }
        }
        if (refused) {
            ungrabVariants(keyCode, xModifiers);
            return false;
        }
        m_grabs.append({keyCode, modifiers, xModifiers});
        return true;
    }

    void ungrab(quint32 keyCode, quint32 modifiers)
    {
        for (qsizetype i = 0; i < m_grabs.size(); ++i) {
            if (m_grabs[i].keyCode == keyCode && m_grabs[i].modifiers == modifiers) {
                // A press under way stays known: the server still sends its release,
                // and the key may be grabbed again before that.
                ungrabVariants(keyCode, m_grabs[i].xModifiers);
                m_grabs.removeAt(i);
                return;
            }
        }
    }

    // Every shortcut asks for the keyboard, so it is read again only after the server
    // announced a change of it.
    const KeyboardFacts &facts() const
    {
        if (!m_facts)
            keepFacts(readKeyboardFacts(m_connection));
        return *m_facts;
    }

    // Reads the keyboard on another thread and then calls ready on this one, so that the
    // next hot key grabbed does not hold up the windows while the server answers.
    void readFactsInBackground(std::function<void()> ready)
    {
        if (m_facts) {
            ready();
            return;
        }
        const std::weak_ptr<int> alive = m_alive;
        const quint64 generation = m_factsGeneration;
        xcb_connection_t *application = m_connection;
        QThreadPool::globalInstance()->start([this, alive, generation, application, ready = std::move(ready)] {
            std::optional<KeyboardFacts> facts = readKeyboardFactsApart(application);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [this, alive, generation, ready, facts = std::move(facts)]() mutable {
                    if (alive.expired())
                        return;
                    // A change of the keyboard announced meanwhile makes the answer stale.
                    if (facts && !m_facts && generation == m_factsGeneration)
                        keepFacts(std::move(*facts));
                    ready();
                },
                Qt::QueuedConnection);
        });
    }

    HotKeyPlatform::KeyHandler keyHandler;
    QList<QPointer<KeyboardLayoutWatch>> layoutWatches;

protected:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const uint8_t type = event->response_type & 0x7F;
        if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE)
            return keyEvent(reinterpret_cast<const xcb_key_press_event_t *>(event), type == XCB_KEY_PRESS);
        if (type == XCB_MAPPING_NOTIFY) {
            forgetFacts();
            announceLayoutChange();
        } else if (m_xkbFirstEvent && type == m_xkbFirstEvent) {
            xkbEvent(event);
        }
        return false;
    }

private:
    void keepFacts(KeyboardFacts facts) const
    {
        m_facts = std::move(facts);
        // Layout changes are told against the keyboard first read.
        if (!m_announcedLayout)
            m_announcedLayout = m_facts;
    }

    void forgetFacts()
    {
        m_facts.reset();
        ++m_factsGeneration;
    }

    // The key events of a grab arrive on the root window. While one of the program's own
    // popups holds the keyboard the server activates no grab, so the combination then
    // arrives as an ordinary key event of that popup, and counts all the same.
    bool keyEvent(const xcb_key_press_event_t *event, bool pressed)
    {
        const quint32 keyCode = event->detail;
        if (pressed) {
            // The press of a repeat whose release already counted as letting go.
            if (m_lastRelease && m_lastRelease->keyCode == keyCode && event->time - m_lastRelease->time <= repeatTimeSlack) {
                m_lastRelease.reset();
                return true;
            }
            if (m_grabs.isEmpty())
                return false;
            const KeyboardFacts &keyboard = facts();
            const uint16_t state = event->state & (XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | keyboard.altMask | keyboard.superMask);
            for (const Grab &grab : std::as_const(m_grabs)) {
                if (grab.keyCode == keyCode && grab.xModifiers == state) {
                    // Held keys repeat their press; only the first counts.
                    if (m_pressed.contains(keyCode))
                        return true;
                    m_pressed.insert(keyCode, grab.modifiers);
                    if (keyHandler)
                        keyHandler(keyCode, grab.modifiers, true);
                    return true;
                }
            }
            return false;
        }
        // The modifiers may be let go before the key, so a release is known by its key.
        const auto it = m_pressed.constFind(keyCode);
        if (it == m_pressed.constEnd())
            return false;
        // A key held down repeats as a release and a press with the same time, both sent at
        // once: the key is still down once the release is read, and the press that follows
        // is ignored as a repeat. Only letting go counts. A repeat's release read after the
        // key was let go finds it up and counts; its press is then told by its time, and
        // the real release that follows is no longer the hot key's.
        if (isKeyDown(keyCode))
            return true;
        m_lastRelease = LastRelease{keyCode, event->time};
        const quint32 modifiers = *it;
        m_pressed.erase(it);
        if (keyHandler)
            keyHandler(keyCode, modifiers, false);
        return true;
    }

    bool isKeyDown(quint32 keyCode) const
    {
        std::unique_ptr<xcb_query_keymap_reply_t, decltype(&free)> keys(
            xcb_query_keymap_reply(m_connection, xcb_query_keymap(m_connection), nullptr), &free);
        return keys && keyCode < 256 && (keys->keys[keyCode / 8] & (1u << (keyCode % 8)));
    }

    void xkbEvent(const xcb_generic_event_t *event)
    {
        // Every XKB event starts like the generic event, with its own kind in pad0.
        const uint8_t xkbType = event->pad0;
        if (xkbType == XCB_XKB_NEW_KEYBOARD_NOTIFY || xkbType == XCB_XKB_MAP_NOTIFY) {
            forgetFacts();
            announceLayoutChange();
        } else if (xkbType == XCB_XKB_STATE_NOTIFY) {
            const auto *state = reinterpret_cast<const xcb_xkb_state_notify_event_t *>(event);
            if (state->changed & XCB_XKB_STATE_PART_GROUP_STATE) {
                forgetFacts();
                announceLayoutChange();
            }
        }
    }

    // Qt reads the same event to update its own keymap; the handler runs after that. The
    // server also announces a new keyboard whenever another device starts typing (a second
    // keyboard, remote or synthetic input), mostly with the same layout: then nothing is
    // announced, as grabbing the keys anew could lose a hot key pressed at that moment.
    void announceLayoutChange()
    {
        if (m_layoutChangePending || layoutWatches.isEmpty())
            return;
        m_layoutChangePending = true;
        QTimer::singleShot(0, &m_timerContext, [this] {
            m_layoutChangePending = false;
            const KeyboardFacts &layout = facts();
            if (layout == m_announcedLayout)
                return;
            m_announcedLayout = layout;
            // A copy: a watch told may end another.
            const QList<QPointer<KeyboardLayoutWatch>> watches = layoutWatches;
            for (const QPointer<KeyboardLayoutWatch> &watch : watches) {
                if (watch)
                    emit watch->layoutChanged();
            }
        });
    }

    uint16_t toXModifiers(quint32 modifiers) const
    {
        const KeyboardFacts &keyboard = facts();
        uint16_t x = 0;
        if (modifiers & ModifierFlags::hotKeyCommand)
            x |= XCB_MOD_MASK_CONTROL;
        if (modifiers & ModifierFlags::hotKeyShift)
            x |= XCB_MOD_MASK_SHIFT;
        if (modifiers & ModifierFlags::hotKeyOption)
            x |= keyboard.altMask;
        if (modifiers & ModifierFlags::hotKeyControl)
            x |= keyboard.superMask;
        return x;
    }

    // A grab holds only for the exact modifier state, so it is made once more for each
    // combination of the lock keys that may be on.
    QList<uint16_t> lockVariants() const
    {
        const uint16_t numLock = facts().numLockMask;
        return {0, uint16_t(XCB_MOD_MASK_LOCK), numLock, uint16_t(numLock | XCB_MOD_MASK_LOCK)};
    }

    void ungrabVariants(quint32 keyCode, uint16_t xModifiers)
    {
        for (uint16_t lockVariant : lockVariants())
            xcb_ungrab_key(m_connection, xcb_keycode_t(keyCode), m_root, xModifiers | lockVariant);
        xcb_flush(m_connection);
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    uint8_t m_xkbFirstEvent = 0;
    QList<Grab> m_grabs;
    QHash<quint32, quint32> m_pressed; // key code -> modifiers of its grab
    bool m_layoutChangePending = false;
    mutable std::optional<KeyboardFacts> m_facts;
    // Counts the changes of the keyboard, so that an answer read in the background for an
    // older one is dropped.
    quint64 m_factsGeneration = 0;
    mutable std::optional<KeyboardFacts> m_announcedLayout;
    // What a background read checks for on its return: it goes with this object.
    std::shared_ptr<int> m_alive = std::make_shared<int>();

    struct LastRelease {
        quint32 keyCode;
        xcb_timestamp_t time;
    };
    // The release of a grabbed key that counted last.
    std::optional<LastRelease> m_lastRelease;
    // The server may take the time of a repeat's release and press one after the other.
    static constexpr xcb_timestamp_t repeatTimeSlack = 1;
    // What the announcement of a layout change waits on: it goes with this object.
    QObject m_timerContext;
};

xcb_connection_t *x11Connection()
{
    if (!qGuiApp)
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

class HotKeyPlatform::Desktop : public X11HotKeys {
public:
    using X11HotKeys::X11HotKeys;
};

HotKeyPlatform::HotKeyPlatform()
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    const xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (screen.rem)
        m_desktop = std::make_unique<Desktop>(connection, screen.data->root);
}

HotKeyPlatform::~HotKeyPlatform() = default;

bool HotKeyPlatform::isAvailable() const { return m_desktop != nullptr; }

QString HotKeyPlatform::unavailableReason() const
{
    if (isAvailable())
        return {};
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return QCoreApplication::translate("HotKeyPlatform",
                                           "Global hot keys are not available on Wayland: the desktop does not let programs "
                                           "listen to keys pressed in other windows.");
    return QCoreApplication::translate("HotKeyPlatform", "Global hot keys need an X11 display; this one is \"%1\".").arg(platform);
}

bool HotKeyPlatform::grab(quint32 keyCode, quint32 modifiers) { return m_desktop && keyCode <= 255 && m_desktop->grab(keyCode, modifiers); }

void HotKeyPlatform::ungrab(quint32 keyCode, quint32 modifiers)
{
    if (m_desktop)
        m_desktop->ungrab(keyCode, modifiers);
}

void HotKeyPlatform::setKeyHandler(KeyHandler handler)
{
    if (m_desktop)
        m_desktop->keyHandler = std::move(handler);
}

void HotKeyPlatform::addLayoutWatch(KeyboardLayoutWatch *watch)
{
    if (m_desktop)
        m_desktop->layoutWatches.append(watch);
}

void HotKeyPlatform::removeLayoutWatch(KeyboardLayoutWatch *watch)
{
    if (m_desktop)
        m_desktop->layoutWatches.removeAll(watch);
}

KeyCodeMaps HotKeyPlatform::keyCodeMaps() const { return m_desktop ? m_desktop->facts().maps : KeyCodeMaps{}; }

void HotKeyPlatform::readKeyboardInBackground(std::function<void()> ready)
{
    if (m_desktop)
        m_desktop->readFactsInBackground(std::move(ready));
    else
        ready();
}

} // namespace quillmark
