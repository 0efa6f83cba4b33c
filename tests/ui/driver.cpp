/*
 * Runs ImGui frames without a window for interface tests. Construction builds a context on a font
 * set's live atlas, routes clipboard writes and item records into the driver, and scales the style
 * by the zoom. Each input helper queues events on the context's IO and then runs a frame.
 * run_frame waits for pending glyphs, clears the item log, draws between NewFrame and Render, then
 * lets the atlas grow, so every query afterwards reads only the last frame. Queries search that
 * log, the windows' draw-list vertices, and the context's window and popup stacks.
 */
#include "driver.h"

#include "glyph_atlas/fonts.h"
#include "ui/zoom.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

namespace tessarel::testing {

namespace {

// Every driver of the test process shares one font set unless given its own;
// its atlas grows as frames ask for glyphs, as the program's does. It keeps
// the pixels of each atlas, for tests to read.
FontSet& shared_fonts() {
    // Built on first use by a function-local static; if the build fails it throws, and since the
    // static was never initialised the next call tries again.
    static std::unique_ptr<FontSet> shared = [] {
        auto built = std::make_unique<FontSet>();
        if (!build_font_atlas(*built, zoom_factor)) throw std::runtime_error("font atlas not built");
        return built;
    }();
    return *shared;
}

// Text that take_log_text accepts for this context is not stored; any other write replaces
// clipboard, which get_clipboard hands back.
void set_clipboard(void* user, const char* text) {
    auto* driver = static_cast<Driver*>(user);
    if (!take_log_text(driver->context(), text)) driver->clipboard = text;
}

// The pointer stays valid only until clipboard is next assigned.
const char* get_clipboard(void* user) { return static_cast<Driver*>(user)->clipboard.c_str(); }

// substr clamps to the text's length, so a prefix longer than the text compares unequal; an empty
// prefix matches every text, which is how an empty window name means all windows.
bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

// "Press me##probe" gives "Press me", "##tick" gives "", and a label without "##" comes back
// whole.
std::string_view visible_label(std::string_view label) {
    const auto hashes = label.find("##");
    return hashes == std::string_view::npos ? label : label.substr(0, hashes);
}

// ImTextCharToUtf8 writes at most four bytes and a terminator into out; the std::string copies
// them before out goes out of scope.
std::string utf8(char32_t c) {
    char out[5];
    return ImTextCharToUtf8(out, c);
}

std::string glyph_text(const std::vector<DrawnGlyph>& glyphs) {
    std::string text;
    for (const DrawnGlyph& g : glyphs) text += utf8(g.code);
    return text;
}

Driver::Driver(ImVec2 display_size) : Driver(display_size, shared_fonts()) {}

// The context draws from the font set's live atlas; ini and log files are switched off so tests
// read and write no files, and ClipboardUserData ties the clipboard callbacks to this driver,
// which is why copying is deleted.
Driver::Driver(ImVec2 display_size, FontSet& fonts) : fonts_(&fonts), display_size_(display_size) {
    ctx_ = ImGui::CreateContext(live_atlas(fonts));
    attach_context(fonts, *ctx_);
    ImGui::SetCurrentContext(ctx_);
    ImGuiIO& io = ctx_->IO;
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.DisplaySize = display_size;
    io.DeltaTime = 1.0f / 60.0f;
    io.BackendFlags |= ImGuiBackendFlags_HasMouseCursors;
    io.ConfigWindowsResizeFromEdges = true;
    io.SetClipboardTextFn = set_clipboard;
    io.GetClipboardTextFn = get_clipboard;
    io.ClipboardUserData = this;
    ImGui::GetStyle().ScaleAllSizes(zoom_factor);
    log_.capture_text = true;
    attach_item_log(ctx_, &log_);
}

// Undoes the hooks in the reverse order of construction before the context is destroyed.
Driver::~Driver() {
    detach_item_log(ctx_);
    detach_context(*fonts_, *ctx_);
    ImGui::DestroyContext(ctx_);
}

void Driver::run_frame() { run_frame(draw); }

// Waiting first lets glyphs asked for in the previous frame be drawn now. Display size and time
// step are reapplied each frame so set_display_size and time_step take effect. The log is cleared
// before NewFrame so items and texts belong to this frame only. The atlas grows only after Render.
void Driver::run_frame(const std::function<void()>& draw_once) {
    wait_for_glyphs();
    ImGui::SetCurrentContext(ctx_);
    ctx_->IO.DisplaySize = display_size_;
    ctx_->IO.DeltaTime = time_step;
    if (before_frame) before_frame();
    log_.clear();
    ImGui::NewFrame();
    if (draw_once) draw_once();
    ImGui::Render();
    grow_font_atlas(*fonts_);
}

void Driver::wait_for_glyphs() { wait_for_font_atlas(*fonts_); }

const FontSet& Driver::fonts() const { return *fonts_; }

void Driver::run_frames(int count) {
    for (int i = 0; i < count; ++i) run_frame();
}

// A label matches whole or by its visible part, so "Press me" finds "Press me##probe"; the window
// is matched by prefix.
std::vector<const ItemRecord*> Driver::find_all(std::string_view label, std::string_view window) const {
    std::vector<const ItemRecord*> found;
    for (const ItemRecord& item : log_.items)
        if ((item.label == label || visible_label(item.label) == label) && starts_with(item.window_name, window))
            found.push_back(&item);
    return found;
}

const ItemRecord* Driver::find(std::string_view label, std::string_view window) const {
    const auto found = find_all(label, window);
    // The last match is the one submitted latest in the frame.
    return found.empty() ? nullptr : found.back();
}

const ItemRecord* Driver::find_id(ImGuiID id) const {
    for (auto it = log_.items.rbegin(); it != log_.items.rend(); ++it)
        if (it->id == id) return &*it;
    return nullptr;
}

// Searches from the last submitted item backwards, so among overlapping rectangles the latest
// submitted wins; an item whose id is its window's id is the window itself.
const ItemRecord* Driver::find_at(ImVec2 point, bool skip_windows) const {
    for (auto it = log_.items.rbegin(); it != log_.items.rend(); ++it) {
        if (skip_windows && it->id == it->window_id) continue;
        if (it->rect.Contains(point)) return &*it;
    }
    return nullptr;
}

ImGuiWindow* Driver::window(std::string_view name) const {
    for (ImGuiWindow* w : ctx_->Windows)
        if (w->Name == name) return w;
    return nullptr;
}

ImGuiWindow* Driver::child_window(std::string_view label) const {
    // The toolkit names a child window "parent/label_XXXXXXXX", the last part
    // being its identifier in hexadecimal.
    constexpr std::size_t id_digits = 8;
    for (ImGuiWindow* w : ctx_->Windows) {
        if (!w->Active || !(w->Flags & ImGuiWindowFlags_ChildWindow)) continue;
        std::string_view name = w->Name;
        // With no '/', rfind gives npos and npos + 1 wraps to 0, so the name stays whole. Example:
        // "Main/##editor_column_XXXXXXXX" leaves a name of 15 + 1 + 8 = 24 characters for the
        // 15-character label "##editor_column".
        name.remove_prefix(std::min(name.size(), name.rfind('/') + 1));
        if (name.size() == label.size() + 1 + id_digits && starts_with(name, label) && name[label.size()] == '_')
            return w;
    }
    return nullptr;
}

void Driver::move_mouse(ImVec2 pos) {
    ctx_->IO.AddMousePosEvent(pos.x, pos.y);
    run_frame();
}

void Driver::mouse_button(bool down, ImGuiMouseButton button) {
    ctx_->IO.AddMouseButtonEvent(button, down);
    run_frame();
}

bool Driver::click(std::string_view label, std::string_view window) {
    const ItemRecord* item = find(label, window);
    if (!item) return false;
    click_at(item->rect.GetCenter());
    return true;
}

// Hover, press and release fall in three separate frames, so the item is hovered before the press
// and the release comes over it.
void Driver::click_at(ImVec2 pos) {
    move_mouse(pos);
    mouse_button(true);
    mouse_button(false);
}

// t runs from 1/steps up to exactly 1, so the last move lands on to. With steps 4 the moves are at
// 25, 50, 75 and 100 percent. With steps 0 the press and release both happen at from.
void Driver::drag(ImVec2 from, ImVec2 to, int steps) {
    move_mouse(from);
    mouse_button(true);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        move_mouse(ImVec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
    }
    mouse_button(false);
}

void Driver::hover(ImVec2 pos, float seconds) {
    move_mouse(pos);
    // Frames are counted in steps of 1/60 whatever time_step is, so one second is about 60 frames.
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) run_frame();
}

void Driver::type(std::string_view text) {
    // The std::string copy supplies the terminator that a string_view lacks.
    ctx_->IO.AddInputCharactersUTF8(std::string(text).c_str());
    run_frame();
}

void Driver::type(std::string_view text, ImGuiKeyChord mods) {
    ImGuiIO& io = ctx_->IO;
    const ImGuiKey mod_keys[] = {ImGuiMod_Ctrl, ImGuiMod_Shift, ImGuiMod_Alt, ImGuiMod_Super};
    // A frame each, as a person holds the modifiers before the key: the
    // toolkit keeps text that follows a key change for the next frame.
    for (ImGuiKey mod : mod_keys)
        if (mods & mod) io.AddKeyEvent(mod, true);
    run_frame();
    io.AddInputCharactersUTF8(std::string(text).c_str());
    // The characters arrive one frame after the modifiers went down.
    run_frame();
    for (ImGuiKey mod : mod_keys)
        if (mods & mod) io.AddKeyEvent(mod, false);
    // The modifiers are released in a frame of their own, after the characters.
    run_frame();
}

void Driver::wheel(ImVec2 pos, float lines) {
    // The position is queued together with the wheel, so the wheel goes to whatever is under pos.
    ctx_->IO.AddMousePosEvent(pos.x, pos.y);
    ctx_->IO.AddMouseWheelEvent(0.0f, lines);
    run_frame();
}

void Driver::press_key(ImGuiKey key, ImGuiKeyChord mods) {
    ImGuiIO& io = ctx_->IO;
    const ImGuiKey mod_keys[] = {ImGuiMod_Ctrl, ImGuiMod_Shift, ImGuiMod_Alt, ImGuiMod_Super};
    for (ImGuiKey mod : mod_keys)
        if (mods & mod) io.AddKeyEvent(mod, true);
    io.AddKeyEvent(key, true);
    // The key and its modifiers go down in one frame and come up in the next.
    run_frame();
    io.AddKeyEvent(key, false);
    for (ImGuiKey mod : mod_keys)
        if (mods & mod) io.AddKeyEvent(mod, false);
    run_frame();
}

// Pieces are joined without separators, in capture order.
std::string Driver::drawn_text(std::string_view window) const {
    std::string text;
    for (const CapturedText& captured : log_.texts)
        if (starts_with(captured.window, window)) text += captured.text;
    return text;
}

namespace {

// A glyph's quad starts with its top left corner and the glyph's first
// texture corner, the top right corner following.
bool is_quad_of(const ImDrawVert* v, const ImFontGlyph& glyph) {
    // Only three of a quad's texture corners are compared, and of the third only its V coordinate.
    return v[0].uv.x == glyph.U0 && v[0].uv.y == glyph.V0 && v[1].uv.x == glyph.U1 && v[1].uv.y == glyph.V0 &&
           v[2].uv.y == glyph.V1;
}

}  // namespace

void Driver::for_each_quad(std::string_view window, const std::function<void(const ImDrawVert*)>& visit) const {
    for (const ImGuiWindow* w : ctx_->Windows) {
        if (!w->Active || !starts_with(w->RootWindow->Name, window)) continue;
        const ImVector<ImDrawVert>& v = w->DrawList->VtxBuffer;
        // Every vertex index is tried, not just multiples of four. The bound leaves three vertices
        // after each one tried, so is_quad_of never reads past the buffer. Windows are matched by
        // their root's name, which brings in child windows.
        for (int i = 0; i + 3 < v.Size; ++i) visit(&v[i]);
    }
}

std::vector<ImVec2> Driver::glyph_quads(const ImFontGlyph& glyph, std::string_view window) const {
    std::vector<ImVec2> corners;
    for_each_quad(window, [&](const ImDrawVert* v) {
        if (is_quad_of(v, glyph)) corners.push_back(v[0].pos);
    });
    return corners;
}

std::vector<DrawnGlyph> Driver::drawn_glyphs(const ImFont& font, std::string_view window) const {
    // Glyphs are indexed by their first texture corner so each vertex needs a single lookup;
    // emplace keeps the first glyph on a shared corner, and invisible glyphs are skipped because
    // they draw no quad.
    std::map<std::pair<float, float>, const ImFontGlyph*> by_corner;
    for (const ImFontGlyph& g : font.Glyphs)
        if (g.Visible) by_corner.emplace(std::make_pair(g.U0, g.V0), &g);
    std::vector<DrawnGlyph> drawn;
    for_each_quad(window, [&](const ImDrawVert* v) {
        const auto found = by_corner.find(std::make_pair(v[0].uv.x, v[0].uv.y));
        if (found != by_corner.end() && is_quad_of(v, *found->second))
            drawn.push_back({static_cast<char32_t>(found->second->Codepoint), v[0].col, v[0].pos});
    });
    return drawn;
}

bool Driver::popup_open(std::string_view name_prefix) const {
    // Only popups on the open stack with a window count.
    for (const ImGuiPopupData& popup : ctx_->OpenPopupStack)
        if (popup.Window && starts_with(popup.Window->Name, name_prefix)) return true;
    return false;
}

}  // namespace tessarel::testing
