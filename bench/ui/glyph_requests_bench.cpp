// What asking for glyphs costs the drawing code when the atlas already has them: every label
// and note field asks in every frame.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "glyph_atlas/fonts.h"
#include "glyph_atlas/glyph_coverage.h"
#include "ui/zoom.h"

namespace {

struct Atlas {
    tessarel::FontSet fonts;
    Atlas() { tessarel::build_font_atlas(fonts, tessarel::zoom_factor); }
};

Atlas& shared_atlas() {
    static Atlas atlas;
    return atlas;
}

// A thousand notes of about 300 bytes each.
std::vector<std::string> notes(const std::string& sentence) {
    std::vector<std::string> out;
    for (int i = 0; i < 1000; ++i) {
        std::string note;
        while (note.size() < 300) note += sentence;
        out.push_back(note);
    }
    return out;
}

void run(benchmark::State& state, const std::string& sentence) {
    Atlas& shared = shared_atlas();
    const std::vector<std::string> all = notes(sentence);
    // Once so that the atlas holds everything, as from the second frame on.
    for (const std::string& note : all) tessarel::request_glyphs(note, tessarel::live_atlas(shared.fonts)->Fonts[0]);
    tessarel::wait_for_font_atlas(shared.fonts);
    ImFont* body = tessarel::live_atlas(shared.fonts)->Fonts[0];
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& note : all) tessarel::request_glyphs(note, body);
        bytes += 300 * all.size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void BM_RequestGlyphsAscii(benchmark::State& state) {
    run(state, "The consortium brings together partners from five countries. ");
}
BENCHMARK(BM_RequestGlyphsAscii);

void BM_RequestGlyphsMixedScripts(benchmark::State& state) {
    run(state, "Crème brûlée, Καλημέρα, Добрый день, 研究资助申请, ひらがな, 안녕하세요 🎉 ");
}
BENCHMARK(BM_RequestGlyphsMixedScripts);

}  // namespace

BENCHMARK_MAIN();
