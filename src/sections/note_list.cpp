#include "sections/note_list.h"

#include "glyph_atlas/toolkit_internals.h"
#include "sections/layout_memory.h"
#include "text_field/field_store.h"
#include "text_field/wrapped_field.h"
#include "ui/widgets.h"

#include <imgui.h>

#include <algorithm>

namespace tessarel {

namespace {

// What tells a note's row from a source detail's.
struct RowTexts {
    const char* tick_hover;
    const char* delete_hover;
};

constexpr RowTexts note_row_texts{
    "Any note can be optionally shown/hidden in the document by adding/removing a tick mark in this field",
    "Click to delete this note entirely. \nALERT: You cannot undo this action!"};
constexpr RowTexts detail_row_texts{
    "Any details can be optionally shown/hidden in the document by adding/removing a tick mark in this field",
    "Click to delete this piece of information entirely. \nALERT: You cannot undo this action!"};

constexpr const char* move_up_hover = "Move up in the list";
constexpr const char* add_detail_hover =  // text E of the "Add a note" buttons
    "You may add new pieces of information, which then can be optionally included in the document";

constexpr float note_min_rows = 4.0f;
constexpr const char* note_field_label = "##note";

// The controls column stacks the tick, the up button (from the second row on)
// and the delete button; the text field is at least as high, so the row's
// height is the field's and can be known before the row is drawn.
float controls_height(std::size_t i) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float buttons = i > 0 ? 3.0f : 2.0f;
    return buttons * ImGui::GetFrameHeight() + (buttons - 1.0f) * style.ItemSpacing.y;
}

// The field's own identifier within its row's scope.
bool editing_row_field() {
    const ImGuiID active = ImGui::GetActiveID();
    return active != 0 && ImGui::GetID(note_field_label) == active;
}

// The controls column is as wide as its widest control; the field gets the rest.
float field_width() {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float buttons =
        std::max(ImGui::CalcTextSize("⬆").x, ImGui::CalcTextSize("🗑").x) + 2.0f * style.FramePadding.x;
    const float controls = std::max(ImGui::GetFrameHeight(), buttons);
    return std::max(0.0f, ImGui::GetContentRegionAvail().x - controls - style.ItemSpacing.x);
}

// The controls column, stacked from the top.
void show_controls(Note& note, std::size_t i, ListRequests& requests, const RowTexts& texts) {
    ImGui::BeginGroup();
    tick_box(note.visible);
    hover_text(texts.tick_hover);
    if (i > 0) up_button(i, requests);
    delete_button(i, requests, texts.delete_hover);
    ImGui::EndGroup();
}

// The text column: the note's own field, at least four rows and the controls high.
void show_text(Note& note, float width, float min_height, RowCache* rows) {
    wrapped_field(note_field_label, note.note, note.hint.c_str(), width, note_min_rows, min_height, rows);
}

// One row of either list, told apart by its texts.
void show_row(Note& note, std::size_t i, ListRequests& requests, const RowTexts& texts, RowCache* rows) {
    // Measured before the controls, as note_row_height measures it.
    const float width = field_width();
    show_controls(note, i, requests, texts);
    ImGui::SameLine();
    show_text(note, width, controls_height(i), rows);
}

// The height of a note's row at the cursor, known before it is drawn.
float note_row_height(const Note& note, std::size_t i, RowCache* rows) {
    return wrapped_field_height(note.note, field_width(), note_min_rows, controls_height(i), rows);
}

// A note's row and a source detail's, told apart by their hover texts.
void show_note_row(Note& note, std::size_t i, ListRequests& requests, RowCache* rows) {
    show_row(note, i, requests, note_row_texts, rows);
}

void show_detail_row(Note& detail, std::size_t i, ListRequests& requests, RowCache* rows) {
    show_row(detail, i, requests, detail_row_texts, rows);
}

void show_source_details_label() { info_label("Source details:", "Provide details for the reference to this source"); }

using RowStep = void (*)(Note&, std::size_t, ListRequests&, RowCache*);

// Rows that need not be drawn are only measured: the toolkit's cost of
// thousands of hidden fields is what would make long projects slow. Each
// row's field edits its note's text, wherever the note moves.
void draw_rows(Notes& notes, const char* name, ListRequests& requests, RowStep row, const SectionUi& ui) {
    RowCache* rows = ui.layouts ? &ui.layouts->rows : nullptr;
    ImGui::PushID(name);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        ImGui::PushID(static_cast<int>(i));
        const TextOwner owner(notes[i].id.value());
        const float height = note_row_height(notes[i], i, rows);
        // A row out of view asked for its glyphs when it was measured.
        if (must_draw_row(height, editing_row_field()))
            row(notes[i], i, requests, rows);
        else
            ImGui::Dummy(ImVec2(ImGui::GetContentRegionAvail().x, height));
        ImGui::PopID();
    }
    ImGui::PopID();
}

}  // namespace

void up_button(std::size_t i, ListRequests& requests) {
    if (glyph_button("⬆", true)) requests.move_up_request = i;
    hover_text(move_up_hover);
}

void delete_button(std::size_t i, ListRequests& requests, const char* hover) {
    if (glyph_button("🗑", false)) requests.delete_request = i;
    hover_text(hover);
}

void edit_note_list(Notes& notes, const char* name, const SectionUi& ui) {
    ListRequests requests;
    draw_rows(notes, name, requests, show_note_row, ui);
    requests.apply(notes);
}

void add_note_button(Notes& notes, const char* hover) {
    ImGui::PushID(&notes);
    const bool clicked = ImGui::Button("Add a note");
    hover_text(hover);
    ImGui::PopID();
    if (clicked) notes.push_back(Note{"", "…", true});
}

void edit_source_details(Notes& source_details, const SectionUi& ui) {
    if (!source_details.empty()) show_source_details_label();
    ListRequests requests;
    draw_rows(source_details, "source_details", requests, show_detail_row, ui);
    requests.apply(source_details);
    add_note_button(source_details, add_detail_hover);
}

}  // namespace tessarel
