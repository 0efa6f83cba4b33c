#include "glyph_atlas/fonts.h"

#include "glyph_atlas/context_atlas.h"
#include "glyph_atlas/emoji_glyphs.h"
#include "glyph_atlas/font_builder.h"
#include "glyph_atlas/font_faces.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <span>
#include <string_view>
#include <thread>
#include <utility>

namespace tessarel {

namespace {

constexpr std::array<float, font_role_count> role_points{body_text_size, 14.0f, 16.0f, heading_text_size};

// What every frame may show from the start, taken from the text face: Basic
// Latin, Latin-1 and the fallback glyph. Any other letter joins a font a
// frame after the text drawn in it asks for it.
constexpr ImWchar start_text_ranges[] = {0x0020, 0x00FF, 0xFFFD, 0xFFFD};

// The interface's own symbols, from whichever face has them; its emoji in the
// body font only, which draws them. A font's glyph index is as long as its
// highest code point: an emoji makes it 128 K entries long.
constexpr std::string_view interface_symbols = "ℹ⬆↺↵→×−≤≥•…—–’☑☀🌙🗑👁📝";

}  // namespace

// A build on the second thread. Until ready is set, everything but ready is
// the builder thread's; afterwards the interface thread's.
struct FontBuild {
    std::unique_ptr<FontBuilder> builder;
    std::vector<std::pair<int, char32_t>> wanted;
    std::unique_ptr<TaggedAtlas> next;  // the new atlas; null when nothing joined
    std::atomic<bool> ready = false;
    std::thread thread;

    ~FontBuild() {
        if (thread.joinable()) thread.join();
    }
};

FontSet::FontSet() = default;
FontSet::~FontSet() = default;

namespace {

// Glyph ranges (pairs, zero-ended) of the code points from one source.
const ImWchar* ranges_of(FontFaces& faces, std::vector<std::vector<ImWchar>>& kept,
                         const std::vector<char32_t>& code_points, int source, std::span<const ImWchar> leading = {}) {
    std::vector<ImWchar>& ranges = kept.emplace_back(leading.begin(), leading.end());
    for (char32_t c : code_points) {
        if (source_of(faces, c) != source) continue;
        if (ranges.size() > leading.size() && ranges.back() + 1 == c)
            ranges.back() = static_cast<ImWchar>(c);
        else {
            ranges.push_back(static_cast<ImWchar>(c));
            ranges.push_back(static_cast<ImWchar>(c));
        }
    }
    if (ranges.empty()) return nullptr;
    ranges.push_back(0);
    return ranges.data();
}

std::vector<char32_t> of_source(FontFaces& faces, const std::vector<char32_t>& code_points, int source) {
    std::vector<char32_t> out;
    for (char32_t c : code_points)
        if (source_of(faces, c) == source) out.push_back(c);
    return out;
}

// Builds the four fonts into an atlas that no context draws from.
bool build(ImFontAtlas& atlas, FontBuilder& builder) {
    FontFaces& faces = *builder.faces;
    atlas.Clear();
    // The glyph ranges the atlas's inputs point at, until it is built.
    std::vector<std::vector<ImWchar>> ranges;
    ranges.reserve(font_role_count * (2 + faces.fallbacks.size()));
    if (faces.emoji) faces.emoji->clear();

    bool ok = !faces.text_face.empty() && faces.emoji;
    for (int role = 0; role < font_role_count; ++role) {
        const float pixels = role_points[role] * builder.zoom;
        std::vector<char32_t> wanted;
        for (char32_t c : builder.symbols)
            if (role == static_cast<int>(FontRole::Body) || source_of(faces, c) != from_emoji) wanted.push_back(c);
        wanted.insert(wanted.end(), builder.added[role].begin(), builder.added[role].end());
        std::sort(wanted.begin(), wanted.end());
        wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
        find_sources(faces, wanted);

        ImFont* added = nullptr;
        if (!faces.text_face.empty()) {
            ImFontConfig text;
            text.OversampleH = 1;
            text.OversampleV = 1;
            added = atlas.AddFontFromFileTTF(faces.text_face.c_str(), pixels, &text,
                                             ranges_of(faces, ranges, wanted, from_text, start_text_ranges));
        }
        if (!added) {
            ok = false;
            ImFontConfig fallback;
            fallback.SizePixels = pixels;
            added = atlas.AddFontDefault(&fallback);
        }
        for (std::size_t f = 0; f < faces.fallbacks.size(); ++f) {
            const ImWchar* from_face = ranges_of(faces, ranges, wanted, static_cast<int>(f));
            if (!from_face) continue;
            ImFontConfig more;
            more.OversampleH = 1;
            more.OversampleV = 1;
            more.MergeMode = true;
            more.DstFont = added;
            more.FontNo = faces.fallbacks[f].index;
            // Letters as large as the text face's, on the same baseline.
            const float scale = line_per_em(faces.fallbacks[f].face) / line_per_em(faces.text);
            atlas.AddFontFromFileTTF(faces.fallbacks[f].file.c_str(), pixels * scale, &more, from_face);
        }
        if (faces.emoji) faces.emoji->add_to(atlas, added, pixels, of_source(faces, wanted, from_emoji));
    }
    if (!atlas.Build()) return false;
    if (faces.emoji) {
        faces.emoji->paint(atlas);
        faces.emoji->clear();  // its fonts belong to this atlas only
    }
    // Marks that only join or vary their neighbours take no room.
    for (int role = 0; role < font_role_count; ++role) {
        ImFont* f = atlas.Fonts[role];
        bool marks = false;
        for (char32_t c : builder.added[role])
            if (source_of(faces, c) == from_nothing_drawn && !f->FindGlyphNoFallback(static_cast<ImWchar>(c))) {
                f->AddGlyph(nullptr, static_cast<ImWchar>(c), 0, 0, 0, 0, 0, 0, 0, 0, 0);
                marks = true;
            }
        if (marks) f->BuildLookupTable();
    }
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    // Only the colour texture is drawn from; the faces' data (a copy of the
    // file per font) is not needed once the glyphs are made.
    if (atlas.TexPixelsAlpha8) {
        IM_FREE(atlas.TexPixelsAlpha8);
        atlas.TexPixelsAlpha8 = nullptr;
    }
    atlas.ClearInputData();
    return ok;
}

// On the builder thread: the requested code points some face has join their
// fonts, and the atlas is built anew with them; nothing is built when none
// joined.
void run_build(FontBuild& job) {
    FontBuilder& builder = *job.builder;
    std::vector<char32_t> asked;
    asked.reserve(job.wanted.size());
    for (const auto& [index, c] : job.wanted) asked.push_back(c);
    find_sources(*builder.faces, asked);
    bool grew = false;
    for (const auto& [index, c] : job.wanted) {
        if (index < 0 || index >= font_role_count || source_of(*builder.faces, c) == from_no_face) continue;
        std::vector<char32_t>& added = builder.added[index];
        const auto at = std::lower_bound(added.begin(), added.end(), c);
        if (at != added.end() && *at == c) continue;
        added.insert(at, c);
        grew = true;
    }
    if (!grew || !build(job.next->atlas, builder)) job.next.reset();
}

std::unique_ptr<FontBuilder> new_builder() {
    auto builder = std::make_unique<FontBuilder>();
    builder->faces = open_font_faces();
    builder->symbols = code_points(interface_symbols);
    std::sort(builder->symbols.begin(), builder->symbols.end());
    return builder;
}

// The atlas becomes the live one: the set's contexts draw with it from their
// next frame on, and the old one is freed, nothing reaching it any more.
void publish(FontSet& fonts, std::unique_ptr<TaggedAtlas> next) {
    next->tag = AtlasTag{&fonts.requests, ++fonts.generation};
    next->atlas.UserData = &next->tag;
    for (ImGuiContext* context : fonts.contexts) point_context_at(*context, next->atlas);
    fonts.live = std::move(next);
}

// Takes a finished build back: its faces and glyphs, and its atlas when it
// built one. True when it published an atlas.
bool take_in(FontSet& fonts) {
    std::unique_ptr<FontBuild> job = std::move(fonts.pending);
    job->thread.join();
    fonts.builder = std::move(job->builder);
    if (!job->next) return false;
    publish(fonts, std::move(job->next));
    return true;
}

void start_build(FontSet& fonts) {
    const ImFontAtlas& live = fonts.live->atlas;
    auto job = std::make_unique<FontBuild>();
    job->builder = std::move(fonts.builder);
    job->wanted.swap(fonts.requests.missing);
    job->next = std::make_unique<TaggedAtlas>();
    ImFontAtlas& atlas = job->next->atlas;
    atlas.Flags = live.Flags;
    atlas.TexDesiredWidth = live.TexDesiredWidth;
    atlas.TexGlyphPadding = live.TexGlyphPadding;
    atlas.FontBuilderIO = live.FontBuilderIO;
    atlas.FontBuilderFlags = live.FontBuilderFlags;
    job->thread = std::thread([build = job.get(), notify = fonts.on_built] {
        try {
            run_build(*build);
        } catch (const std::exception&) {
            build->next.reset();  // out of memory: the atlas stays as it was
        }
        build->ready.store(true, std::memory_order_release);
        if (notify) notify();
    });
    fonts.pending = std::move(job);
}

}  // namespace

float font_role_points(FontRole role) { return role_points[static_cast<std::size_t>(role)]; }

ImFontAtlas* live_atlas(const FontSet& fonts) { return fonts.live ? &fonts.live->atlas : nullptr; }

void attach_context(FontSet& fonts, ImGuiContext& context) {
    if (fonts.live) point_context_at(context, fonts.live->atlas);
    fonts.contexts.push_back(&context);
}

void detach_context(FontSet& fonts, ImGuiContext& context) { std::erase(fonts.contexts, &context); }

bool build_font_atlas(ImFontAtlas& atlas, float zoom) {
    std::unique_ptr<FontBuilder> builder = new_builder();
    builder->zoom = zoom;
    return build(atlas, *builder);
}

bool build_font_atlas(FontSet& fonts, float zoom) {
    if (fonts.pending) {
        // Its glyphs are kept; the atlas is built anew below anyway.
        fonts.pending->thread.join();
        fonts.builder = std::move(fonts.pending->builder);
        fonts.pending.reset();
    }
    if (!fonts.builder) fonts.builder = new_builder();
    fonts.builder->zoom = zoom;
    auto next = std::make_unique<TaggedAtlas>();
    const bool ok = build(next->atlas, *fonts.builder);
    // An atlas the toolkit could not build is drawn with only when there is no other.
    if (next->atlas.IsBuilt() || !fonts.live) publish(fonts, std::move(next));
    return ok;
}

bool grow_font_atlas(FontSet& fonts) {
    bool published = false;
    if (fonts.pending && fonts.pending->ready.load(std::memory_order_acquire)) published = take_in(fonts);
    if (!fonts.pending && fonts.builder && fonts.live && !fonts.requests.missing.empty()) start_build(fonts);
    return published;
}

bool wait_for_font_atlas(FontSet& fonts) {
    bool published = false;
    for (;;) {
        if (fonts.pending) published = take_in(fonts) || published;
        if (!fonts.builder || !fonts.live || fonts.requests.missing.empty()) return published;
        start_build(fonts);
    }
}

void drop_uploaded_pixels(ImFontAtlas& atlas) { atlas.ClearTexData(); }

ImFont* font(FontRole role) {
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    const int index = static_cast<int>(role);
    if (index < atlas->Fonts.Size) return atlas->Fonts[index];
    return ImGui::GetFont();
}

}  // namespace tessarel
