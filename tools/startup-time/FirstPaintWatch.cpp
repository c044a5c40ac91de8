// Watches an X display for the first top-level window that a program maps and prints one
// line once the window shows painted pixels: startup-time's measure for a program that
// cannot report its own first paint. The display's root must be black (Xvfb -br): an
// unpainted window shows the root through it.
//
// usage: first-paint-watch (DISPLAY names the display); prints "watching" once it listens,
// then "painted" and ends.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_window_t waitForMappedWindow(xcb_connection_t *connection)
{
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const ReplyPtr<xcb_generic_event_t> owned(event, &std::free);
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const auto *mapped = reinterpret_cast<const xcb_map_notify_event_t *>(event);
        if (!mapped->override_redirect)
            return mapped->window;
    }
    return XCB_WINDOW_NONE;
}

enum class Paint { none, shown, gone };

// Whether the window's middle row holds anything but black, or the window is gone.
Paint paintOf(xcb_connection_t *connection, xcb_window_t window)
{
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
                                                      &std::free);
    if (!geometry)
        return Paint::gone;
    if (geometry->width == 0 || geometry->height == 0)
        return Paint::none;
    const ReplyPtr<xcb_get_image_reply_t> image(xcb_get_image_reply(connection,
                                                                    xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0,
                                                                                  int16_t(geometry->height / 2), geometry->width, 1, ~0u),
                                                                    nullptr),
                                                &std::free);
    if (!image)
        return Paint::none;
    const uint8_t *pixels = xcb_get_image_data(image.get());
    const int length = xcb_get_image_data_length(image.get());
    for (int i = 0; i < length; ++i)
        if (pixels[i] != 0)
            return Paint::shown;
    return Paint::none;
}

} // namespace

int main()
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "first-paint-watch: no X display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screens.data->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    std::printf("watching\n");
    std::fflush(stdout);

    // A window that goes before it shows paint (a splash, a program that quits) gives way to
    // the next one mapped.
    for (Paint paint = Paint::gone; paint != Paint::shown;) {
        const xcb_window_t window = waitForMappedWindow(connection);
        if (window == XCB_WINDOW_NONE)
            return 1;
        while ((paint = paintOf(connection, window)) == Paint::none)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    std::printf("painted\n");
    std::fflush(stdout);
    xcb_disconnect(connection);
    return 0;
}
