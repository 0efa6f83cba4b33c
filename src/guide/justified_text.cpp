#include "guide/justified_text.h"
#include "glyph_atlas/glyph_coverage.h"
#include "glyph_atlas/toolkit_internals.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace tessarel {
namespace {

// Length of the UTF-8 character starting at text[i].
std::size_t char_length(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 1;
    return std::min(n, text.size() - i);
}

// Splits a word wider than the line into fragments that fit, at least one character each.
void split_long_word(std::string_view word, float width, const std::function<float(std::string_view)>& measure,
                     std::vector<std::string_view>& out) {
    std::size_t start = 0;
    while (start < word.size()) {
        std::size_t end = start + char_length(word, start);
        while (end < word.size()) {
            const std::size_t next = end + char_length(word, end);
            if (measure(word.substr(start, next - start)) > width) break;
            end = next;
        }
        out.push_back(word.substr(start, end - start));
        start = end;
    }
}

struct Word {
    std::string_view text;
    float width;
};

}  // namespace

std::vector<LaidLine> layout_justified(std::string_view text, float width, float space_width,
                                       const std::function<float(std::string_view)>& measure) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ') ++end;
        if (end > i) {
            const std::string_view word = text.substr(i, end - i);
            const float w = measure(word);
            if (w > width) {
                std::vector<std::string_view> fragments;
                split_long_word(word, width, measure, fragments);
                for (std::string_view fragment : fragments) words.push_back({fragment, measure(fragment)});
            } else {
                words.push_back({word, w});
            }
        }
        i = end;
    }

    std::vector<LaidLine> lines;
    std::size_t first = 0;
    while (first < words.size()) {
        // Fill greedily; the first word always goes in, even when nothing fits.
        std::size_t last = first + 1;
        float used = words[first].width;
        while (last < words.size() && used + space_width + words[last].width <= width + 0.01f) {
            used += space_width + words[last].width;
            ++last;
        }
        const bool final_line = last == words.size();
        const std::size_t count = last - first;
        LaidLine line;
        float x = 0.0f;
        if (final_line || count == 1) {
            for (std::size_t k = first; k < last; ++k) {
                line.push_back({words[k].text, x});
                x += words[k].width + space_width;
            }
        } else {
            // In whole pixels: a word covers the pixels up to the ceiling of its width, and the
            // pixels left over are shared by the gaps, the first ones taking one more. Fractional
            // positions made the gaps of one line vary by one or two pixels.
            const std::size_t gaps = count - 1;
            long covered = 0;
            for (std::size_t k = first; k < last; ++k) covered += static_cast<long>(std::ceil(words[k].width));
            const long free_pixels = static_cast<long>(std::floor(width + 0.01f)) - covered;
            if (free_pixels < static_cast<long>(gaps)) {
                // Too tight for a pixel per gap: the ordinary spaces, at whole pixels.
                for (std::size_t k = first; k < last; ++k) {
                    line.push_back({words[k].text, std::round(x)});
                    x += words[k].width + space_width;
                }
            } else {
                const long base = free_pixels / static_cast<long>(gaps);
                const long wider = free_pixels % static_cast<long>(gaps);
                long at = 0;
                for (std::size_t k = first; k < last; ++k) {
                    line.push_back({words[k].text, static_cast<float>(at)});
                    const long gap = static_cast<long>(k - first);
                    at += static_cast<long>(std::ceil(words[k].width)) + base + (gap < wider ? 1 : 0);
                }
            }
        }
        lines.push_back(std::move(line));
        first = last;
    }
    return lines;
}

std::vector<TextRun> line_runs(const LaidLine& line, bool last_line) {
    std::vector<TextRun> runs;
    if (line.empty()) return runs;
    if (last_line || line.size() == 1) {
        TextRun run{std::string(line.front().text), line.front().x};
        for (std::size_t k = 1; k < line.size(); ++k) {
            run.text += ' ';
            run.text += line[k].text;
        }
        runs.push_back(std::move(run));
        return runs;
    }
    for (const PlacedWord& word : line) runs.push_back({std::string(word.text), word.x});
    return runs;
}

namespace {

ImFont* font_of(const GuideTextFormat& format) { return format.font ? format.font : ImGui::GetFont(); }

float measure_with(ImFont* font, float size, std::string_view text) {
    request_glyphs(text, font);
    return font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
}

// Registers the block as one item with its text as label, so that it takes part in layout
// and can be found by its text.
bool add_text_item(const ImRect& bb, std::string_view text) {
    ImGuiContext& g = *GImGui;
    ImGuiWindow* window = g.CurrentWindow;
    const ImGuiID id = window->GetID(text.data(), text.data() + text.size());
    ImGui::ItemSize(bb.GetSize());
    if (!ImGui::ItemAdd(bb, id, nullptr, ImGuiItemFlags_NoNav)) return false;
    const std::string label(text);
    IMGUI_TEST_ENGINE_ITEM_INFO(id, label.c_str(), g.LastItemData.StatusFlags);
    // The text is drawn in runs; the log (copying, capture) gets the whole text once.
    if (g.LogEnabled) ImGui::LogRenderedText(&bb.Min, text.data(), text.data() + text.size());
    return true;
}

// Glyphs sit at the bottom of their line, as the format asks.
float text_top(float line_top, const GuideTextFormat& format) {
    return line_top + std::max(0.0f, format.line_height - format.font_size);
}

}  // namespace

void guide_text_block(const GuideText& block) {
    ImFont* font = font_of(block.format);
    const float size = block.format.font_size;
    const float width = std::max(1.0f, ImGui::GetContentRegionAvail().x);
    const auto measure = [&](std::string_view s) { return measure_with(font, size, s); };
    const std::vector<LaidLine> lines = layout_justified(block.text, width, measure(" "), measure);

    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float height = block.format.line_height * static_cast<float>(std::max<std::size_t>(lines.size(), 1));
    const ImRect bb(at, ImVec2(at.x + width, at.y + height));
    if (!add_text_item(bb, block.text)) return;

    ImDrawList* draw = ImGui::GetWindowDrawList();
    const ImRect clip(draw->GetClipRectMin(), draw->GetClipRectMax());
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const float top = at.y + block.format.line_height * static_cast<float>(n);
        if (top > clip.Max.y || top + block.format.line_height < clip.Min.y) continue;
        const float y = text_top(top, block.format);
        for (const TextRun& run : line_runs(lines[n], n + 1 == lines.size()))
            draw->AddText(font, size, ImVec2(at.x + run.x, y), block.format.colour, run.text.data(),
                          run.text.data() + run.text.size());
    }
}

void guide_text_line(const GuideText& line) {
    ImFont* font = font_of(line.format);
    const float size = line.format.font_size;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float width = measure_with(font, size, line.text);
    const ImRect bb(at, ImVec2(at.x + width, at.y + line.format.line_height));
    if (!add_text_item(bb, line.text)) return;
    ImGui::GetWindowDrawList()->AddText(font, size, ImVec2(at.x, text_top(at.y, line.format)), line.format.colour,
                                        line.text.data(), line.text.data() + line.text.size());
}

}  // namespace tessarel
