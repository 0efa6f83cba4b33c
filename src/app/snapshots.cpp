/*
 * Keeps whole-project snapshots in the editor and shows them in a menu. A snapshot is a copy of
 * the project whose record is set to a time-stamped name. The list is drawn newest first. Each row
 * can restore its snapshot, rename it, move it one place up or ask for its deletion. A deletion is
 * carried out only after all rows are drawn.
 */
#include "app/snapshots.h"

#include "app/active_edit.h"
#include "glyph_atlas/toolkit_internals.h"
#include "text_field/field_store.h"
#include "ui/widgets.h"
#include "ui/zoom.h"

#include <imgui.h>

#include <cstdio>
#include <optional>
#include <utility>

namespace tessarel {

std::string snapshot_name(const LocalDateTime& now) {
    char name[64];
    // The fields are zero-padded to two digits each, except the year.
    std::snprintf(name, sizeof name, "v%02u%02u%02u %d-%02u-%02u", now.hour, now.minute, now.second, now.year,
                  now.month, now.day);
    return name;
}

void make_snapshot(EditorApp& app, const LocalDateTime& now) {
    // A full copy: later edits to the project leave the snapshot unchanged.
    Project copy = app.project;
    copy.record = snapshot_name(now);
    app.snapshots.push_back(std::move(copy));
}

void make_snapshot(EditorApp& app) { make_snapshot(app, local_fields(now_local(TimeZone::machine()))); }

void show_snapshots_submenu(EditorApp& app) { show_snapshot_list(app); }

void show_snapshot_list(EditorApp& app) {
    if (app.snapshots.empty()) {
        ImGui::TextUnformatted("…no snapshots found");
        return;
    }
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(pt(3.0f), ImGui::GetStyle().ItemSpacing.y));
    std::optional<std::size_t> delete_request;
    // Counts down from the end so the newest, last-added snapshot is on top. index-- > 0 stops
    // after index 0 without wrapping below zero.
    for (std::size_t index = app.snapshots.size(); index-- > 0;)
        if (show_snapshot_row(app, index)) delete_request = index;
    ImGui::PopStyleVar();
    // Erasing after the loop keeps the indices valid while the rows are drawn.
    if (delete_request && *delete_request < app.snapshots.size())
        app.snapshots.erase(app.snapshots.begin() + static_cast<std::ptrdiff_t>(*delete_request));
}

bool show_snapshot_row(EditorApp& app, std::size_t index) {
    bool delete_requested = false;
    // Scopes the identical button labels of each row to the row's index.
    ImGui::PushID(static_cast<int>(index));
    if (ImGui::Button("↺")) {
        // Ends the current text edit before its project is replaced.
        end_active_edit();
        app.project = app.snapshots[index];
        ImGui::CloseCurrentPopup();
    }
    ImGui::SameLine();
    ImGui::SetNextItemWidth(pt(120.0f));
    {
        // The owner exists only for this block, so it covers just the name field.
        const TextOwner owner(app.snapshots[index].id.value());
        text_field("name", app.snapshots[index].record, nullptr);
    }
    ImGui::SameLine();
    // The button is always drawn. The row at the end of the vector, shown on top, cannot move up.
    // Swapping with index + 1 moves a row above its neighbour, because the list is drawn in
    // reverse.
    const bool moved = ImGui::Button("⬆") && index + 1 < app.snapshots.size();
    if (moved) std::swap(app.snapshots[index], app.snapshots[index + 1]);
    ImGui::SameLine();
    if (ImGui::Button("🗑")) delete_requested = true;
    ImGui::PopID();
    return delete_requested;
}

}  // namespace tessarel
