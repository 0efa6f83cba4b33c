#pragma once

// Headless driver for interface tests: an ImGui context without a window,
// the real font atlas, frames run on demand, input fed through the toolkit's
// input queue, items found through the item hooks and drawn text read back
// through the toolkit's log.
//
//   Driver driver;                       // 1280 × 768 pixels
//   driver.draw = [&] { shell_update(*app, frame); };
//   driver.run_frame();                  // lay out once before looking for items
//   driver.click("File", menu_panel_name);
//   driver.click("New", "##Menu");       // menus are windows named "##Menu_00", …
//   std::string shown = driver.drawn_text(preview_left_name);

#include "glyph_atlas/fonts.h"
#include "ui/item_log.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarel::testing {

// The visible part of an item label: everything before "##".
std::string_view visible_label(std::string_view label);

// A code point as UTF-8.
std::string utf8(char32_t c);

// A glyph drawn in a frame: its code point, the colour of its quad and the
// top left corner of the quad.
struct DrawnGlyph {
    char32_t code = 0;
    ImU32 colour = 0;
    ImVec2 at;
};

// The code points of glyphs as UTF-8, in their order.
std::string glyph_text(const std::vector<DrawnGlyph>& glyphs);

class Driver {
public:
    // Display size in pixels; the style is scaled by the zoom and the fonts
    // are the program's (built once per process and shared, or a set of the
    // test's own, built, which must outlive the driver).
    explicit Driver(ImVec2 display_size = ImVec2(1280.0f, 768.0f));
    Driver(ImVec2 display_size, FontSet& fonts);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    ImGuiContext* context() const { return ctx_; }
    // The display size of the frames from now on (a window resized).
    void set_display_size(ImVec2 size) { display_size_ = size; }
    ImGuiIO& io() const { return ctx_->IO; }

    // What run_frame() draws (between NewFrame and Render).
    std::function<void()> draw;
    // The time step of each frame from now on, in seconds.
    float time_step = 1.0f / 60.0f;
    // What runs before each NewFrame once the frame's time step is set (what
    // the window runner does there), when set.
    std::function<void()> before_frame;

    // A frame. The glyphs it lacked are built on a second thread, as in the
    // program, and the next frame first waits for them (wait_for_glyphs), so
    // that a glyph asked for in one frame is drawn in the next. An atlas may
    // be published after any frame: fetch fonts (font(role)) anew after one.
    void run_frame();
    void run_frame(const std::function<void()>& draw_once);
    void run_frames(int count);

    // Waits until every glyph asked for so far is in the atlas (or known to
    // have no face).
    void wait_for_glyphs();

    // Items of the last frame.
    const std::vector<ItemRecord>& items() const { return log_.items; }
    // The last item whose visible label (or whole label, "##id" included) is label (optionally only inside
    // windows whose name starts with window), or null.
    const ItemRecord* find(std::string_view label, std::string_view window = {}) const;
    std::vector<const ItemRecord*> find_all(std::string_view label, std::string_view window = {}) const;
    const ItemRecord* find_id(ImGuiID id) const;
    // The last item submitted whose rectangle holds the point (windows
    // themselves are items too; pass skip_windows to pass over them).
    const ItemRecord* find_at(ImVec2 point, bool skip_windows = true) const;
    bool has(std::string_view label, std::string_view window = {}) const { return find(label, window); }
    // The top-level window of that exact name, or null (live toolkit data).
    ImGuiWindow* window(std::string_view name) const;
    // The child window drawn in the last frame under that label
    // (BeginChild("##editor_column") in whichever window), or null.
    ImGuiWindow* child_window(std::string_view label) const;

    // Input, each step one frame.
    void move_mouse(ImVec2 pos);
    void mouse_button(bool down, ImGuiMouseButton button = ImGuiMouseButton_Left);
    // Move, press, release: three frames. Returns false (and does nothing)
    // when no item has that label.
    bool click(std::string_view label, std::string_view window = {});
    void click_at(ImVec2 pos);
    // Press at from, move to to in steps, release.
    void drag(ImVec2 from, ImVec2 to, int steps = 4);
    // Hover for the given seconds so hover texts appear.
    void hover(ImVec2 pos, float seconds = 1.0f);
    // Characters typed into the focused field: one frame.
    void type(std::string_view text);
    // Characters typed with modifiers held (AltGr is Ctrl and Alt): the
    // modifiers go down, the characters arrive, the modifiers are released;
    // three frames.
    void type(std::string_view text, ImGuiKeyChord mods);
    // The mouse wheel turned by lines (positive: away from the user, up)
    // with the mouse at pos: one frame.
    void wheel(ImVec2 pos, float lines);
    // A key pressed and released, with modifiers (ImGuiMod_Ctrl, …): two frames.
    void press_key(ImGuiKey key, ImGuiKeyChord mods = 0);

    // Text drawn in the last frame into top-level windows whose name starts
    // with window (all windows when empty), in drawing order.
    std::string drawn_text(std::string_view window = {}) const;

    // Where a glyph was drawn in the last frame, in top-level windows whose
    // name starts with window and their child windows: the top left corner
    // of each of its quads, read from the draw lists' vertices.
    std::vector<ImVec2> glyph_quads(const ImFontGlyph& glyph, std::string_view window = {}) const;
    // Every glyph of a font drawn there in the last frame, in drawing order.
    std::vector<DrawnGlyph> drawn_glyphs(const ImFont& font, std::string_view window = {}) const;

    // Whether a popup (menu) with a name starting with prefix is open.
    bool popup_open(std::string_view name_prefix = {}) const;

    // The font set drawn with (its generation, what it was asked for).
    const FontSet& fonts() const;

    // The last clipboard write that did not come from the text log.
    std::string clipboard;

private:
    // Calls visit with each vertex that may start a quad, in the windows
    // glyph_quads looks in.
    void for_each_quad(std::string_view window, const std::function<void(const ImDrawVert*)>& visit) const;

    FontSet* fonts_ = nullptr;
    ImGuiContext* ctx_ = nullptr;
    ItemLog log_;
    ImVec2 display_size_;
};

}  // namespace tessarel::testing
