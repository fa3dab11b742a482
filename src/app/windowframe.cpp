/*
 * Finds out how much room the window manager's frame takes. frameBeforeShowing first asks an X11
 * window manager through a request on the root window, then polls the property that holds the
 * answer; if that yields nothing, it falls back to the margins Qt has on record. isFrameChange
 * recognises later changes of the same property among native events. Both use Qt's own xcb
 * connection, so they need a running QGuiApplication.
 */
#include "app/windowframe.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <xcb/xcb.h>

namespace tovrin::app {

namespace {

// xcb hands out replies allocated with malloc, so they have to be released with free, not delete.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

// The 0 has the server create an atom that does not exist yet, so NONE comes back only when the
// request itself fails.
xcb_atom_t atomNamed(xcb_connection_t* c, std::string_view name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// `length` counts 32-bit units: 4 covers the four extents. A property that is not set still gives
// a reply, with format 0, so callers check the format as well as null.
Reply<xcb_get_property_reply_t> property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                         xcb_atom_t type, uint32_t length) {
    return Reply<xcb_get_property_reply_t>(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, length), nullptr));
}

// Nothing when not on X11, when no window manager offers the request, or
// when it does not answer within `wait`.
std::optional<QMargins> askX11FrameExtents(QWidget& window, std::chrono::milliseconds wait) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr)
        return std::nullopt;
    xcb_connection_t* c = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    // Asked only for the root window of the screen the window is on, where the window manager
    // lists what it supports.
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    if (!geometry)
        return std::nullopt;
    const xcb_window_t root = geometry->root;

    const xcb_atom_t supported = atomNamed(c, "_NET_SUPPORTED");
    const xcb_atom_t request = atomNamed(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atomNamed(c, "_NET_FRAME_EXTENTS");
    if (supported == XCB_ATOM_NONE || request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE)
        return std::nullopt;

    // Only a window manager that lists the request answers it.
    const auto offered = property(c, root, supported, XCB_ATOM_ATOM, 4096);
    if (!offered || offered->format != 32)
        return std::nullopt;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(offered.get()));
    if (std::find(atoms, atoms + offered->value_len, request) == atoms + offered->value_len)
        return std::nullopt;

    // The request goes to the root window with the substructure masks because a window manager
    // listens there; `window` tells it which window is meant.
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);

    // The window manager answers by setting the property on the window; it
    // usually takes well under a millisecond.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // The property is read before the clock is checked, so even a `wait` of zero gets one look.
    for (;;) {
        const auto answer = property(c, id, extents, XCB_ATOM_CARDINAL, 4);
        if (answer && answer->format == 32 && answer->value_len == 4) {
            const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(answer.get()));
            // Left, right, top, bottom, in device pixels.
            const qreal ratio = window.devicePixelRatioF();
            auto logical = [ratio](uint32_t px) { return qRound(px / ratio); };
            // QMargins takes left, top, right, bottom, so the middle two swap: 2, 2, 48, 4 at
            // ratio 2 gives margins 1, 24, 1, 2.
            return QMargins(logical(v[0]), logical(v[2]), logical(v[1]), logical(v[3]));
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

} // namespace

bool isFrameChange(const QByteArray& eventType, void* message) {
    if (eventType != "xcb_generic_event_t" || message == nullptr)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client; without the mask, such a property event
    // (0x9c instead of 0x1c) would be missed.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr)
        return false;
    // Kept after the first property event, since an atom holds its value while the server runs and
    // a lookup costs a round trip.
    static const xcb_atom_t extents = atomNamed(x11->connection(), "_NET_FRAME_EXTENTS");
    return reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == extents;
}

QMargins frameBeforeShowing(QWidget& window, std::chrono::milliseconds wait) {
    if (const auto asked = askX11FrameExtents(window, wait))
        return *asked;
    // A widget without a window handle yields zero margins.
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

} // namespace tovrin::app
