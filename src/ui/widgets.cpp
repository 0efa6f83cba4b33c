#include "ui/widgets.h"

#include "glyph_atlas/glyph_coverage.h"
#include "glyph_atlas/toolkit_internals.h"
#include "text_field/line_field.h"
#include "ui/typed_number.h"
#include "ui/web_links.h"
#include "ui/zoom.h"

#include <algorithm>
#include <cstring>

namespace tessarel {

void space(float points) {
    const float gap = ImGui::GetStyle().ItemSpacing.y;
    ImGui::Dummy(ImVec2(0.0f, std::max(0.0f, pt(points) - gap)));
}

void label(std::string_view text, bool wrap) {
    request_glyphs(text);
    if (wrap) ImGui::PushTextWrapPos(0.0f);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    if (wrap) ImGui::PopTextWrapPos();
}

void grey_label(std::string_view text) {
    ImGui::PushStyleColor(ImGuiCol_Text, grey_160);
    label(text);
    ImGui::PopStyleColor();
}

void styled_label(std::string_view text, FontRole role, bool wrap) {
    ImGui::PushFont(font(role));
    label(text, wrap);
    ImGui::PopFont();
}

bool glyph_button(const char* glyph, bool framed) {
    int colours = 1;
    ImGui::PushStyleColor(ImGuiCol_Text, grey_160);
    if (!framed) {
        ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
        ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0, 0, 0, 0));
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0, 0, 0, 0));
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImVec4(0, 0, 0, 0));
        colours += 3;
    }
    const bool clicked = ImGui::Button(glyph);
    ImGui::PopStyleColor(colours);
    if (!framed) ImGui::PopStyleVar();
    return clicked;
}

void info_button(const char* hover) {
    // By the text's address: hashing a long hover text in every frame costs more than the button.
    ImGui::PushID(static_cast<const void*>(hover));
    glyph_button("ℹ", false);
    ImGui::PopID();
    hover_text(hover);
}

void row_label(std::string_view text) {
    ImGui::AlignTextToFramePadding();
    label(text);
}

void info_label(std::string_view text, const char* hover) {
    row_label(text);
    ImGui::SameLine();
    info_button(hover);
}

void hover_text(const char* text) {
    if (!ImGui::IsItemHovered(ImGuiHoveredFlags_ForTooltip)) return;
    request_glyphs(text);
    // Long hover texts wrap at a readable width; their own line breaks stay.
    ImGui::BeginTooltip();
    ImGui::PushTextWrapPos(ImGui::GetFontSize() * 40.0f);
    ImGui::TextUnformatted(text);
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
}

bool tick_box(bool& visible) { return ImGui::Checkbox("##tick", &visible); }

bool toggle_label(const char* text, bool selected, FontRole role) {
    ImGui::PushFont(font(role));
    request_glyphs(text);  // in the font the text is drawn in
    ImGuiContext& g = *ImGui::GetCurrentContext();
    const ImGuiWindow* window = ImGui::GetCurrentWindow();
    const ImVec2 size = ImGui::CalcTextSize(text, nullptr, false);
    const ImVec2 at(window->DC.CursorPos.x, window->DC.CursorPos.y + window->DC.CurrLineTextBaseOffset);
    // The text is the user's: it may hold "##" and changes while typed, so the
    // selectable has an identity of its own and the text is drawn as it is.
    const bool clicked =
        ImGui::Selectable("##toggle", selected, ImGuiSelectableFlags_None, ImVec2(std::max(size.x, 1.0f), size.y));
    IMGUI_TEST_ENGINE_ITEM_INFO(g.LastItemData.ID, text, g.LastItemData.StatusFlags);
    if (ImGui::IsItemVisible()) ImGui::RenderText(at, text, nullptr, false);
    ImGui::PopFont();
    return clicked;
}

bool tick_row(bool& visible, const char* title) {
    bool changed = tick_box(visible);
    ImGui::SameLine();
    if (toggle_label(title, visible, FontRole::Size16)) {
        visible = !visible;
        changed = true;
    }
    return changed;
}

bool hyperlink(std::string_view text, const std::string& url, const PlatformServices& services) {
    const std::optional<std::string> target = link_target(url);
    // Nothing the program would open looks as if it could be clicked.
    if (!target) {
        label(text);
        return false;
    }
    const std::string shown(text);
    request_glyphs(shown);
    request_glyphs(*target);
    const ImVec2 size = ImGui::CalcTextSize(shown.c_str());
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::PushID(url.c_str());
    const bool clicked =
        ImGui::InvisibleButton((shown + "##link").c_str(), ImVec2(std::max(size.x, 1.0f), std::max(size.y, 1.0f)));
    ImGui::PopID();
    const bool hovered = ImGui::IsItemHovered();
    const ImVec4 colour = ImGui::GetStyle().Colors[ImGuiCol_ButtonHovered];
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(colour.x, colour.y, colour.z, 1.0f));
    ImGui::RenderText(at, shown.c_str(), shown.c_str() + shown.size(), false);
    ImGui::PopStyleColor();
    if (hovered) {
        ImGui::GetWindowDrawList()->AddLine(ImVec2(at.x, at.y + size.y), ImVec2(at.x + size.x, at.y + size.y),
                                            ImGui::GetColorU32(colour), 1.0f);
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        if (ImGui::IsItemHovered(ImGuiHoveredFlags_ForTooltip)) ImGui::SetTooltip("%s", target->c_str());
    }
    if (clicked && services.open_url) services.open_url(*target);
    return clicked;
}

bool text_field(const char* id, std::string& text, const char* hint, FieldWidth width) {
    const std::string label = std::string("##") + id;
    const float w = width == FieldWidth::Fill ? ImGui::GetContentRegionAvail().x : ImGui::CalcItemWidth();
    if (hint) request_glyphs(hint);
    return line_field(label.c_str(), text, hint, w);
}

bool radio_button(const char* text, bool selected) { return ImGui::RadioButton(text, selected); }

void type_on_click() {
    // The toolkit types into a drag value only on a double or Ctrl click. A
    // press that moved the value is a drag, however short it was.
    const ImGuiIO& io = ImGui::GetIO();
    const float threshold = io.MouseDragThreshold;
    if (ImGui::IsItemDeactivated() && !ImGui::IsItemDeactivatedAfterEdit() &&
        ImGui::IsMouseReleased(ImGuiMouseButton_Left) &&
        io.MouseDragMaxDistanceSqr[ImGuiMouseButton_Left] < threshold * threshold)
        ImGui::SetKeyboardFocusHere(-1);
}

bool drag_decimal(const char* id, float& value, float low, float high, float speed, std::string_view shown,
                  float width) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return false;
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    const std::string label = std::string("##") + id;
    const ImGuiID item = window->GetID(label.c_str());
    ImGui::SetNextItemWidth(pt(width));
    const bool typing = ImGui::TempInputIsActive(item) ||
                        (g.NavActivateId == item && (g.NavActivateFlags & ImGuiActivateFlags_PreferInput));
    if (!typing) {
        // As many decimals as the shown text has, so that the toolkit shows
        // that text, and opens typing with it on a double or Ctrl click.
        const std::size_t point = shown.find('.');
        const std::size_t decimals = point == std::string_view::npos ? 0 : shown.size() - point - 1;
        const std::string format = "%." + std::to_string(decimals) + "f";
        const bool changed =
            ImGui::DragScalar(label.c_str(), ImGuiDataType_Float, &value, speed / zoom_factor, &low, &high,
                              format.c_str(), ImGuiSliderFlags_AlwaysClamp | ImGuiSliderFlags_NoRoundToFormat);
        type_on_click();
        return changed;
    }
    // Typing: the drag value's frame holds a text field with the shown text,
    // as the toolkit's own typing does, but read with a decimal comma.
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImVec2 at = window->DC.CursorPos;
    const ImRect frame(at, ImVec2(at.x + ImGui::CalcItemWidth(), at.y + g.FontSize + style.FramePadding.y * 2.0f));
    ImGui::ItemSize(frame, style.FramePadding.y);
    if (!ImGui::ItemAdd(frame, item, &frame, ImGuiItemFlags_Inputable)) return false;
    char text[64] = {};
    shown.copy(text, std::min(shown.size(), sizeof text - 1));
    if (!ImGui::TempInputText(
            frame, item, label.c_str(), text, sizeof text,
            static_cast<ImGuiInputTextFlags>(ImGuiInputTextFlags_AutoSelectAll) | ImGuiInputTextFlags_NoMarkEdited))
        return false;
    const std::optional<double> typed = typed_number(text);
    if (!typed) return false;
    const float before = value;
    value = std::clamp(static_cast<float>(*typed), low, high) + 0.0f;
    if (std::memcmp(&before, &value, sizeof value) == 0) return false;
    ImGui::MarkItemEdited(item);
    return true;
}

bool begin_grid(const char* id) {
    // No cell padding: a gutter column and gutter rows of the grid's own
    // spacings stand between the cells.
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(0.0f, 0.0f));
    const bool shown = ImGui::BeginTable(id, 3, ImGuiTableFlags_SizingFixedFit);
    if (!shown) {
        ImGui::PopStyleVar();
        return false;
    }
    ImGui::TableSetupColumn("##first");
    ImGui::TableSetupColumn("##gutter", ImGuiTableColumnFlags_WidthFixed, pt(grid_column_spacing));
    ImGui::TableSetupColumn("##second");
    return true;
}

void grid_row() {
    if (ImGui::TableGetRowIndex() >= 0) ImGui::TableNextRow(ImGuiTableRowFlags_None, pt(grid_row_spacing));
    ImGui::TableNextRow();
    ImGui::TableSetColumnIndex(0);
}

void grid_second_cell() { ImGui::TableSetColumnIndex(2); }

void end_grid() {
    ImGui::EndTable();
    ImGui::PopStyleVar();
}

}  // namespace tessarel
