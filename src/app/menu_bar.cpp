/*
 * Draws the editor's menu bar: the File, View and About menus, then a right-aligned row with a
 * preview toggle and a details slider. Every entry acts at once on the EditorApp it is given: it
 * flips a flag, replaces or encodes the project, or hands off to the open, save and snapshot
 * helpers. show_menu_bar_panel opens the bar and calls show_menu_bar between BeginMenuBar and
 * EndMenuBar, where the menus below are drawn.
 */
#include "app/menu_bar.h"

#include "app/active_edit.h"
#include "app/file_threads.h"
#include "app/snapshots.h"
#include "glyph_atlas/toolkit_internals.h"
#include "model/defaults.h"
#include "ui/program_info.h"
#include "ui/zoom.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

namespace tessarel {

namespace {

// A menu entry that leaves its menu open when clicked.
bool stay_open_item(const char* label) {
    // The flag covers only this one item and is popped right after, so later entries close the
    // menu as usual.
    ImGui::PushItemFlag(ImGuiItemFlags_SelectableDontClosePopup, true);
    const bool clicked = ImGui::MenuItem(label);
    ImGui::PopItemFlag();
    return clicked;
}

}  // namespace

void show_menu_bar_panel(EditorApp& app, const PlatformServices& services) {
    // EndMenuBar is called only when BeginMenuBar returned true.
    if (ImGui::BeginMenuBar()) {
        show_menu_bar(app, services);
        ImGui::EndMenuBar();
    }
}

void show_menu_bar(EditorApp& app, const PlatformServices& services) {
    if (ImGui::BeginMenu("File")) {
        show_file_menu(app, services);
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu("View")) {
        show_view_menu(app);
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu("About")) {
        show_about_menu(app.about_open);
        ImGui::EndMenu();
    }
    show_bar_controls(app);
}

void show_file_menu(EditorApp& app, const PlatformServices& services) {
    // The active edit ends before the project is replaced, or the field being typed into would
    // copy its old text into the new default project; the snapshots are kept.
    if (ImGui::MenuItem("New")) {
        app.show_preview = false;
        end_active_edit();
        app.project = default_project();
    }
    // start_open returns at once; the chosen file's contents arrive in a later frame over
    // loaded_rx.
    if (ImGui::MenuItem("Open…")) start_open(app, services);
    ImGui::Separator();
    if (stay_open_item("Make a snapshot")) make_snapshot(app);
    // A long list scrolls instead of running off the screen.
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    // The work area's height less the safe-area padding above and below, but at least 64 points.
    // For example, 700 pixels with a padding of 3 gives 694.
    const float max_height = viewport->WorkSize.y - 2.0f * ImGui::GetStyle().DisplaySafeAreaPadding.y;
    ImGui::SetNextWindowSizeConstraints(ImVec2(0.0f, 0.0f), ImVec2(FLT_MAX, std::max(max_height, pt(64.0f))));
    if (ImGui::BeginMenu("Snapshots")) {
        show_snapshots_submenu(app);
        ImGui::EndMenu();
    }
    ImGui::Separator();
    // The bytes are encoded here, so edits made while the dialog is open do not reach this save.
    if (ImGui::MenuItem("Save…")) start_save(app, services);
}

void show_view_menu(EditorApp& app) {
    // Only a click that toggles the preview closes the menu; the side buttons and the other
    // checkboxes leave it open.
    if (ImGui::Checkbox("Preview", &app.show_preview)) ImGui::CloseCurrentPopup();
    show_preview_side_choice(app.preview_right);
    ImGui::Separator();
    ImGui::Checkbox("Show Controls", &app.show_controls);
    ImGui::Checkbox("Edit Section Titles", &app.edit_section_titles);
}

void show_preview_side_choice(bool& preview_right) {
    if (ImGui::RadioButton("Left", !preview_right)) preview_right = false;
    ImGui::SameLine();
    if (ImGui::RadioButton("Right", preview_right)) preview_right = true;
}

void show_about_menu(bool& about_open) {
    if (ImGui::BeginMenu("Version")) {
        show_version_submenu(about_open);
        ImGui::EndMenu();
    }
}

void show_version_submenu(bool& about_open) {
    ImGui::TextUnformatted(program_version);
    if (ImGui::MenuItem("Show More")) about_open = true;
}

void show_bar_controls(EditorApp& app) {
    if (!app.show_controls) return;
    const ImGuiStyle& style = ImGui::GetStyle();
    const char* preview_label = "👁 Preview";
    const float preview_width = ImGui::CalcTextSize(preview_label).x;
    const float details_width = ImGui::CalcTextSize("Details:").x;
    const float dash_width = ImGui::CalcTextSize("–").x;
    const float rail_width = pt(100.0f);
    const float plus_width = ImGui::CalcTextSize("+").x;
    const float gap = style.ItemSpacing.x;
    // Five items sit on one row with SameLine, which puts ItemSpacing.x between neighbours, so the
    // row holds four gaps.
    const float total = preview_width + details_width + dash_width + rail_width + plus_width + 4.0f * gap;

    // The row runs from the right edge leftwards, as far from it as the menus are from the left
    // edge (else the "+" is clipped by the window's border); never over the menus.
    const float right = ImGui::GetWindowContentRegionMax().x - ImGui::GetCurrentWindow()->DC.MenuBarOffset.x;
    // Taking the maximum with the current cursor keeps the row from starting over the menus; a bar
    // too narrow for both pushes the row past the right edge instead.
    ImGui::SetCursorPosX(std::max(ImGui::GetCursorPosX(), right - total));

    if (ImGui::Selectable(preview_label, app.show_preview, ImGuiSelectableFlags_None, ImVec2(preview_width, 0.0f)))
        app.show_preview = !app.show_preview;
    ImGui::SameLine();
    ImGui::TextUnformatted("Details:");
    ImGui::SameLine();
    ImGui::TextUnformatted("–");
    ImGui::SameLine();
    // A stored resolution outside 1 to 4 is shown at the nearer end, so 9 shows as 4, and it is
    // written back only when the slider moves.
    int level = static_cast<int>(std::clamp<std::uint64_t>(app.project.resolution, 1, 4));
    ImGui::SetNextItemWidth(rail_width);
    // The empty format hides the number, and NoInput turns off typing a value in by ctrl-click.
    if (ImGui::SliderInt("##details_level", &level, 1, 4, "", ImGuiSliderFlags_AlwaysClamp | ImGuiSliderFlags_NoInput))
        app.project.resolution = static_cast<std::uint64_t>(std::clamp(level, 1, 4));
    ImGui::SameLine();
    ImGui::TextUnformatted("+");
}

}  // namespace tessarel
