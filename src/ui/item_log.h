#pragma once

#include "glyph_atlas/toolkit_internals.h"

#include <imgui.h>

#include <string>
#include <vector>

namespace tessarel {

// One item the toolkit submitted, as reported through its item hooks.
struct ItemRecord {
    ImGuiID id = 0;
    ImRect rect;
    std::string label;
    ImGuiItemStatusFlags flags = 0;
    ImGuiID window_id = 0;
    std::string window_name;
};

// Text the toolkit drew into one top-level window, read back through its log.
struct CapturedText {
    std::string window;
    std::string text;
};

// Items of the frames since the last clear. Hung on the context's TestEngine
// pointer by whoever wants them (the headless tests); with nothing hung
// there, the hooks do nothing.
struct ItemLog {
    std::vector<ItemRecord> items;
    std::vector<std::string> messages;  // the toolkit's own log entries
    // When set, the toolkit's clipboard log is kept running in every
    // top-level window; whoever receives the clipboard text while the log is
    // finishing appends it to texts.back() (see take_log_text).
    bool capture_text = false;
    std::vector<CapturedText> texts;
    void clear() {
        items.clear();
        messages.clear();
        texts.clear();
    }
};

// Starts and stops recording into log for the context.
void attach_item_log(ImGuiContext* ctx, ItemLog* log);
void detach_item_log(ImGuiContext* ctx);

// For a clipboard setter: when the text comes from the log of a capture,
// appends it to the capture and returns true; otherwise returns false and the
// text is a real clipboard write.
bool take_log_text(ImGuiContext* ctx, const char* text);

}  // namespace tessarel
