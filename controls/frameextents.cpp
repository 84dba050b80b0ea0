// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/frameextents.h"

#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

// Learns the width of the window manager's frame by asking over X11 and polling for the answer
// until a deadline. The first askFrameExtents() holds the sequence of decisions and speaks only to
// the abstract channel; XcbChannel carries out the steps with blocking round trips, and the second
// overload joins the two for a widget. Empty margins mean that no frame will come, nullopt that
// the frame is unknown, and a caller must keep these apart.
std::optional<QMargins> askFrameExtents(FrameExtentsChannel &channel, QDeadlineTimer deadline)
{
    if (!channel.windowManagerRuns())
        return QMargins();
    if (!channel.answersFrameRequests())
        return std::nullopt;
    channel.sendFrameRequest();
    for (;;) {
        // Read before the deadline is checked, so even an expired deadline gets one look at the
        // property.
        if (auto extents = channel.frameExtents())
            return extents;
        if (deadline.hasExpired())
            return std::nullopt;
        QThread::usleep(500);
    }
}

namespace {

// xcb hands each reply over as a malloc'd block that the caller must free; a null reply is never
// passed to the deleter.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Borrows the connection and never closes it. The reply calls pass no error pointer, so a failed
// request shows up simply as a null reply.
class XcbChannel final : public FrameExtentsChannel {
public:
    XcbChannel(xcb_connection_t *connection, xcb_window_t window)
        : m_connection(connection), m_window(window),
          m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
    {
    }

    bool windowManagerRuns() override
    {
        const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
        const auto onRoot = windowProperty(m_root, check);
        // A stale property outlives a window manager that died; the named
        // window must carry the same property naming itself.
        return onRoot && windowProperty(*onRoot, check) == onRoot;
    }

    bool answersFrameRequests() override
    {
        const xcb_atom_t wanted = atom("_NET_REQUEST_FRAME_EXTENTS");
        // The length counts 32-bit units, so at most 4096 atoms are read.
        Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, 0, m_root, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096),
                                   nullptr),
            &std::free);
        // A property that is not set still yields a reply, but with format 0.
        if (!reply || reply->format != 32)
            return false;
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        // The length is in bytes: 12 bytes are 3 atoms.
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        for (int i = 0; i < count; ++i)
            if (atoms[i] == wanted)
                return true;
        return false;
    }

    void sendFrameRequest() override
    {
        xcb_client_message_event_t event;
        // Clears the data fields too, which are sent along although nothing here fills them.
        std::memset(&event, 0, sizeof event);
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = m_window;
        event.type = atom("_NET_REQUEST_FRAME_EXTENTS");
        // Goes to the root window with the substructure masks, the route by which a window manager
        // receives client messages; event.window says which window is meant.
        xcb_send_event(m_connection, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&event));
        xcb_flush(m_connection);
    }

    std::optional<QMargins> frameExtents() override
    {
        Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(
                m_connection,
                xcb_get_property(m_connection, 0, m_window, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4),
                nullptr),
            &std::free);
        // Four 32-bit values make 16 bytes. Anything else counts as not answered yet, and the
        // polling loop tries again.
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
            return std::nullopt;
        const auto *v = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
        // QMargins takes left, top, right, bottom, so the middle two are swapped: the values 4, 5,
        // 24, 6 become QMargins(4, 24, 5, 6).
        return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));  // left, right, top, bottom
    }

private:
    // Creates the atom if the server lacks it, so XCB_ATOM_NONE comes back only when the request
    // fails. Nothing is cached: each call is a round trip.
    xcb_atom_t atom(const char *name)
    {
        Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, std::strlen(name), name), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    std::optional<xcb_window_t> windowProperty(xcb_window_t window, xcb_atom_t property)
    {
        Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr),
            &std::free);
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
            return std::nullopt;
        return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_window;
    xcb_window_t m_root;
};

}  // namespace

std::optional<QMargins> askFrameExtents(QWidget *window, QDeadlineTimer deadline)
{
    // Null when Qt runs on a platform other than X11.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return std::nullopt;
    XcbChannel channel(x11->connection(), static_cast<xcb_window_t>(window->winId()));
    return askFrameExtents(channel, deadline);
}
