// What the text segmentation costs a note field: the rows of a first layout
// of a long paragraph, the line breaks and clusters of that paragraph on
// their own, and the single steps the caret and word keys take.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <string>
#include <string_view>
#include <vector>

#include "text/grapheme_clusters.h"
#include "text/line_breaks.h"
#include "text/word_pieces.h"
#include "glyph_atlas/fonts.h"
#include "text_field/text_rows.h"
#include "ui/zoom.h"

namespace {

using namespace tessarel;

// 1 << 20 = 1,048,576 bytes.
constexpr std::size_t megabyte = 1 << 20;
constexpr std::size_t hundred_kilobytes = 100 * 1024;

const std::string latin_sentence =
    "The consortium brings together partners from five countries, each with long-term experience in "
    "state-of-the-art methods; its work plan (three phases) is set out below. ";
const std::string chinese_sentence =
    "本项目由五个国家的合作伙伴组成，各方在相关领域拥有多年的研究经验。工作计划分为三个阶段：";
// Holds clusters of several code points (an emoji with a skin tone and joiners, a flag pair, a
// keycap) as well as combining marks, so cluster boundaries differ from code point boundaries.
const std::string mixed_sentence =
    "Crème brûlée — naïve café, Καλημέρα, Добрый день, "
    "研究资助申请。 👩🏽‍🔬 🇪🇺 1️⃣ नमस्ते بِسْمِ ";

// One paragraph, no line breaks, of about `size` bytes of whole sentences.
std::string paragraph(const std::string& sentence, std::size_t size) {
    // Only whole sentences are appended, so the result never exceeds size and never cuts a
    // multi-byte character. If one sentence is longer than size, the result is empty.
    std::string text;
    while (text.size() + sentence.size() <= size) text += sentence;
    return text;
}

// Waiting for the atlas right after building it leaves the glyphs ready before any row is
// measured.
struct Font {
    FontSet fonts;
    Font() {
        build_font_atlas(fonts, zoom_factor);
        wait_for_font_atlas(fonts);
    }
};

// The atlas is built on the first call. Each runner calls this before its timed loop, so building
// it is never timed.
const ImFont& body_font() {
    static Font font;
    return *live_atlas(font.fonts)->Fonts[0];
}

// The width rows are broken to. The same width for every run keeps row counts comparable between
// scripts.
constexpr float wrap_width = 600.0f;

void run_break_rows(benchmark::State& state, const std::string& text) {
    const ImFont& font = body_font();
    TextSegmenter segmenter;
    // The segmenter is made once and reused, so these timings leave out the opening cost that
    // BM_OpenSegmenter measures.
    for (auto _ : state) benchmark::DoNotOptimize(break_rows(segmenter, text, font, font.FontSize, wrap_width));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void run_line_breaks(benchmark::State& state, const std::string& text) {
    TextSegmenter segmenter;
    // The vector is reused across iterations. The counter reads its size after the last one.
    std::vector<LineBreak> breaks;
    for (auto _ : state) {
        find_line_breaks(segmenter, text, breaks);
        benchmark::DoNotOptimize(breaks.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["breaks"] = static_cast<double>(breaks.size());
}

void run_clusters(benchmark::State& state, const std::string& text) {
    TextSegmenter segmenter;
    // The ends of the last iteration give the cluster count reported below.
    std::vector<std::size_t> ends;
    for (auto _ : state) {
        find_cluster_ends(segmenter, text, ends);
        benchmark::DoNotOptimize(ends.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["clusters"] = static_cast<double>(ends.size());
}

void BM_BreakRows_Latin1MB(benchmark::State& state) { run_break_rows(state, paragraph(latin_sentence, megabyte)); }
BENCHMARK(BM_BreakRows_Latin1MB)->Unit(benchmark::kMillisecond);

void BM_BreakRows_Chinese1MB(benchmark::State& state) { run_break_rows(state, paragraph(chinese_sentence, megabyte)); }
BENCHMARK(BM_BreakRows_Chinese1MB)->Unit(benchmark::kMillisecond);

void BM_LineBreaks_Latin1MB(benchmark::State& state) { run_line_breaks(state, paragraph(latin_sentence, megabyte)); }
BENCHMARK(BM_LineBreaks_Latin1MB)->Unit(benchmark::kMillisecond);

void BM_LineBreaks_Chinese1MB(benchmark::State& state) {
    run_line_breaks(state, paragraph(chinese_sentence, megabyte));
}
BENCHMARK(BM_LineBreaks_Chinese1MB)->Unit(benchmark::kMillisecond);

void BM_ClusterEnds_Latin1MB(benchmark::State& state) { run_clusters(state, paragraph(latin_sentence, megabyte)); }
BENCHMARK(BM_ClusterEnds_Latin1MB)->Unit(benchmark::kMillisecond);

void BM_ClusterEnds_Mixed100KB(benchmark::State& state) {
    run_clusters(state, paragraph(mixed_sentence, hundred_kilobytes));
}
// In microseconds, since the 100 KB text is a tenth of the other runs.
BENCHMARK(BM_ClusterEnds_Mixed100KB)->Unit(benchmark::kMicrosecond);

// Single steps at places spread over a 100 KB paragraph: each points an
// iterator at the text again, as a key press does.
template <typename Step>
void run_steps(benchmark::State& state, const std::string& text, Step step) {
    TextSegmenter segmenter;
    // Each step moves the position 7,919 bytes on and wraps at the text's size, so steps land at
    // spread places rather than at one place. The text must be non-empty for the modulo.
    std::size_t at = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(step(segmenter, text, at));
        // The stride is in bytes, so a position may fall inside a multi-byte character. The step
        // functions get it as it is.
        at = (at + 7919) % text.size();
    }
}

void BM_NextClusterBoundary_Mixed100KB(benchmark::State& state) {
    run_steps(state, paragraph(mixed_sentence, hundred_kilobytes), next_cluster_boundary);
}
BENCHMARK(BM_NextClusterBoundary_Mixed100KB);

void BM_BackspaceStart_Mixed100KB(benchmark::State& state) {
    run_steps(state, paragraph(mixed_sentence, hundred_kilobytes), backspace_start);
}
BENCHMARK(BM_BackspaceStart_Mixed100KB);

void BM_NextWordEnd_Latin100KB(benchmark::State& state) {
    run_steps(state, paragraph(latin_sentence, hundred_kilobytes), next_word_end);
}
BENCHMARK(BM_NextWordEnd_Latin100KB);

void BM_PreviousWordStart_Latin100KB(benchmark::State& state) {
    run_steps(state, paragraph(latin_sentence, hundred_kilobytes), previous_word_start);
}
BENCHMARK(BM_PreviousWordStart_Latin100KB);

void BM_NextWordEnd_Chinese100KB(benchmark::State& state) {
    run_steps(state, paragraph(chinese_sentence, hundred_kilobytes), next_word_end);
}
BENCHMARK(BM_NextWordEnd_Chinese100KB);

void BM_PreviousWordStart_Chinese100KB(benchmark::State& state) {
    run_steps(state, paragraph(chinese_sentence, hundred_kilobytes), previous_word_start);
}
BENCHMARK(BM_PreviousWordStart_Chinese100KB);

// A paragraph without punctuation: one dictionary run.
std::string unpunctuated(const std::string& sentence, std::size_t size) {
    // After each erase the text has shifted left, so the search starts again at the same position.
    // What is left is one run of Han characters without the full-width comma, full stop or colon.
    std::string text = paragraph(sentence, size);
    for (const std::string_view mark : {"，", "。", "："})
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            text.erase(at, mark.size());
    return text;
}

void BM_PreviousWordStart_UnpunctuatedChinese100KB(benchmark::State& state) {
    run_steps(state, unpunctuated(chinese_sentence, hundred_kilobytes), previous_word_start);
}
BENCHMARK(BM_PreviousWordStart_UnpunctuatedChinese100KB);

void BM_NextWordEnd_UnpunctuatedChinese100KB(benchmark::State& state) {
    run_steps(state, unpunctuated(chinese_sentence, hundred_kilobytes), next_word_end);
}
BENCHMARK(BM_NextWordEnd_UnpunctuatedChinese100KB);

void BM_WordAt_Chinese100KB(benchmark::State& state) {
    run_steps(state, paragraph(chinese_sentence, hundred_kilobytes), word_at);
}
BENCHMARK(BM_WordAt_Chinese100KB);

// A segmenter's first use: opening the iterator (its rules and dictionaries
// are loaded once per process, before the first iteration).
void BM_OpenSegmenter(benchmark::State& state) {
    // The segmenter is made inside the loop, so each iteration pays to open it. The breaks vector
    // is kept outside the loop.
    std::vector<LineBreak> breaks;
    for (auto _ : state) {
        TextSegmenter segmenter;
        // A three-word input keeps the segmentation itself small next to the cost of opening the
        // iterator.
        find_line_breaks(segmenter, "a few words", breaks);
        benchmark::DoNotOptimize(breaks.data());
    }
}
BENCHMARK(BM_OpenSegmenter);

}  // namespace
