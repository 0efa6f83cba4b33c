#include "ui/widgets.h"

#include "ui/glyph_coverage.h"
#include "ui/zoom.h"

#include <imgui_internal.h>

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

void info_label(std::string_view text, const char* hover) {
    ImGui::AlignTextToFramePadding();
    label(text);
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

bool is_web_address(std::string_view url) {
    auto starts = [&](std::string_view prefix) {
        if (url.size() <= prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != prefix[i]) return false;
        }
        return true;
    };
    if (!starts("http://") && !starts("https://")) return false;
    // Control characters have no place in an address and could confuse the
    // program that receives it.
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

bool hyperlink(std::string_view text, const std::string& url, const PlatformServices& services) {
    const std::string shown(text);
    request_glyphs(shown);
    request_glyphs(url);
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
        if (ImGui::IsItemHovered(ImGuiHoveredFlags_ForTooltip)) ImGui::SetTooltip("%s", url.c_str());
    }
    if (clicked && is_web_address(url) && services.open_url) services.open_url(url);
    return clicked;
}

void list_label(std::string_view text) {
    space(10.0f);
    label(text);
}

namespace {

// Lets the toolkit grow the std::string it edits.
int resize_string(ImGuiInputTextCallbackData* data) {
    if (data->EventFlag == ImGuiInputTextFlags_CallbackResize) {
        auto* text = static_cast<std::string*>(data->UserData);
        text->resize(static_cast<std::size_t>(data->BufTextLen));
        data->Buf = text->data();
    }
    return 0;
}

bool edit_string(const char* label, const char* hint, std::string& text, ImVec2 size, ImGuiInputTextFlags flags) {
    request_glyphs(text);
    if (hint) request_glyphs(hint);
    flags |= ImGuiInputTextFlags_CallbackResize;
    // The toolkit reads up to the terminating NUL, which std::string keeps
    // behind its data; an embedded NUL from a file only shortens what shows.
    return ImGui::InputTextEx(label, hint, text.data(), static_cast<int>(text.capacity()) + 1, size, flags,
                              resize_string, &text);
}

}  // namespace

bool text_field(const char* id, std::string& text, const char* hint, FieldWidth width) {
    const std::string label = std::string("##") + id;
    const float w = width == FieldWidth::Fill ? ImGui::GetContentRegionAvail().x : ImGui::CalcItemWidth();
    return edit_string(label.c_str(), hint, text, ImVec2(w, 0.0f), ImGuiInputTextFlags_None);
}

float multiline_field_height(std::string_view text, float min_rows, float min_height) {
    float lines = 1.0f;
    for (const char* at = text.data(); const void* found = std::memchr(at, '\n', text.data() + text.size() - at);) {
        lines += 1.0f;
        at = static_cast<const char*>(found) + 1;
    }
    const float rows = std::max(lines, min_rows);
    const float height = rows * ImGui::GetTextLineHeight() + 2.0f * ImGui::GetStyle().FramePadding.y;
    return std::max(height, min_height);
}

bool multiline_field(const char* id, std::string& text, const char* hint, float height) {
    const std::string label = std::string("##") + id;
    return edit_string(label.c_str(), hint, text, ImVec2(ImGui::GetContentRegionAvail().x, height),
                       ImGuiInputTextFlags_Multiline);
}

bool radio_button(const char* text, bool selected) { return ImGui::RadioButton(text, selected); }

bool row_in_view(float height) {
    return ImGui::IsRectVisible(ImVec2(std::max(1.0f, ImGui::GetContentRegionAvail().x), height));
}

}  // namespace tessarel
