#include "platform/x11_clipboard.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>

namespace tessarel {

namespace {

using Clock = std::chrono::steady_clock;

// While the program's own loop is let answer, the wait wakes this often for it.
constexpr std::chrono::milliseconds answer_slice{5};

// The next event that pred takes, skipping others; false at the deadline.
template <class Pred>
bool wait_for(X11Clipboard& c, Clock::time_point deadline, Pred pred, XEvent& event) {
    for (;;) {
        // A client that keeps sending other events must not hold the frame past the deadline.
        while (XPending(c.display) > 0 && Clock::now() < deadline) {
            XNextEvent(c.display, &event);
            if (pred(event)) return true;
        }
        const Clock::time_point now = Clock::now();
        if (now >= deadline) return false;
        auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
        if (c.while_waiting) {
            c.while_waiting();
            wait = std::min(wait, answer_slice);
        }
        pollfd fd{ConnectionNumber(c.display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(wait.count()));
    }
}

struct PropertyShape {
    Atom type = None;
    int format = 0;
    unsigned long bytes = 0;
};

PropertyShape property_shape(X11Clipboard& c) {
    PropertyShape shape;
    unsigned long items = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(c.display, c.window, c.property_atom, 0, 0, False, AnyPropertyType, &shape.type,
                           &shape.format, &items, &shape.bytes, &data) != Success)
        shape = PropertyShape{};
    if (data != nullptr) XFree(data);
    return shape;
}

// Appends the property's bytes, as many as fit below keep_bytes, and deletes it.
void take_property(X11Clipboard& c, unsigned long bytes, std::size_t keep_bytes) {
    const std::size_t room = keep_bytes - std::min(keep_bytes, c.text.size());
    if (room > 0 && bytes > 0) {
        const long longs = static_cast<long>((std::min<std::size_t>(bytes, room) + 3) / 4);
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(c.display, c.window, c.property_atom, 0, longs, False, AnyPropertyType, &type, &format,
                               &items, &after, &data) == Success &&
            data != nullptr && format == 8)
            c.text.append(reinterpret_cast<const char*>(data), std::min<std::size_t>(items, room));
        if (data != nullptr) XFree(data);
    }
    XDeleteProperty(c.display, c.window, c.property_atom);
    XFlush(c.display);
}

bool is_new_value(const X11Clipboard& c, const XEvent& e) {
    return e.type == PropertyNotify && e.xproperty.window == c.window && e.xproperty.atom == c.property_atom &&
           e.xproperty.state == PropertyNewValue;
}

// The owner writes each piece once the last one is deleted, and a piece of
// no bytes last.
void take_increments(X11Clipboard& c, std::size_t keep_bytes, Clock::time_point end) {
    XDeleteProperty(c.display, c.window, c.property_atom);
    XFlush(c.display);
    for (;;) {
        XEvent event;
        const Clock::time_point deadline = std::min(end, Clock::now() + c.stall);
        if (!wait_for(
                c, deadline, [&](const XEvent& e) { return is_new_value(c, e); }, event)) {
            // A text already too long is refused whatever the rest: it need not be whole.
            if (c.text.size() < keep_bytes) c.text.clear();
            return;
        }
        const PropertyShape piece = property_shape(c);
        // Gone again before it was read: not the last piece, which is there with no bytes.
        if (piece.type == None) continue;
        if (piece.format != 8) {
            c.text.clear();
            XDeleteProperty(c.display, c.window, c.property_atom);
            return;
        }
        take_property(c, piece.bytes, keep_bytes);
        if (piece.bytes == 0) return;
    }
}

// What an earlier transfer that stalled may still send.
void drop_pending_events(X11Clipboard& c) {
    XSync(c.display, False);
    XEvent event;
    while (XPending(c.display) > 0) XNextEvent(c.display, &event);
    XDeleteProperty(c.display, c.window, c.property_atom);
}

}  // namespace

bool open_x11_clipboard(X11Clipboard& c, const char* display_name) {
    c.display = XOpenDisplay(display_name);
    if (c.display == nullptr) return false;
    c.window = XCreateSimpleWindow(c.display, DefaultRootWindow(c.display), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(c.display, c.window, PropertyChangeMask);
    c.clipboard_atom = XInternAtom(c.display, "CLIPBOARD", False);
    c.utf8_atom = XInternAtom(c.display, "UTF8_STRING", False);
    c.incr_atom = XInternAtom(c.display, "INCR", False);
    c.property_atom = XInternAtom(c.display, "TESSAREL_CLIPBOARD", False);
    XFlush(c.display);
    return true;
}

void close_x11_clipboard(X11Clipboard& c) {
    if (c.display == nullptr) return;
    XDestroyWindow(c.display, c.window);
    XCloseDisplay(c.display);
    c.display = nullptr;
    c.window = 0;
}

void read_x11_clipboard(X11Clipboard& c, std::size_t keep_bytes) {
    std::string().swap(c.text);
    if (c.display == nullptr) return;
    drop_pending_events(c);
    if (XGetSelectionOwner(c.display, c.clipboard_atom) == None) return;
    XConvertSelection(c.display, c.clipboard_atom, c.utf8_atom, c.property_atom, c.window, CurrentTime);
    XFlush(c.display);
    const Clock::time_point end = Clock::now() + c.total;
    XEvent event;
    const auto answered = [&](const XEvent& e) {
        return e.type == SelectionNotify && e.xselection.requestor == c.window &&
               e.xselection.selection == c.clipboard_atom;
    };
    if (!wait_for(c, std::min(end, Clock::now() + c.stall), answered, event)) return;
    if (event.xselection.property == None) return;  // no text to give
    const PropertyShape shape = property_shape(c);
    if (shape.type == c.incr_atom) {
        take_increments(c, keep_bytes, end);
    } else if (shape.format == 8) {
        take_property(c, shape.bytes, keep_bytes);
    } else {
        XDeleteProperty(c.display, c.window, c.property_atom);
        XFlush(c.display);
    }
}

}  // namespace tessarel
