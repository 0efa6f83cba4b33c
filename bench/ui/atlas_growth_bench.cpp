// What a frame costs when the text it draws brings new code points: a new glyph for a large
// atlas (built beside the frames), and a file full of code points no installed face has.
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "glyph_atlas/fonts.h"
#include "glyph_atlas/glyph_coverage.h"
#include "ui/widgets.h"
#include "ui/zoom.h"

namespace {

using namespace tessarel;

std::string text_of(char32_t first, int count) {
    std::string text;
    char out[5];
    for (int i = 0; i < count; ++i) text += ImTextCharToUtf8(out, first + static_cast<char32_t>(i));
    return text;
}

// A toolkit context on a font set of its own, as the program holds them.
struct Screen {
    FontSet fonts;
    ImGuiContext* context = nullptr;

    Screen() {
        build_font_atlas(fonts, zoom_factor);
        context = ImGui::CreateContext(live_atlas(fonts));
        attach_context(fonts, *context);
        ImGui::SetCurrentContext(context);
        ImGui::GetIO().IniFilename = nullptr;
        ImGui::GetIO().DisplaySize = ImVec2(1280, 768);
        ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
    }
    ~Screen() {
        detach_context(fonts, *context);
        ImGui::DestroyContext(context);
    }
    ImFontAtlas& atlas() const { return *live_atlas(fonts); }

    // One frame showing the text as a note, then the atlas's turn between frames.
    bool frame(const std::string& note) {
        ImGui::SetCurrentContext(context);
        ImGui::NewFrame();
        ImGui::Begin("Note");
        label(note, true);
        ImGui::End();
        ImGui::Render();
        return grow_font_atlas(fonts);
    }
};

constexpr char32_t han_first = 0x4E00;
constexpr int han_in_atlas = 3000;

// Chinese notes, titles and headings: the characters are in every font of the atlas.
std::unique_ptr<Screen> screen_with_han() {
    auto screen = std::make_unique<Screen>();
    const std::string han = text_of(han_first, han_in_atlas);
    for (ImFont* font : screen->atlas().Fonts) request_glyphs(han, font);
    grow_font_atlas(screen->fonts);
    wait_for_font_atlas(screen->fonts);
    return screen;
}

// The frame in which a writer types a character the atlas lacks, with 3,000 Chinese characters
// already in it.
void BM_FrameAskingForNewGlyph(benchmark::State& state) {
    auto screen = screen_with_han();
    const std::string typed = "研究 " + text_of(han_first, 200);
    char32_t next = han_first + han_in_atlas;
    for (auto _ : state) {
        screen->frame(typed + text_of(next++, 1));
        state.PauseTiming();
        wait_for_font_atlas(screen->fonts);
        state.ResumeTiming();
    }
    int glyphs = 0;
    for (ImFont* font : screen->atlas().Fonts) glyphs += font->Glyphs.Size;
    state.counters["glyphs"] = glyphs;
    state.counters["texture_height"] = screen->atlas().TexHeight;
}
BENCHMARK(BM_FrameAskingForNewGlyph)->Unit(benchmark::kMillisecond)->Iterations(20);

// The frame that takes the new atlas in once it is built (the renderer's upload aside).
void BM_FrameTakingInNewGlyph(benchmark::State& state) {
    auto screen = screen_with_han();
    const std::string typed = "研究 " + text_of(han_first, 200);
    char32_t next = han_first + han_in_atlas;
    for (auto _ : state) {
        const std::string note = typed + text_of(next++, 1);
        screen->frame(note);
        for (;;) {
            const auto start = std::chrono::steady_clock::now();
            const bool took_in = screen->frame(note);
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
            if (took_in) {
                state.SetIterationTime(spent.count());
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
}
BENCHMARK(BM_FrameTakingInNewGlyph)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();

// The first frame after start of a file holding 20,000 code points that no installed face has
// (Supplementary Private Use Area-A): the frame alone, and until the faces are known.
void first_frame(benchmark::State& state, bool until_known) {
    const std::string note = text_of(0xF0000, 20000);
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = std::make_unique<Screen>();
        state.ResumeTiming();
        screen->frame(note);
        if (until_known) wait_for_font_atlas(screen->fonts);
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
}
void BM_FirstFrameWithUncoveredCodePoints(benchmark::State& state) { first_frame(state, false); }
void BM_FirstFrameWithUncoveredCodePointsUntilKnown(benchmark::State& state) { first_frame(state, true); }
BENCHMARK(BM_FirstFrameWithUncoveredCodePoints)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FirstFrameWithUncoveredCodePointsUntilKnown)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
