// A small program for the global hot-key test: it runs on the X11 display it is given,
// registers the popover's hot key through the shortcut table and reports on its
// standard output what reaches it. Commands arrive on its standard input.
#include "MAIN/settings/shortcuts/GlobalHotKeys.h"
#include "MAIN/settings/shortcuts/KeyboardSetup.h"

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <utility>

#include <unistd.h>

namespace quillmark {

namespace {

// Calls back once, the next time the server says the keyboard changed (another layout, a
// reloaded map, another device typing).
class KeyboardChangeWatch : public QAbstractNativeEventFilter {
public:
    explicit KeyboardChangeWatch(uint8_t xkbFirstEvent) : m_xkbFirstEvent(xkbFirstEvent) {}

    std::function<void()> onChange;

protected:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t" || !onChange)
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const uint8_t type = event->response_type & 0x7F;
        // XKB's new-keyboard (0) and map (1) notices, or the core mapping notice.
        const bool xkbChange = m_xkbFirstEvent && type == m_xkbFirstEvent && event->pad0 <= 1;
        if (xkbChange || type == XCB_MAPPING_NOTIFY)
            std::exchange(onChange, {})();
        return false;
    }

private:
    uint8_t m_xkbFirstEvent;
};

uint8_t xkbFirstEvent(xcb_connection_t *connection)
{
    xcb_query_extension_reply_t *reply = xcb_query_extension_reply(connection, xcb_query_extension(connection, 9, "XKEYBOARD"), nullptr);
    const uint8_t first = reply && reply->present ? reply->first_event : 0;
    free(reply);
    return first;
}

} // namespace

} // namespace quillmark

using namespace quillmark;

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const auto say = [&out](const QString &line) { out << line << Qt::endl; };

    // "Shortcuts" as the settings would hold it, from the first argument when given.
    const QJsonValue stored = argc > 1 ? QJsonValue(QJsonDocument::fromJson(argv[1]).object()) : QJsonValue();
    GlobalHotKeys hotKeys;
    KeyboardSetup setup(KeyboardSetup::Storage{[stored] { return stored; }, {}}, hotKeys);
    QObject::connect(&setup, &KeyboardSetup::popoverHotKeyReleased, [&] { say(QStringLiteral("released")); });
    const quint32 id = quint32(KeyboardSetup::Action::menuBarPopover);
    // As the program starts: the menus get their keys at once, the hot key once the keymap
    // has been read on another thread.
    setup.deferPopoverHotKey();
    setup.applyShortcuts();
    setup.registerDeferredPopoverHotKey();
    while (!hotKeys.isRegistered(id) && setup.popoverHotKeyProblem().isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!hotKeys.isRegistered(id)) {
        say(QStringLiteral("problem: ") + setup.popoverHotKeyProblem());
        return 1;
    }

    xcb_connection_t *connection = app.nativeInterface<QNativeInterface::QX11Application>()->connection();
    // Installed after the hot keys' own filter, so it sees each event just before them.
    KeyboardChangeWatch keyboardWatch(xkbFirstEvent(connection));
    app.installNativeEventFilter(&keyboardWatch);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t length = read(STDIN_FILENO, buffer, sizeof buffer - 1);
        if (length <= 0) {
            app.quit();
            return;
        }
        const QString command = QString::fromLatin1(buffer, length).trimmed();
        if (command == QLatin1String("unregister")) {
            hotKeys.unregisterHotKey(id);
            say(QStringLiteral("unregistered"));
        } else if (command == QLatin1String("suspend")) {
            hotKeys.setSuspended(true);
            say(QStringLiteral("suspended"));
        } else if (command == QLatin1String("popup")) {
            // A popup of the program's own that holds the keyboard, as the popover does. The
            // server grants the grab only once the window is on screen, which takes its time
            // on a busy machine: the grab is tried until it holds.
            auto *popup = new QWindow;
            popup->setFlags(Qt::Popup);
            popup->resize(200, 100);
            popup->show();
            popup->requestActivate();
            auto *retry = new QTimer(popup);
            const QDeadlineTimer deadline(30000);
            QObject::connect(retry, &QTimer::timeout, popup, [popup, retry, deadline, say] {
                if (popup->isExposed() && popup->setKeyboardGrabEnabled(true)) {
                    retry->stop();
                    say(QStringLiteral("popup"));
                } else if (deadline.hasExpired()) {
                    retry->stop();
                    say(QStringLiteral("no grab"));
                }
            });
            retry->start(50);
        } else if (command == QLatin1String("resume")) {
            hotKeys.setSuspended(false);
            say(QStringLiteral("resumed"));
        } else if (command == QLatin1String("keycode")) {
            // The key the hot key is grabbed on now.
            QString code = QStringLiteral("none");
            for (const GlobalHotKeys::RegisteredHotKey &hotKey : hotKeys.registeredHotKeys()) {
                if (hotKey.id == id)
                    code = QString::number(hotKey.keyCode);
            }
            say(QStringLiteral("keycode ") + code);
        } else if (command == QLatin1String("watch keyboard")) {
            // The answer comes once the change is handled: the hot keys take the notice in
            // the same turn and act on it on the next one, well before this timer is due.
            keyboardWatch.onChange = [say] { QTimer::singleShot(200, [say] { say(QStringLiteral("keyboard changed")); }); };
            say(QStringLiteral("watching"));
        }
    });
    say(QStringLiteral("ready"));
    return app.exec();
}
