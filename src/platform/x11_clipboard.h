#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

struct _XDisplay;

// The clipboard's text read over a connection of the program's own to the X
// display, as other X clients read it: whole, or in increments (INCR) when
// its owner hands a large text over piece by piece, which SDL's own reader
// does not take.
namespace tessarel {

struct X11Clipboard {
    _XDisplay* display = nullptr;
    unsigned long window = 0;  // hidden: where owners put the text
    unsigned long clipboard_atom = 0;
    unsigned long utf8_atom = 0;
    unsigned long incr_atom = 0;
    unsigned long property_atom = 0;
    // Called while a read waits for the owner. When the owner is the program
    // itself (SDL, after a copy), its own event loop must answer meanwhile.
    std::function<void()> while_waiting;
    // A transfer ends with nothing when its owner sends nothing for this long,
    // or when it has not finished after total.
    std::chrono::milliseconds stall{3000};
    std::chrono::milliseconds total{30000};
    std::string text;  // the last text read, kept until the next read
};

// Connects to the display named (as XOpenDisplay names it) and makes the
// hidden window. False when the display cannot be opened.
bool open_x11_clipboard(X11Clipboard& clipboard, const char* display_name);
void close_x11_clipboard(X11Clipboard& clipboard);

// Reads the clipboard's text as UTF-8 into clipboard.text, its first
// keep_bytes at most: a longer text is cut there, though the owner is still
// let finish. Empty when the clipboard holds no text or has no owner, and
// when the transfer stalled before more than keep_bytes had come.
void read_x11_clipboard(X11Clipboard& clipboard, std::size_t keep_bytes);

}  // namespace tessarel
