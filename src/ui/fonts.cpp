/*
 * Finds faces through fontconfig, opens them with FreeType and builds the toolkit's atlas with one
 * font per role. Each code point is given a source once (the text face, the emoji face, a fallback
 * face, nothing drawn, or none), and that source is cached in FontFaces::sources. ranges_of turns
 * a role's wanted code points into glyph ranges per source, which are merged into that role's
 * font. build_font_atlas opens the faces on its first call and then builds. grow_font_atlas takes
 * the glyph requests gathered while drawing, keeps those some face covers and rebuilds with the
 * same font objects.
 */
#include "ui/fonts.h"

#include "ui/emoji_glyphs.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tessarel {

namespace {

// Indexed by FontRole, in logical points before zoom; Heading at zoom 1.5 becomes 27 pixels.
constexpr std::array<float, font_role_count> role_points{body_text_size, 14.0f, 16.0f, heading_text_size};

// What every frame may show from the start, taken from the text face: Latin
// and its common extensions, punctuation and currency signs, and the fallback
// glyph.
constexpr ImWchar start_text_ranges[] = {
    0x0020, 0x024F,  // Basic Latin, Latin-1, Latin Extended-A and -B
    0x1E00, 0x1EFF,  // Latin Extended Additional
    0x2000, 0x206F,  // General Punctuation
    0x20A0, 0x20CF,  // currency signs
    0xFFFD, 0xFFFD,
};

// The interface's own symbols, from whichever face has them.
constexpr std::string_view interface_symbols = "ℹ⬆↺↵→×−≤≥•…—–’☑☀🌙🗑👁📝";

}  // namespace

// Where a code point's glyph comes from.
enum : int { from_text = -1, from_emoji = -2, from_nothing_drawn = -3, from_no_face = -4 };

// The faces in use, opened once. Coverage is read from the faces themselves:
// fontconfig's character sets can claim code points a face's character map
// lacks.
struct FontFaces {
    FcConfig* config = nullptr;
    FT_Library library = nullptr;
    std::string text_face;
    FT_Face text = nullptr;
    std::string emoji_face;
    std::unique_ptr<EmojiGlyphs> emoji;
    struct Fallback {
        std::string file;
        int index = 0;
        FT_Face face = nullptr;
    };
    std::vector<Fallback> fallbacks;  // a source index (>= 0) points in here
    // The cached result of source_of for each code point asked about, from_no_face included, so a
    // miss is never searched for again.
    std::unordered_map<char32_t, int> sources;
    std::vector<char32_t> symbols;             // interface_symbols, decoded
    std::vector<std::vector<ImWchar>> ranges;  // live while the atlas is built from them

    // Faces are released before the FreeType library that created them, and fontconfig last.
    ~FontFaces() {
        for (Fallback& f : fallbacks) FT_Done_Face(f.face);
        if (text) FT_Done_Face(text);
        if (library) FT_Done_FreeType(library);
        if (config) FcConfigDestroy(config);
    }

    // Null when FreeType did not start or the file or face index cannot be opened; otherwise the
    // caller owns the face.
    FT_Face open(const std::string& file, int index) const {
        FT_Face face = nullptr;
        if (!library || FT_New_Face(library, file.c_str(), index, &face) != 0) return nullptr;
        return face;
    }
};

FontSet::FontSet() = default;
FontSet::~FontSet() = default;

namespace {

std::string as_string(const FcChar8* s) { return reinterpret_cast<const char*>(s); }

// Glyph index 0 means the face lacks the code point, and a null face lacks every code point.
bool has_glyph(FT_Face face, char32_t c) { return face && FT_Get_Char_Index(face, c) != 0; }

// The toolkit sizes a face by its ascender plus descender; faces differ in
// how that compares with their letters' size (the em).
float line_per_em(FT_Face face) {
    // A face with no em size or a non-positive line height counts as 1, so a scale never divides
    // by zero. Ascender 1900, descender -500 and 2048 units per em give 2400/2048, about 1.17.
    if (!face || face->units_per_EM == 0 || face->ascender - face->descender <= 0) return 1.0f;
    return static_cast<float>(face->ascender - face->descender) / static_cast<float>(face->units_per_EM);
}

// Path of the face fontconfig picks for a family, only when it really is that
// family (fontconfig otherwise substitutes anything).
std::optional<std::string> find_face(FcConfig* config, const char* family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::optional<std::string> path;
    if (match) {
        FcChar8* found_family = nullptr;
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &found_family) == FcResultMatch &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && as_string(found_family) == family) {
            path = as_string(file);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

// A scalable, uncoloured face other than those already in use that has the
// code point, best sans-serif match first; its index in fallbacks, or
// from_no_face.
int find_fallback(FontFaces& faces, char32_t c) {
    if (!faces.config) return from_no_face;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, c);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcCharSetDestroy(wanted);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcConfigSubstitute(faces.config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // With trimming off, the sorted set holds every candidate face, ordered by how well it matches
    // sans-serif with the wanted character.
    FcFontSet* sorted = FcFontSort(faces.config, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    int found = from_no_face;
    // The loop stops at the first face that qualifies, since found changes only when a face is
    // added.
    for (int i = 0; sorted && i < sorted->nfont && found == from_no_face; ++i) {
        FcPattern* candidate = sorted->fonts[i];
        FcCharSet* chars = nullptr;
        FcChar8* file = nullptr;
        FcBool scalable = FcTrue;
        FcBool colour = FcFalse;
        int index = 0;
        // The character set serves as a cheap first filter; the face's own character map is
        // checked after opening.
        if (FcPatternGetCharSet(candidate, FC_CHARSET, 0, &chars) != FcResultMatch || !FcCharSetHasChar(chars, c))
            continue;
        if (FcPatternGetString(candidate, FC_FILE, 0, &file) != FcResultMatch) continue;
        FcPatternGetBool(candidate, FC_SCALABLE, 0, &scalable);
        FcPatternGetBool(candidate, FC_COLOR, 0, &colour);
        FcPatternGetInteger(candidate, FC_INDEX, 0, &index);
        const std::string path = as_string(file);
        // Colour and non-scalable faces are left out, and so are the text and emoji faces, which
        // source_of has already tried.
        if (!scalable || colour || path == faces.text_face || path == faces.emoji_face) continue;
        const bool in_use =
            std::any_of(faces.fallbacks.begin(), faces.fallbacks.end(),
                        [&](const FontFaces::Fallback& f) { return f.file == path && f.index == index; });
        if (in_use) continue;  // already asked, without the code point
        // An opened face without the glyph is closed again; a face with it is kept for the life of
        // the FontFaces and is later tried for other code points.
        FT_Face face = faces.open(path, index);
        if (!has_glyph(face, c)) {
            if (face) FT_Done_Face(face);
            continue;
        }
        faces.fallbacks.push_back(FontFaces::Fallback{path, index, face});
        // The new face's position in fallbacks becomes the source of this code point and of later
        // ones it covers.
        found = static_cast<int>(faces.fallbacks.size()) - 1;
    }
    if (sorted) FcFontSetDestroy(sorted);
    return found;
}

// DejaVu Sans first, Noto Color Emoji for emoji, then the faces already
// taken in, then any other installed face.
int source_of(FontFaces& faces, char32_t c) {
    // A cached answer returns without touching any face; emplace never overwrites, so a code
    // point's source stays fixed once asked.
    if (auto known = faces.sources.find(c); known != faces.sources.end()) return known->second;
    int source = from_no_face;
    // Joining marks are checked before the emoji face, so a mark the text face lacks is drawn as
    // nothing and is not searched for in other faces.
    if (has_glyph(faces.text, c))
        source = from_text;
    else if (is_joining_mark(c))
        source = from_nothing_drawn;
    else if (faces.emoji && faces.emoji->has(c))
        source = from_emoji;
    else {
        // Faces already taken in are tried in the order they were added before fontconfig is
        // searched for a new one.
        for (std::size_t i = 0; i < faces.fallbacks.size() && source == from_no_face; ++i)
            if (has_glyph(faces.fallbacks[i].face, c)) source = static_cast<int>(i);
        if (source == from_no_face) source = find_fallback(faces, c);
    }
    faces.sources.emplace(c, source);
    return source;
}

std::vector<char32_t> decode(std::string_view utf8) {
    std::vector<char32_t> out;
    const char* p = utf8.data();
    const char* end = p + utf8.size();
    while (p < end) {
        unsigned int c = 0;
        p += ImTextCharFromUtf8(&c, p, end);
        out.push_back(c);
    }
    return out;
}

// Opens everything once per FontSet: fontconfig, FreeType, the two named faces and the emoji
// pictures. Any step may fail, leaving its member empty or null for build and source_of to notice.
void open_faces(FontSet& fonts) {
    fonts.faces = std::make_unique<FontFaces>();
    FontFaces& faces = *fonts.faces;
    faces.config = FcInitLoadConfigAndFonts();
    if (FT_Init_FreeType(&faces.library) != 0) faces.library = nullptr;
    if (faces.config) {
        if (auto found = find_face(faces.config, "DejaVu Sans")) faces.text_face = *found;
        if (auto found = find_face(faces.config, "Noto Color Emoji")) faces.emoji_face = *found;
    }
    if (!faces.text_face.empty()) faces.text = faces.open(faces.text_face, 0);
    if (!faces.emoji_face.empty()) {
        faces.emoji = std::make_unique<EmojiGlyphs>(faces.emoji_face);
        // An emoji face that cannot be used is dropped, so source_of never sends code points to
        // it.
        if (!faces.emoji->usable()) faces.emoji.reset();
    }
    faces.symbols = decode(interface_symbols);
    std::sort(faces.symbols.begin(), faces.symbols.end());
}

// Glyph ranges (pairs, zero-ended) of the code points from one source.
const ImWchar* ranges_of(FontFaces& faces, const std::vector<char32_t>& code_points, int source,
                         std::span<const ImWchar> leading = {}) {
    // The list is appended to faces.ranges, so the array outlives this call until the next build
    // clears the list.
    std::vector<ImWchar>& ranges = faces.ranges.emplace_back(leading.begin(), leading.end());
    for (char32_t c : code_points) {
        if (source_of(faces, c) != source) continue;
        // Code points must come in ascending order. A code point right after the last pair's end
        // extends that pair, so 0x41, 0x42 and 0x43 become the single pair 0x41, 0x43. The size
        // check keeps the leading ranges from ever being extended.
        if (ranges.size() > leading.size() && ranges.back() + 1 == c)
            ranges.back() = static_cast<ImWchar>(c);
        else {
            ranges.push_back(static_cast<ImWchar>(c));
            ranges.push_back(static_cast<ImWchar>(c));
        }
    }
    // The list is empty only when there are no leading ranges and no code point matched; callers
    // then skip that face.
    if (ranges.empty()) return nullptr;
    // The atlas reads ranges as pairs ending with a zero.
    ranges.push_back(0);
    return ranges.data();
}

std::vector<char32_t> of_source(FontFaces& faces, const std::vector<char32_t>& code_points, int source) {
    std::vector<char32_t> out;
    for (char32_t c : code_points)
        if (source_of(faces, c) == source) out.push_back(c);
    return out;
}

// Adds each role's font in order. The text face comes first, or the toolkit's built-in font when
// it is missing; then each fallback face and the emoji rectangles are merged into it. After that
// it builds the atlas, paints the emoji and adds empty glyphs for joining marks. Returns false
// when a face is missing or the build fails.
bool build(ImFontAtlas& atlas, FontSet& fonts) {
    FontFaces& faces = *fonts.faces;
    // Fonts stay the same objects across rebuilds, so that nothing holding
    // one (a style, a text format) is left pointing at freed memory.
    const bool rebuild = atlas.Fonts.Size == font_role_count;
    // A rebuild clears only the input data and keeps the four fonts. A first build clears
    // everything, so the roles are added fresh at indices 0 to 3.
    if (rebuild)
        atlas.ClearInputData();
    else
        atlas.Clear();
    faces.ranges.clear();
    faces.ranges.reserve(font_role_count * (2 + faces.fallbacks.size()));
    if (faces.emoji) faces.emoji->clear();

    // Starts false when either named face is missing; the atlas is still built from whatever
    // exists.
    bool ok = !faces.text_face.empty() && faces.emoji;
    for (int role = 0; role < font_role_count; ++role) {
        const float pixels = role_points[role] * fonts.zoom;
        // Each role wants the interface symbols plus the code points requested for it, sorted and
        // unique, as ranges_of needs in order to join neighbours.
        std::vector<char32_t> wanted = faces.symbols;
        wanted.insert(wanted.end(), fonts.added[role].begin(), fonts.added[role].end());
        std::sort(wanted.begin(), wanted.end());
        wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());

        ImFont* dst = rebuild ? atlas.Fonts[role] : nullptr;
        // This index points at the role's first config, the one added next, so it can be adjusted
        // after adding.
        const int first_config = atlas.ConfigData.Size;
        ImFont* added = nullptr;
        if (!faces.text_face.empty()) {
            ImFontConfig text;
            text.OversampleH = 1;
            text.OversampleV = 1;
            // On a rebuild the text face is added in merge mode into the kept font, so the toolkit
            // fills that ImFont and does not create a new one.
            text.MergeMode = rebuild;
            text.DstFont = dst;
            added = atlas.AddFontFromFileTTF(faces.text_face.c_str(), pixels, &text,
                                             ranges_of(faces, wanted, from_text, start_text_ranges));
        }
        // With no text face, or when it fails to load, the toolkit's built-in font stands in at
        // the same pixel size, so the role still exists at its index.
        if (!added) {
            ok = false;
            ImFontConfig fallback;
            fallback.SizePixels = pixels;
            fallback.MergeMode = rebuild;
            fallback.DstFont = dst;
            added = atlas.AddFontDefault(&fallback);
        }
        // The first config of a kept font is switched back out of merge mode, so at build time it
        // serves as the font's own main source, as in a first build.
        if (rebuild) atlas.ConfigData[first_config].MergeMode = false;
        // Each fallback face adds only the wanted code points assigned to it, and a face with none
        // for this role is skipped.
        for (std::size_t f = 0; f < faces.fallbacks.size(); ++f) {
            const ImWchar* ranges = ranges_of(faces, wanted, static_cast<int>(f));
            if (!ranges) continue;
            ImFontConfig more;
            more.OversampleH = 1;
            more.OversampleV = 1;
            more.MergeMode = true;
            more.DstFont = added;
            more.FontNo = faces.fallbacks[f].index;
            // Letters as large as the text face's, on the same baseline.
            const float scale = line_per_em(faces.fallbacks[f].face) / line_per_em(faces.text);
            // A fallback face at 1.25 line per em against a text face at 1.0 is added at 20 pixels
            // for a 16 pixel role.
            atlas.AddFontFromFileTTF(faces.fallbacks[f].file.c_str(), pixels * scale, &more, ranges);
        }
        // Only code points whose source is the emoji face get rectangles.
        if (faces.emoji) faces.emoji->add_to(atlas, added, pixels, of_source(faces, wanted, from_emoji));
    }
    // Re-links each font to its configs, which the clear and the merged re-adding above changed.
    if (rebuild) ImFontAtlasUpdateConfigDataPointers(&atlas);
    const bool built = atlas.Build();
    // Counted even when the build fails.
    ++fonts.builds;
    if (!built) return false;
    // Painting needs the built texture and its glyph rectangles, so it must follow Build.
    if (faces.emoji) faces.emoji->paint(atlas);
    // Marks that only join or vary their neighbours take no room.
    for (int role = 0; role < font_role_count; ++role) {
        ImFont* f = atlas.Fonts[role];
        bool marks = false;
        // Only code points requested for the role are checked. A mark the built font lacks gets a
        // zero-width empty glyph, so text does not show the fallback glyph in its place.
        for (char32_t c : fonts.added[role])
            if (source_of(faces, c) == from_nothing_drawn && !f->FindGlyphNoFallback(static_cast<ImWchar>(c))) {
                f->AddGlyph(nullptr, static_cast<ImWchar>(c), 0, 0, 0, 0, 0, 0, 0, 0, 0);
                marks = true;
            }
        // The lookup table must be rebuilt for the added glyphs to be found.
        if (marks) f->BuildLookupTable();
    }
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Prepares the RGBA texture data that the renderer uploads.
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    // May be false while the atlas is still built and usable.
    return ok;
}

}  // namespace

float font_role_points(FontRole role) { return role_points[static_cast<std::size_t>(role)]; }

// The faces are opened on the first call only; later calls rebuild at the new zoom and keep the
// faces, the added glyphs and the cached sources. The atlas's user data points at the requests, so
// they can be reached through the atlas.
bool build_font_atlas(ImFontAtlas& atlas, FontSet& fonts, float zoom) {
    fonts.zoom = zoom;
    if (!fonts.faces) open_faces(fonts);
    atlas.UserData = &fonts.requests;
    return build(atlas, fonts);
}

// The FontSet here is temporary and its requests die on return, so the user data pointer is
// cleared and this atlas cannot grow.
bool build_font_atlas(ImFontAtlas& atlas, float zoom) {
    FontSet fonts;
    const bool ok = build_font_atlas(atlas, fonts, zoom);
    atlas.UserData = nullptr;
    return ok;
}

// Each request pairs a role index with a code point. Requests with roles out of range or code
// points no face covers are dropped. All requests are cleared whether or not any were kept.
bool grow_font_atlas(ImFontAtlas& atlas, FontSet& fonts) {
    if (fonts.requests.missing.empty() || !fonts.faces) return false;
    bool grew = false;
    for (const auto& [index, c] : fonts.requests.missing) {
        if (index < 0 || index >= font_role_count || source_of(*fonts.faces, c) == from_no_face) continue;
        fonts.added[index].push_back(c);
        grew = true;
    }
    fonts.requests.missing.clear();
    if (!grew) return false;
    // Keeps each role's list sorted and unique, so a code point requested over several frames is
    // added only once.
    for (std::vector<char32_t>& added : fonts.added) {
        std::sort(added.begin(), added.end());
        added.erase(std::unique(added.begin(), added.end()), added.end());
    }
    // True once a rebuild has run, whatever build returned.
    build(atlas, fonts);
    return true;
}

// Before the atlas holds a role's index, the current font stands in.
ImFont* font(FontRole role) {
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    const int index = static_cast<int>(role);
    if (index < atlas->Fonts.Size) return atlas->Fonts[index];
    return ImGui::GetFont();
}

}  // namespace tessarel
