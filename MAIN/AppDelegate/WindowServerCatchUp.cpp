#include "MAIN/AppDelegate/WindowServerCatchUp.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#ifdef QM_HAS_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdlib>
#include <cstring>
#include <utility>
#endif

namespace quillmark {

namespace {

#ifdef QM_HAS_XCB
xcb_connection_t *x11Connection()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Whether the answer to `request` has arrived; also when it never will (an error, a lost connection).
bool answered(xcb_connection_t *connection, unsigned int request)
{
    void *reply = nullptr;
    xcb_generic_error_t *error = nullptr;
    if (xcb_connection_has_error(connection))
        return true;
    if (!xcb_poll_for_reply(connection, request, &reply, &error))
        return false;
    std::free(reply);
    std::free(error);
    return true;
}

// An atom of the program's own, changed only to learn the server's time.
xcb_atom_t serverTimeAtom(xcb_connection_t *connection)
{
    static const char name[] = "_QUILLMARK_SERVER_TIME";
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Waits for the server's note of a change of `atom` on `window`: Qt takes its time from that note as it
// handles it, after the program's filters, so `then` runs on the turn after.
class PropertyNoteWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    PropertyNoteWatch(QObject *context, xcb_window_t window, xcb_atom_t atom, std::function<void()> then, int patienceMs)
        : QObject(context), m_window(window), m_atom(atom), m_then(std::move(then))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
        QTimer::singleShot(patienceMs, this, &PropertyNoteWatch::finish);
    }
    ~PropertyNoteWatch() override
    {
        if (QCoreApplication *application = QCoreApplication::instance())
            application->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *note = static_cast<const xcb_property_notify_event_t *>(message);
        if (note->window == m_window && note->atom == m_atom)
            finish();
        return false;
    }

private:
    void finish()
    {
        if (!m_then)
            return;
        QTimer::singleShot(0, parent(), std::exchange(m_then, {}));
        deleteLater();
    }

    xcb_window_t m_window;
    xcb_atom_t m_atom;
    std::function<void()> m_then;
};
#endif

// The answer is looked for every millisecond: the server takes a few to tens of them.
constexpr int pollIntervalMs = 1;

} // namespace

void afterWindowServerCatchesUp(QObject *context, std::function<void()> then, int patienceMs)
{
#ifdef QM_HAS_XCB
    if (xcb_connection_t *connection = x11Connection()) {
        const unsigned int request = xcb_get_input_focus(connection).sequence;
        xcb_flush(connection);
        auto *poll = new QTimer(context);
        poll->setInterval(pollIntervalMs);
        QElapsedTimer waited;
        waited.start();
        QObject::connect(poll, &QTimer::timeout, context, [poll, connection, request, waited, patienceMs, then] {
            if (!answered(connection, request) && waited.elapsed() < patienceMs)
                return;
            poll->stop();
            poll->deleteLater();
            then();
        });
        poll->start();
        return;
    }
#endif
    Q_UNUSED(patienceMs);
    QTimer::singleShot(0, context, std::move(then));
}

void afterWindowServerTimeIsNow(QObject *context, std::function<void()> then, int patienceMs)
{
#ifdef QM_HAS_XCB
    QWindow *shown = nullptr;
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && window->handle())
            shown = window;
    xcb_connection_t *connection = x11Connection();
    const xcb_atom_t atom = connection && shown ? serverTimeAtom(connection) : xcb_atom_t(XCB_ATOM_NONE);
    if (atom != XCB_ATOM_NONE) {
        const auto window = xcb_window_t(shown->winId());
        new PropertyNoteWatch(context, window, atom, std::move(then), patienceMs);
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom, XCB_ATOM_INTEGER, 32, 0, nullptr);
        xcb_flush(connection);
        return;
    }
#endif
    Q_UNUSED(patienceMs);
    QTimer::singleShot(0, context, std::move(then));
}

} // namespace quillmark
