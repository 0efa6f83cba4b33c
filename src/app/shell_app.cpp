/*
 * Drives the application frame by frame. shell_update handles the F11 and Escape keys, draws a top
 * bar with the two tabs and a theme switch, then gives the work area below the bar to the guide or
 * the editor, whichever tab is chosen. create_app prepares the ImGui context, with fonts, style
 * scale and no ini or log files, and then builds the shell. shell_clear_color matches the window's
 * clear colour to the panel fill.
 */
#include "app/shell_app.h"

#include "glyph_atlas/fonts.h"
#include "glyph_atlas/toolkit_internals.h"
#include "ui/theme.h"
#include "ui/widgets.h"
#include "ui/zoom.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace tessarel {

namespace {

// Also used as the ID that takes ownership of F11.
constexpr const char* top_bar_name = "##shell_top_bar";

// F11 toggles fullscreen unless Ctrl or Command is held; the key is taken
// from the input so nothing else sees it.
void handle_fullscreen_key(Frame& frame) {
    const ImGuiIO& io = ImGui::GetIO();
    // false: a held key fires once, not on every repeat.
    if (!ImGui::IsKeyPressed(ImGuiKey_F11, false) || io.KeyCtrl || io.KeySuper) return;
    // Owning the key until release keeps other widgets from acting on the same press.
    ImGui::SetKeyOwner(ImGuiKey_F11, ImGui::GetID(top_bar_name), ImGuiInputFlags_LockUntilRelease);
    // Only a request: the window runner applies it and reports the state back in frame.fullscreen.
    frame.requested_fullscreen = !frame.fullscreen;
}

// Escape closes the open menus and popups, unless a text field is being edited: there it
// belongs to the field, which lets go of it first.
void handle_escape_key() {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    // An active item, such as a text field being edited, keeps Escape. Without any open popup
    // there is nothing to close.
    if (g.OpenPopupStack.Size == 0 || g.ActiveId != 0 || !ImGui::IsKeyPressed(ImGuiKey_Escape, false)) return;
    ImGui::ClosePopupToLevel(0, true);
}

void theme_switch() {
    ImGuiStyle& style = ImGui::GetStyle();
    const bool dark = is_dark_theme(style);
    // Frameless: no fill, not even while hovered or held, and no border.
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImVec4(0, 0, 0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
    // The glyph shows the mode a click switches to.
    const bool clicked = ImGui::Button(dark ? "☀" : "🌙");
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(3);
    hover_text(dark ? "Switch to light mode" : "Switch to dark mode");
    // Applied after the pops, so the colours pushed above do not end up in the new style.
    if (clicked) set_dark_theme(style, !dark);
}

// The thin bar with the two tabs and the theme switch; returns its height.
float top_bar(ShellApp& app) {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    const ImGuiStyle& style = ImGui::GetStyle();
    // At least pt(20), otherwise one frame row plus the window padding above and below.
    const float height = std::max(pt(20.0f), ImGui::GetFrameHeight() + 2.0f * style.WindowPadding.y);
    ImGui::SetNextWindowPos(viewport->WorkPos);
    ImGui::SetNextWindowSize(ImVec2(viewport->WorkSize.x, height));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::Begin(top_bar_name, nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoScrollWithMouse);
    ImGui::PopStyleVar();

    // The click only changes chosen. The tab is stored after the whole bar is drawn, so both
    // selectables show the same tab within a frame.
    ShellTab chosen = app.tab;
    ImGui::AlignTextToFramePadding();
    const char* guide_label = "ℹ Guide";
    const char* editor_label = "📝 Quillary";
    // Passing the text size keeps each selectable as wide as its label instead of filling the row.
    if (ImGui::Selectable(guide_label, app.tab == ShellTab::Guide, ImGuiSelectableFlags_None,
                          ImGui::CalcTextSize(guide_label)))
        chosen = ShellTab::Guide;
    ImGui::SameLine();
    if (ImGui::Selectable(editor_label, app.tab == ShellTab::Editor, ImGuiSelectableFlags_None,
                          ImGui::CalcTextSize(editor_label)))
        chosen = ShellTab::Editor;

    const char* glyph = is_dark_theme(style) ? "☀" : "🌙";
    const float button = ImGui::CalcTextSize(glyph).x + 2.0f * style.FramePadding.x;
    // Puts the switch at the right edge, button width from the end, but never left of the cursor,
    // so in a narrow window it follows the tabs instead of covering them.
    ImGui::SameLine(std::max(ImGui::GetCursorPosX(), ImGui::GetWindowContentRegionMax().x - button));
    theme_switch();
    app.tab = chosen;

    ImGui::End();
    return height;
}

}  // namespace

std::unique_ptr<ShellApp> create_app(ImGuiContext* ctx, PlatformServices services) {
    ImGui::SetCurrentContext(ctx);
    ImGuiIO& io = ImGui::GetIO();
    // Nothing is kept between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // An atlas that already holds fonts is kept as it is.
    if (io.Fonts->Fonts.empty()) build_font_atlas(*io.Fonts, zoom_factor);
    ImGui::GetStyle().ScaleAllSizes(zoom_factor);
    return new_shell_app(std::move(services));
}

std::unique_ptr<ShellApp> new_shell_app(PlatformServices services) {
    auto app = std::make_unique<ShellApp>();
    app->editor = new_editor_app();
    app->tab = ShellTab::Editor;
    app->guide = GuideApp{GuidePage::About};
    app->services = std::move(services);
    return app;
}

void shell_update(ShellApp& app, Frame& frame) {
    handle_fullscreen_key(frame);
    handle_escape_key();
    // The bar's height moves the top of the work area down.
    const float bar = top_bar(app);

    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    const ImVec2 area_min(viewport->WorkPos.x, viewport->WorkPos.y + bar);
    const ImVec2 area_max(viewport->WorkPos.x + viewport->WorkSize.x, viewport->WorkPos.y + viewport->WorkSize.y);
    // Only the chosen tab is updated and drawn each frame.
    if (app.tab == ShellTab::Guide) guide_app_update(app.guide, app.services, area_min, area_max);
    if (app.tab == ShellTab::Editor) editor_update(app.editor, app.services, frame, area_min, area_max);
}

std::array<float, 4> shell_clear_color(const ImGuiStyle& style) {
    const ImVec4& fill = style.Colors[ImGuiCol_WindowBg];
    // Clamps to 0..1 and rounds to the nearest 8-bit step: 0.5 becomes 128/255, about 0.502.
    auto channel = [](float value) { return std::round(std::clamp(value, 0.0f, 1.0f) * 255.0f) / 255.0f; };
    return {channel(fill.x), channel(fill.y), channel(fill.z), channel(fill.w)};
}

}  // namespace tessarel
