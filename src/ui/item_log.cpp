#include "ui/item_log.h"

#include <cfloat>
#include <cstdarg>
#include <cstdio>

namespace tessarel {

void attach_item_log(ImGuiContext* ctx, ItemLog* log) {
    ctx->TestEngine = log;
    ctx->TestEngineHookItems = log != nullptr;
}

void detach_item_log(ImGuiContext* ctx) { attach_item_log(ctx, nullptr); }

namespace {

ItemLog* log_of(ImGuiContext* ctx) { return ctx ? static_cast<ItemLog*>(ctx->TestEngine) : nullptr; }

// The toolkit's log ends at the End() of any top-level window; restart it in
// whichever window items are being added to, so the text of every window is
// read. The fallback window is skipped: its Begin comes before all others and
// its End after them.
void keep_log_running(ImGuiContext* ctx, ItemLog& log) {
    ImGuiWindow* window = ctx->CurrentWindow;
    if (!log.capture_text || !window) return;
    ImGuiWindow* root = window->RootWindow ? window->RootWindow : window;
    if (root->IsFallbackWindow) return;
    if (ctx->LogEnabled) {
        // A tooltip or popup begun inside another window: hand the text so far
        // to that window, so each window's text is read under its own name.
        if (log.texts.empty() || log.texts.back().window == root->Name) return;
        ImGui::LogFinish();
    }
    ctx->LogEnabled = true;
    ctx->LogType = ImGuiLogType_Clipboard;
    ctx->LogNextPrefix = ctx->LogNextSuffix = nullptr;
    ctx->LogDepthRef = window->DC.TreeDepth;
    ctx->LogDepthToExpand = 0;  // never force closed blocks open
    ctx->LogLinePosY = FLT_MAX;
    ctx->LogLineFirstItem = true;
    log.texts.push_back({root->Name, {}});
}

}  // namespace

bool take_log_text(ImGuiContext* ctx, const char* text) {
    ItemLog* log = log_of(ctx);
    if (!log || !log->capture_text || !ctx->LogEnabled || ctx->LogType != ImGuiLogType_Clipboard || log->texts.empty())
        return false;
    // A field copying while the log runs writes its own text, not the log's.
    if (text != ctx->LogBuffer.begin()) return false;
    log->texts.back().text += text;
    return true;
}

}  // namespace tessarel

// The toolkit calls these when built with its item hooks; they only record.
void ImGuiTestEngineHook_ItemAdd(ImGuiContext* ctx, ImGuiID id, const ImRect& bb, const ImGuiLastItemData*) {
    tessarel::ItemLog* log = tessarel::log_of(ctx);
    if (!log) return;
    tessarel::keep_log_running(ctx, *log);
    tessarel::ItemRecord record;
    record.id = id;
    record.rect = bb;
    if (ImGuiWindow* window = ctx->CurrentWindow) {
        record.window_id = window->ID;
        record.window_name = window->Name;
    }
    log->items.push_back(std::move(record));
}

void ImGuiTestEngineHook_ItemInfo(ImGuiContext* ctx, ImGuiID id, const char* label, ImGuiItemStatusFlags flags) {
    tessarel::ItemLog* log = tessarel::log_of(ctx);
    if (!log) return;
    for (auto it = log->items.rbegin(); it != log->items.rend(); ++it) {
        if (it->id == id) {
            if (label) it->label = label;
            it->flags = flags;
            return;
        }
    }
}

void ImGuiTestEngineHook_Log(ImGuiContext* ctx, const char* fmt, ...) {
    tessarel::ItemLog* log = tessarel::log_of(ctx);
    if (!log) return;
    char buffer[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    log->messages.emplace_back(buffer);
}

const char* ImGuiTestEngine_FindItemDebugLabel(ImGuiContext* ctx, ImGuiID id) {
    tessarel::ItemLog* log = tessarel::log_of(ctx);
    if (!log) return nullptr;
    for (auto it = log->items.rbegin(); it != log->items.rend(); ++it)
        if (it->id == id && !it->label.empty()) return it->label.c_str();
    return nullptr;
}
