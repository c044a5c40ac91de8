#include "testsupport/QtPrinters.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <algorithm>
#include <memory>

namespace quillmark {

namespace {

// A private X server for one test; the test is skipped where none can start.
class XvfbServer {
public:
    bool start()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return false;
        // The server picks a free display itself and writes its number once it takes
        // connections, so no other program's server can be taken for ours.
        m_process.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                               QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("640x480x24")});
        if (!m_process.waitForStarted(startupMs))
            return false;
        const QDeadlineTimer deadline(startupMs);
        while (!m_process.canReadLine() && m_process.state() == QProcess::Running && !deadline.hasExpired())
            m_process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
        bool ok = false;
        const int display = QString::fromLatin1(m_process.readLine()).trimmed().toInt(&ok);
        if (!ok)
            return false;
        m_name = QStringLiteral(":%1").arg(display);
        xcb_connection_t *connection = xcb_connect(m_name.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            return false;
        }
        m_connection = connection;
        return true;
    }

    ~XvfbServer()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        if (m_process.state() == QProcess::Running) {
            m_process.terminate();
            if (!m_process.waitForFinished(3000))
                m_process.kill();
        }
    }

    QString name() const { return m_name; }
    xcb_connection_t *connection() const { return m_connection; }

private:
    // A machine busy with other builds and tests can take long to start a server.
    static constexpr int startupMs = 60000;

    QProcess m_process;
    QString m_name;
    xcb_connection_t *m_connection = nullptr;
};

// Types keys on the server through the XTEST extension, as a person at its keyboard would.
class Keyboard {
public:
    explicit Keyboard(xcb_connection_t *connection)
        : m_connection(connection), m_symbols(xcb_key_symbols_alloc(connection), &xcb_key_symbols_free)
    {
    }

    xcb_keycode_t code(xcb_keysym_t sym) const
    {
        std::unique_ptr<xcb_keycode_t, decltype(&free)> codes(xcb_key_symbols_get_keycode(m_symbols.get(), sym), &free);
        return codes ? codes.get()[0] : 0;
    }

    void press(xcb_keysym_t sym) { send(XCB_KEY_PRESS, sym); }
    void release(xcb_keysym_t sym) { send(XCB_KEY_RELEASE, sym); }

    void chord(const QList<xcb_keysym_t> &modifiers, xcb_keysym_t key)
    {
        for (xcb_keysym_t modifier : modifiers)
            press(modifier);
        press(key);
        release(key);
        for (auto it = modifiers.crbegin(); it != modifiers.crend(); ++it)
            release(*it);
    }

    // A chord in two halves, for what happens while the keys are down.
    void hold(const QList<xcb_keysym_t> &modifiers, xcb_keysym_t key)
    {
        for (xcb_keysym_t modifier : modifiers)
            press(modifier);
        press(key);
    }
    void letGo(const QList<xcb_keysym_t> &modifiers, xcb_keysym_t key)
    {
        release(key);
        for (auto it = modifiers.crbegin(); it != modifiers.crend(); ++it)
            release(*it);
    }

    // Returns once the server has handled every key sent so far.
    void sync() { free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    void chordKeyCode(const QList<xcb_keysym_t> &modifiers, xcb_keycode_t key)
    {
        for (xcb_keysym_t modifier : modifiers)
            press(modifier);
        sendCode(XCB_KEY_PRESS, key);
        sendCode(XCB_KEY_RELEASE, key);
        for (auto it = modifiers.crbegin(); it != modifiers.crend(); ++it)
            release(*it);
    }

private:
    void send(uint8_t type, xcb_keysym_t sym) { sendCode(type, code(sym)); }

    void sendCode(uint8_t type, xcb_keycode_t keyCode)
    {
        xcb_test_fake_input(m_connection, type, keyCode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_connection);
        QThread::msleep(20);
    }

    xcb_connection_t *m_connection;
    std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)> m_symbols;
};

// The program under test, on the private server.
class Probe {
public:
    bool start(const QString &display, const QByteArray &storedShortcuts = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments;
        if (!storedShortcuts.isEmpty())
            arguments << QString::fromUtf8(storedShortcuts);
        m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quillmark_hotkey_probe"), arguments);
        return m_process.waitForStarted(answerMs);
    }

    ~Probe()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
    }

    // The next line the program writes, or the empty text when none comes in time. An
    // answer that is due gets all the time a busy machine may need; a test that expects
    // silence passes a short wait.
    QString nextLine(int waitMs = answerMs)
    {
        const QDeadlineTimer deadline(waitMs);
        while (!m_process.canReadLine() && !deadline.hasExpired()) {
            if (!m_process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
                break;
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    void send(const char *command)
    {
        m_process.write(command);
        m_process.write("\n");
        m_process.waitForBytesWritten();
    }

    static constexpr int answerMs = 60000;

private:
    QProcess m_process;
};

// Each test has a server of its own; the program under test is started on it once the
// test has set the server up.
class GlobalHotKeysX11 : public testing::Test {
protected:
    void SetUp() override
    {
        if (!server.start())
            GTEST_SKIP() << "no X server could be started here";
    }

    void startProbe(const QByteArray &storedShortcuts = {})
    {
        ASSERT_TRUE(probe.start(server.name(), storedShortcuts));
        ASSERT_EQ(probe.nextLine(), QStringLiteral("ready"));
    }

    static QString setxkbmap() { return QStandardPaths::findExecutable(QStringLiteral("setxkbmap")); }

    // Loads another keyboard layout into the server.
    void loadLayout(const QStringList &layout)
    {
        ASSERT_EQ(QProcess::execute(setxkbmap(), QStringList{QStringLiteral("-display"), server.name()} + layout), 0);
    }

    XvfbServer server;
    Probe probe;
    const QList<xcb_keysym_t> popoverModifiers{XKB_KEY_Control_L, XKB_KEY_Shift_L, XKB_KEY_Alt_L};
};

TEST_F(GlobalHotKeysX11, PopoverHotKeyIsGrabbedOnTheRootWindowAndFiresOnRelease)
{
    ASSERT_NO_FATAL_FAILURE(startProbe());

    Keyboard keyboard(server.connection());
    ASSERT_NE(keyboard.code(XKB_KEY_Shift_L), 0);

    keyboard.chord(popoverModifiers, XKB_KEY_l);
    EXPECT_EQ(probe.nextLine(), QStringLiteral("released"));

    // Other combinations pass by.
    keyboard.chord({XKB_KEY_Control_L, XKB_KEY_Alt_L}, XKB_KEY_l);
    keyboard.chord(popoverModifiers, XKB_KEY_k);

    // With Num Lock and Caps Lock on the key still works.
    keyboard.chord({}, XKB_KEY_Num_Lock);
    keyboard.chord({}, XKB_KEY_Caps_Lock);
    keyboard.chord(popoverModifiers, XKB_KEY_l);
    EXPECT_EQ(probe.nextLine(), QStringLiteral("released"));
    keyboard.chord({}, XKB_KEY_Caps_Lock);
    keyboard.chord({}, XKB_KEY_Num_Lock);

    // While a popup of the program holds the keyboard the server grabs no key; the key
    // still counts.
    probe.send("popup");
    EXPECT_EQ(probe.nextLine(), QStringLiteral("popup"));
    keyboard.chord(popoverModifiers, XKB_KEY_l);
    EXPECT_EQ(probe.nextLine(), QStringLiteral("released"));

    // While suspended (a capture field is listening) the key is let go, then taken back.
    probe.send("suspend");
    EXPECT_EQ(probe.nextLine(), QStringLiteral("suspended"));
    keyboard.chord(popoverModifiers, XKB_KEY_l);
    probe.send("resume");
    EXPECT_EQ(probe.nextLine(), QStringLiteral("resumed"));
    keyboard.chord(popoverModifiers, XKB_KEY_l);
    EXPECT_EQ(probe.nextLine(), QStringLiteral("released"));

    probe.send("unregister");
    EXPECT_EQ(probe.nextLine(), QStringLiteral("unregistered"));
    keyboard.chord(popoverModifiers, XKB_KEY_l);
    EXPECT_EQ(probe.nextLine(500), QString());
}

// After another keyboard layout is chosen the hot key follows its character to the key
// that types it now.
TEST_F(GlobalHotKeysX11, TheHotKeyFollowsItsCharacterToANewLayout)
{
    if (setxkbmap().isEmpty())
        GTEST_SKIP() << "setxkbmap is not installed";
    ASSERT_NO_FATAL_FAILURE(startProbe());
    const xcb_keycode_t usKey = Keyboard(server.connection()).code(XKB_KEY_l);

    // Dvorak puts "l" where the US layout has "p".
    ASSERT_NO_FATAL_FAILURE(
        loadLayout({QStringLiteral("-layout"), QStringLiteral("us"), QStringLiteral("-variant"), QStringLiteral("dvorak")}));
    Keyboard dvorak(server.connection());
    const xcb_keycode_t dvorakKey = dvorak.code(XKB_KEY_l);
    ASSERT_NE(dvorakKey, usKey);
    // The program hears of the new layout in its own time; then it grabs the new key.
    const QString moved = QStringLiteral("keycode %1").arg(dvorakKey);
    QString grabbed;
    for (const QDeadlineTimer deadline(Probe::answerMs); grabbed != moved && !deadline.hasExpired();) {
        probe.send("keycode");
        grabbed = probe.nextLine();
        if (grabbed != moved)
            QThread::msleep(50);
    }
    ASSERT_EQ(grabbed, moved);
    dvorak.chord(popoverModifiers, XKB_KEY_l);
    EXPECT_EQ(probe.nextLine(), QStringLiteral("released"));
    // The key that typed "l" before now types another letter and no longer opens the popover.
    dvorak.chordKeyCode(popoverModifiers, usKey);
    EXPECT_EQ(probe.nextLine(500), QString());
}

// A hot key held down fires once, when it is let go: neither the repeats of the held key
// nor the keyboard announced anew meanwhile (when another device starts typing or a layout
// is loaded again) count as letting go.
TEST_F(GlobalHotKeysX11, AHeldHotKeyFiresOnceWhenLetGo)
{
    if (setxkbmap().isEmpty())
        GTEST_SKIP() << "setxkbmap is not installed";
    ASSERT_NO_FATAL_FAILURE(startProbe());
    Keyboard keyboard(server.connection());

    keyboard.hold(popoverModifiers, XKB_KEY_l);
    keyboard.sync();
    // Held well past the server's repeat delay (660 ms).
    QThread::msleep(1500);
    EXPECT_EQ(probe.nextLine(500), QString());

    probe.send("watch keyboard");
    ASSERT_EQ(probe.nextLine(), QStringLiteral("watching"));
    ASSERT_NO_FATAL_FAILURE(loadLayout({QStringLiteral("-layout"), QStringLiteral("us")}));
    ASSERT_EQ(probe.nextLine(), QStringLiteral("keyboard changed"));
    keyboard.letGo(popoverModifiers, XKB_KEY_l);
    EXPECT_EQ(probe.nextLine(), QStringLiteral("released"));
    EXPECT_EQ(probe.nextLine(500), QString());
}

// A capital letter is typed with Shift on the key of the small letter; the hot key is
// that key with Shift.
TEST_F(GlobalHotKeysX11, ACapitalLetterHotKeyIsTheLetterKeyWithShift)
{
    ASSERT_NO_FATAL_FAILURE(startProbe(R"({"100001": {"key": "L", "mask": 1048576}})"));
    Keyboard keyboard(server.connection());
    keyboard.chord({XKB_KEY_Control_L}, XKB_KEY_l);
    keyboard.chord({XKB_KEY_Control_L, XKB_KEY_Shift_L}, XKB_KEY_l);
    EXPECT_EQ(probe.nextLine(), QStringLiteral("released"));
    EXPECT_EQ(probe.nextLine(500), QString());
}

TEST_F(GlobalHotKeysX11, AKeyAnotherProgramHoldsIsReportedNotFatal)
{
    Keyboard keyboard(server.connection());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(server.connection())).data->root;
    // Ctrl+Shift+Alt+L, with and without the lock keys, taken first by "another program".
    for (int locks : {0, int(XCB_MOD_MASK_LOCK), int(XCB_MOD_MASK_2), int(XCB_MOD_MASK_2 | XCB_MOD_MASK_LOCK)})
        xcb_grab_key(server.connection(), 0, root, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_1 | locks,
                     keyboard.code(XKB_KEY_l), XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    xcb_flush(server.connection());

    ASSERT_TRUE(probe.start(server.name()));
    const QString line = probe.nextLine();
    EXPECT_TRUE(line.startsWith(QStringLiteral("problem: "))) << line.toStdString();
    EXPECT_GT(line.size(), 20);
}

} // namespace

} // namespace quillmark
