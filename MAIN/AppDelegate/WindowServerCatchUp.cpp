#include "MAIN/AppDelegate/WindowServerCatchUp.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#ifdef QM_HAS_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdlib>
#endif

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
