#include "app/editor_app.h"

#include "app/active_edit.h"
#include "app/editor_layout.h"
#include "app/menu_bar.h"
#include "glyph_atlas/toolkit_internals.h"
#include "guide/about_window.h"
#include "legacy_formats/conversion.h"
#include "model/defaults.h"
#include "sections/dispatch.h"
#include "text_field/field_store.h"
#include "text_field/field_input.h"
#include "ui/zoom.h"

#include <imgui.h>

#include <algorithm>
#include <string>
#include <utility>

namespace tessarel {

namespace {

// A panel that appears (the preview, on either side) must not take the focus: focusing a window
// closes the open menus, and the "View" menu stays open while its side is changed.
constexpr ImGuiWindowFlags panel_flags =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing;

// How long a side panel takes to open or close.
constexpr float panel_animation_seconds = 1.0f / 12.0f;

void receive_and_read(EditorApp& app, const PlatformServices& services) {
    if (std::optional<Bytes> received = app.loaded_rx.try_receive()) app.loaded_bytes = std::move(*received);
    if (!app.loaded_bytes.empty() && app.open_requested) {
        const ShowErrorBox box =
            services.show_error_box ? services.show_error_box : ShowErrorBox([](std::string_view, std::string_view) {});
        // No field has drawn yet in this frame, so the edit can end after the project is replaced;
        // a file that cannot be read replaces nothing and every history stays.
        if (load_project_bytes(app.project, app.snapshots, app.loaded_bytes, box)) end_active_edit();
    }
    app.loaded_bytes.clear();
}

void report_failed_save(EditorApp& app, const PlatformServices& services) {
    std::optional<SaveFailure> failure = app.save_failure_rx.try_receive();
    if (!failure || !services.show_error_box) return;
    services.show_error_box("Save Error", "The file could not be saved: " + failure->path + "\n" + failure->reason +
                                              "\nAny earlier version of the file was left unchanged.");
}

// 16777216 as "16,777,216".
std::string grouped_digits(std::size_t n) {
    const std::string digits = std::to_string(n);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// After the fields of the frame are drawn: a paste one of them refused for its
// size. The clipboard is read only one byte past the limit, so the size is a
// lower bound.
void report_refused_paste(const PlatformServices& services) {
    FieldStore& store = field_store(*ImGui::GetCurrentContext());
    const std::size_t bytes = std::exchange(store.refused_paste_bytes, 0);
    if (bytes == 0 || !services.show_error_box) return;
    services.show_error_box(
        "Paste Error", "The text on the clipboard was not pasted: it has " + grouped_digits(bytes) +
                           " bytes or more, and a paste takes at most " + std::to_string(paste_limit >> 20) + " MiB (" +
                           grouped_digits(paste_limit) + " bytes).\nThe field's text is unchanged.");
}

float menu_panel(EditorApp& app, const PlatformServices& services, ImVec2 area_min, ImVec2 area_max) {
    const float height = ImGui::GetFrameHeight();
    ImGui::SetNextWindowPos(area_min);
    ImGui::SetNextWindowSize(ImVec2(area_max.x - area_min.x, height));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2(1.0f, 1.0f));
    ImGui::Begin(menu_panel_name, nullptr, panel_flags | ImGuiWindowFlags_MenuBar | ImGuiWindowFlags_NoScrollbar);
    ImGui::PopStyleVar(3);
    show_menu_bar_panel(app, services);
    ImGui::End();
    return height;
}

// How far a panel is open, moving toward the wanted state at the pace of the
// animation; kept in the toolkit's memory under the panel's name.
float panel_openness(const char* name, bool open, Frame& frame) {
    ImGuiStorage* storage = ImGui::GetStateStorage();
    const ImGuiID key = ImGui::GetID((std::string(name) + "##openness").c_str());
    float openness = storage->GetFloat(key, open ? 1.0f : 0.0f);
    const float step = ImGui::GetIO().DeltaTime / panel_animation_seconds;
    openness = open ? std::min(1.0f, openness + step) : std::max(0.0f, openness - step);
    storage->SetFloat(key, openness);
    if (openness > 0.0f && openness < 1.0f) frame.animating = true;
    return openness;
}

float& panel_width(const char* name) {
    ImGuiStorage* storage = ImGui::GetStateStorage();
    return *storage->GetFloatRef(ImGui::GetID((std::string(name) + "##width").c_str()), pt(preview_default_width));
}

// A side panel as this frame draws it.
struct SidePanel {
    const char* name = nullptr;
    bool right = false;
    float openness = 0.0f;
    float low = 0.0f;  // width bounds in pixels, for the area at hand
    float high = 0.0f;
    float fitted = 0.0f;  // the panel's own width within the bounds
    float shown = 0.0f;   // as far as it is open
    float edge_x = 0.0f;  // the line between the panel and the central panel
};

SidePanel fit_side_panel(const EditorApp& app, Frame& frame, ImVec2 top_left, ImVec2 bottom_right) {
    SidePanel panel;
    panel.right = app.preview_right;
    panel.name = panel.right ? preview_right_name : preview_left_name;
    panel.openness = panel_openness(panel.name, app.show_preview, frame);
    const float room = std::max(0.0f, bottom_right.x - top_left.x - pt(editor_min_width));
    panel.high = panel.right ? std::min(pt(preview_right_max_width), room) : room;
    panel.low = std::min(pt(preview_min_width), panel.high);
    // The width the user gave is kept: a window made wider again gets it back.
    panel.fitted = std::clamp(panel_width(panel.name), panel.low, panel.high);
    panel.shown = panel.fitted * panel.openness;
    panel.edge_x = panel.right ? bottom_right.x - panel.shown : top_left.x + panel.shown;
    return panel;
}

// Pixels on each side of the line that resize a side panel by dragging, as
// the toolkit's own window edges have.
constexpr float grip_half_width = 4.0f;

// The half of the resize grip that lies in the current window (the panel or
// the central panel): together the halves are centred on the line.
void resize_grip_half(const SidePanel& panel, float& width, bool in_panel) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const bool grip_left_of_edge = in_panel != panel.right;
    const float x = grip_left_of_edge ? panel.edge_x - grip_half_width : panel.edge_x;
    const ImVec2 restore = ImGui::GetCursorScreenPos();
    ImGui::PushClipRect(window->Pos, ImVec2(window->Pos.x + window->Size.x, window->Pos.y + window->Size.y), false);
    ImGui::SetCursorScreenPos(ImVec2(x, window->Pos.y));
    ImGui::InvisibleButton(in_panel ? "##resize" : "##resize_preview", ImVec2(grip_half_width, window->Size.y));
    if (ImGui::IsItemHovered() || ImGui::IsItemActive()) ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeEW);
    if (ImGui::IsItemActive()) {
        const float delta = ImGui::GetIO().MouseDelta.x;
        width = std::clamp(panel.fitted + (panel.right ? -delta : delta), panel.low, panel.high);
    }
    ImGui::PopClipRect();
    ImGui::SetCursorScreenPos(restore);
}

void preview_content(EditorApp& app, const PlatformServices& services) {
    ImGui::BeginChild("##preview_scroll");
    const float column = preview_column_width(ImGui::GetContentRegionAvail().x);
    const float offset = std::max(0.0f, (ImGui::GetContentRegionAvail().x - column) * 0.5f);
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + offset);
    ImGui::BeginChild("##preview_column", ImVec2(column, 0.0f), ImGuiChildFlags_AutoResizeY,
                      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoBackground);
    preview_sections_by_index(app, services, app.layouts);
    ImGui::EndChild();
    ImGui::EndChild();
}

// The preview side panel, as fitted.
void preview_panel(EditorApp& app, const PlatformServices& services, const SidePanel& panel, float& width,
                   ImVec2 top_left, ImVec2 bottom_right) {
    if (panel.shown <= 0.0f) return;
    const float x = panel.right ? panel.edge_x : top_left.x;
    ImGui::SetNextWindowPos(ImVec2(x, top_left.y));
    ImGui::SetNextWindowSize(ImVec2(panel.shown, bottom_right.y - top_left.y));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2(1.0f, 1.0f));  // while sliding in or out
    ImGui::Begin(panel.name, nullptr, panel_flags | ImGuiWindowFlags_NoScrollbar);
    ImGui::PopStyleVar(2);
    if (panel.openness >= 1.0f) {
        resize_grip_half(panel, width, true);
        preview_content(app, services);
    }
    ImGui::End();
}

void editor_content(EditorApp& app, const PlatformServices& services) {
    // The project's own fields (titles, the working name) lie in places of their own.
    const TextOwner owner(app.project.id.value(), TextOwner::Names::by_place);
    ImGui::BeginChild("##editor_scroll");
    ImGui::BeginChild("##editor_column", ImVec2(editor_column_width(ImGui::GetContentRegionAvail().x), 0.0f),
                      ImGuiChildFlags_AutoResizeY, ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoBackground);
    edit_sections_by_index(app, services);
    ImGui::EndChild();
    ImGui::EndChild();
}

}  // namespace

float preview_column_width(float available) { return std::clamp(0.85f * available, pt(360.0f), pt(750.0f)); }

float editor_column_width(float available) { return std::max(0.0f, 0.9f * available); }

EditorApp new_editor_app() {
    EditorApp app;
    auto [loaded_tx, loaded_rx] = make_channel<Bytes>();
    app.loaded_tx = std::move(loaded_tx);
    app.loaded_rx = std::move(loaded_rx);
    auto [failure_tx, failure_rx] = make_channel<SaveFailure>();
    app.save_failure_tx = std::move(failure_tx);
    app.save_failure_rx = std::move(failure_rx);
    app.project = default_project();
    return app;
}

void editor_update(EditorApp& app, const PlatformServices& services, Frame& frame, ImVec2 area_min, ImVec2 area_max) {
    receive_and_read(app, services);
    report_failed_save(app, services);
    start_layout_frame(app.layouts);

    const float menu_height = menu_panel(app, services, area_min, area_max);
    const ImVec2 below(area_min.x, area_min.y + menu_height);

    const SidePanel panel = fit_side_panel(app, frame, below, area_max);
    float& width = panel_width(panel.name);
    preview_panel(app, services, panel, width, below, area_max);
    ImVec2 central_min = below;
    ImVec2 central_max = area_max;
    if (panel.right)
        central_max.x -= panel.shown;
    else
        central_min.x += panel.shown;

    ImGui::SetNextWindowPos(central_min);
    ImGui::SetNextWindowSize(ImVec2(std::max(1.0f, central_max.x - central_min.x), central_max.y - central_min.y));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::Begin(central_panel_name, nullptr, panel_flags | ImGuiWindowFlags_NoScrollbar);
    ImGui::PopStyleVar();
    if (panel.openness >= 1.0f && panel.shown > 0.0f) resize_grip_half(panel, width, false);
    editor_content(app, services);
    ImGui::End();

    show_about_window(app.about_open, services, central_min, central_max);
    report_refused_paste(services);
}

}  // namespace tessarel
