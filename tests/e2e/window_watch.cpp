// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Watches the display's top-level windows and prints, as each happens, when a
// named window becomes viewable or stops being viewable; optionally captures a
// window (or the whole screen) a given time after a named window became
// viewable. One X client that waits on its connection: its times are when the
// server's events arrived, on the boot-time clock, and its captures are taken
// on time without starting a process, however busy the machine is. A capture
// that succeeds proves the window was viewable at that moment: the server
// refuses to read an unviewable one.
//   window_watch [--shot NAME MS FILE.ppm] [--screen-shot NAME MS FILE.ppm] ...
// Prints, one line each, flushed (times in ms of CLOCK_BOOTTIME, as /proc/uptime):
//   ready
//   MS viewable WID PID NAME      MS hidden WID PID NAME
//   MS shot FILE                  MS shot-failed FILE REASON
//   MS outer WID X Y W H          (with the window manager's frame, at a window's first shot)
// Runs until its display goes away or it is terminated.
#include <xcb/xcb.h>

#include <poll.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

long long nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_BOOTTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

struct Shot {
    std::string name;  // the window whose appearance starts the clock
    long long afterMs = 0;
    std::string file;
    bool screen = false;
    long long due = -1;  // set once the window is viewable
    bool done = false;
};

struct Window {
    xcb_window_t parent = 0;
    bool mapped = false;
    bool viewable = false;
    bool known = false;  // name and pid read
    std::string name;
    uint32_t pid = 0;
};

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T>
Reply<T> own(T *p) { return Reply<T>(p, &std::free); }

class Watch {
public:
    Watch(xcb_connection_t *c, xcb_window_t root) : m_c(c), m_root(root)
    {
        m_netWmName = atom("_NET_WM_NAME");
        m_utf8 = atom("UTF8_STRING");
        m_netWmPid = atom("_NET_WM_PID");
        m_frameExtents = atom("_NET_FRAME_EXTENTS");
    }

    std::vector<Shot> shots;

    void start()
    {
        const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &rootMask);
        auto tree = own(xcb_query_tree_reply(m_c, xcb_query_tree(m_c, m_root), nullptr));
        if (tree) {
            const xcb_window_t *children = xcb_query_tree_children(tree.get());
            for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
                follow(children[i], m_root, true);
        }
        xcb_flush(m_c);
        update(nowMs());
        std::printf("ready\n");
        std::fflush(stdout);
    }

    // Every window made at the top (the program's windows are, before a window
    // manager reparents them) and every window one of them is put into. Each
    // then reports its own mapping, so the state is kept from the events
    // alone: between an event and its time nothing waits on the server.
    void follow(xcb_window_t w, xcb_window_t parent, bool askMapped)
    {
        if (w == m_root || m_windows.count(w))
            return;
        Window info;
        info.parent = parent;
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_c, w, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_c);  // at once: the window may be mapped any moment
        if (askMapped) {
            auto attrs = own(xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, w), nullptr));
            info.mapped = attrs && attrs->map_state != XCB_MAP_STATE_UNMAPPED;
        }
        m_windows[w] = info;
        followUnseen(parent);
    }

    // A window ours are put into, not seen yet: its own place and state.
    void followUnseen(xcb_window_t w)
    {
        if (w == m_root || m_windows.count(w))
            return;
        auto tree = own(xcb_query_tree_reply(m_c, xcb_query_tree(m_c, w), nullptr));
        follow(w, tree ? tree->parent : m_root, true);
    }

    void handle(xcb_generic_event_t *e, long long at)
    {
        switch (e->response_type & ~0x80) {
        case XCB_CREATE_NOTIFY: {
            auto *c = reinterpret_cast<xcb_create_notify_event_t *>(e);
            if (c->parent == m_root)
                follow(c->window, m_root, false);
            break;
        }
        case XCB_MAP_NOTIFY: {
            auto *m = reinterpret_cast<xcb_map_notify_event_t *>(e);
            if (auto it = m_windows.find(m->window); it != m_windows.end())
                it->second.mapped = true;
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            auto *u = reinterpret_cast<xcb_unmap_notify_event_t *>(e);
            if (auto it = m_windows.find(u->window); it != m_windows.end())
                it->second.mapped = false;
            break;
        }
        case XCB_REPARENT_NOTIFY: {
            auto *r = reinterpret_cast<xcb_reparent_notify_event_t *>(e);
            if (auto it = m_windows.find(r->window); it != m_windows.end()) {
                it->second.parent = r->parent;
                followUnseen(r->parent);
            }
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            auto *d = reinterpret_cast<xcb_destroy_notify_event_t *>(e);
            if (auto it = m_windows.find(d->window); it != m_windows.end())
                it->second.mapped = false;
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            auto *p = reinterpret_cast<xcb_property_notify_event_t *>(e);
            auto it = m_windows.find(p->window);
            if (it != m_windows.end() && it->second.known && (p->atom == m_netWmName || p->atom == XCB_ATOM_WM_NAME))
                it->second.name = nameOf(p->window);
            break;
        }
        default:
            break;
        }
        update(at);
        if ((e->response_type & ~0x80) == XCB_DESTROY_NOTIFY)
            m_windows.erase(reinterpret_cast<xcb_destroy_notify_event_t *>(e)->window);
    }

    // Viewable as the server means it: mapped, and every window it is in too.
    bool viewable(xcb_window_t w) const
    {
        for (int depth = 0; depth < 64 && w != m_root; ++depth) {
            auto it = m_windows.find(w);
            if (it == m_windows.end() || !it->second.mapped)
                return false;
            w = it->second.parent;
        }
        return w == m_root;
    }

    void update(long long at)
    {
        for (auto &[w, info] : m_windows) {
            const bool now = viewable(w);
            if (now == info.viewable)
                continue;
            info.viewable = now;
            if (now && !info.known) {
                info.known = true;
                info.name = nameOf(w);
                info.pid = pidOf(w);
            }
            report(at, now ? "viewable" : "hidden", w, info);
            if (now && !info.name.empty())
                for (Shot &s : shots)
                    if (s.due < 0 && s.name == info.name)
                        s.due = at + s.afterMs;
        }
    }

    long long nextDue() const
    {
        long long next = -1;
        for (const Shot &s : shots)
            if (!s.done && s.due >= 0 && (next < 0 || s.due < next))
                next = s.due;
        return next;
    }

    void takeDueShots(long long now)
    {
        for (Shot &s : shots) {
            if (s.done || s.due < 0 || s.due > now)
                continue;
            s.done = true;
            const xcb_window_t w = windowNamed(s.name);
            if (!w) {
                std::printf("%lld shot-failed %s gone\n", nowMs(), s.file.c_str());
                continue;
            }
            if (!s.screen && !m_outerReported.count(w)) {
                m_outerReported[w] = true;
                reportOuter(w);
            }
            const char *failure = capture(s.screen ? m_root : w, s.file);
            if (failure)
                std::printf("%lld shot-failed %s %s\n", nowMs(), s.file.c_str(), failure);
            else
                std::printf("%lld shot %s\n", nowMs(), s.file.c_str());
            std::fflush(stdout);
        }
    }

private:
    xcb_atom_t atom(const char *name)
    {
        auto r = own(xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, std::strlen(name), name), nullptr));
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    std::string property(xcb_window_t w, xcb_atom_t prop, xcb_atom_t type)
    {
        auto r = own(xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, w, prop, type, 0, 1024), nullptr));
        if (!r || r->format != 8)
            return {};
        return std::string(static_cast<const char *>(xcb_get_property_value(r.get())),
                           xcb_get_property_value_length(r.get()));
    }

    std::string nameOf(xcb_window_t w)
    {
        std::string name = property(w, m_netWmName, m_utf8);
        return name.empty() ? property(w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) : name;
    }

    uint32_t pidOf(xcb_window_t w)
    {
        auto r = own(xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, w, m_netWmPid, XCB_ATOM_CARDINAL, 0, 1),
                                            nullptr));
        if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) < 4)
            return 0;
        return *static_cast<const uint32_t *>(xcb_get_property_value(r.get()));
    }

    xcb_window_t windowNamed(const std::string &name) const
    {
        for (const auto &[w, info] : m_windows)
            if (info.viewable && info.name == name)
                return w;
        return 0;
    }

    void report(long long at, const char *what, xcb_window_t w, const Window &info)
    {
        if (info.name.empty())
            return;  // frames, and Qt's helper windows
        std::printf("%lld %s 0x%x %u %s\n", at, what, w, info.pid, info.name.c_str());
        std::fflush(stdout);
    }

    void reportOuter(xcb_window_t w)
    {
        auto geometry = own(xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, w), nullptr));
        auto origin = own(xcb_translate_coordinates_reply(m_c, xcb_translate_coordinates(m_c, w, m_root, 0, 0),
                                                          nullptr));
        if (!geometry || !origin)
            return;
        uint32_t left = 0, right = 0, top = 0, bottom = 0;
        auto extents = own(xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, w, m_frameExtents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
        if (extents && extents->format == 32 && xcb_get_property_value_length(extents.get()) == 16) {
            const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(extents.get()));
            left = v[0], right = v[1], top = v[2], bottom = v[3];
        }
        std::printf("%lld outer 0x%x %d %d %u %u\n", nowMs(), w, origin->dst_x - static_cast<int>(left),
                    origin->dst_y - static_cast<int>(top), geometry->width + left + right,
                    geometry->height + top + bottom);
    }

    // The window's pixels as a binary PPM. Xvfb's 24- and 32-bit visuals keep
    // a pixel in 32 bits, blue first.
    const char *capture(xcb_window_t w, const std::string &file)
    {
        auto geometry = own(xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, w), nullptr));
        if (!geometry)
            return "no-geometry";
        xcb_generic_error_t *error = nullptr;
        auto image = own(xcb_get_image_reply(
            m_c, xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, geometry->width, geometry->height, ~0u),
            &error));
        if (!image) {
            std::free(error);
            return "not-viewable";
        }
        const size_t pixels = size_t(geometry->width) * geometry->height;
        if (size_t(xcb_get_image_data_length(image.get())) != pixels * 4)
            return "unexpected-pixel-format";
        FILE *out = std::fopen(file.c_str(), "wb");
        if (!out)
            return "cannot-write";
        std::fprintf(out, "P6\n%u %u\n255\n", geometry->width, geometry->height);
        const uint8_t *data = xcb_get_image_data(image.get());
        std::vector<uint8_t> rgb(pixels * 3);
        for (size_t i = 0; i < pixels; ++i) {
            rgb[3 * i] = data[4 * i + 2];
            rgb[3 * i + 1] = data[4 * i + 1];
            rgb[3 * i + 2] = data[4 * i];
        }
        const bool written = std::fwrite(rgb.data(), 1, rgb.size(), out) == rgb.size();
        return std::fclose(out) == 0 && written ? nullptr : "cannot-write";
    }

    xcb_connection_t *m_c;
    xcb_window_t m_root;
    xcb_atom_t m_netWmName, m_utf8, m_netWmPid, m_frameExtents;
    std::map<xcb_window_t, Window> m_windows;
    std::map<xcb_window_t, bool> m_outerReported;
};

}  // namespace

int main(int argc, char **argv)
{
    std::vector<Shot> shots;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if ((option == "--shot" || option == "--screen-shot") && i + 3 < argc) {
            Shot s;
            s.name = argv[i + 1];
            s.afterMs = std::atoll(argv[i + 2]);
            s.file = argv[i + 3];
            s.screen = option == "--screen-shot";
            shots.push_back(s);
            i += 3;
        } else {
            std::fprintf(stderr, "usage: window_watch [--shot|--screen-shot NAME MS FILE.ppm]...\n");
            return 2;
        }
    }
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "window_watch: cannot open the display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    Watch watch(c, screens.data->root);
    watch.shots = shots;
    watch.start();

    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (!xcb_connection_has_error(c)) {
        // Events already read off the socket first: poll() would not wake for them.
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            watch.handle(e, nowMs());
            std::free(e);
        }
        long long due = watch.nextDue();
        long long now = nowMs();
        if (due >= 0 && due <= now) {
            watch.takeDueShots(now);
            continue;
        }
        poll(&fd, 1, due < 0 ? -1 : static_cast<int>(due - now));
    }
    return 0;
}
