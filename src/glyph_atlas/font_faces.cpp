/*
 * Opens the text face, the emoji face and, on demand, fallback faces, and records for each code
 * point which of them draws it. open_font_faces locates the two named families through fontconfig
 * and opens them with FreeType. find_sources then sorts out the code points not met before: it
 * checks the text face, joining marks, the emoji face and the fallbacks taken in so far, and hands
 * the rest, sorted and without repeats, to a single fontconfig sort in search_fallbacks. Every
 * answer lands in FontFaces::sources, so source_of answers a repeat question from the map.
 */
#include "glyph_atlas/font_faces.h"

#include <algorithm>
#include <optional>

namespace tessarel {

namespace {

std::string as_string(const FcChar8* s) { return reinterpret_cast<const char*>(s); }

// Glyph index 0 is FreeType's missing glyph, so a nonzero index means the face's character map
// really has the code point; a null face has nothing.
bool has_glyph(FT_Face face, char32_t c) { return face && FT_Get_Char_Index(face, c) != 0; }

FT_Face open_face(FT_Library library, const std::string& file, int index) {
    FT_Face face = nullptr;
    // With no library, or when the file cannot be opened at that index, the result is null, and
    // callers pass over the face.
    if (!library || FT_New_Face(library, file.c_str(), index, &face) != 0) return nullptr;
    return face;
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
        // Only the first family name of the match is compared, and exactly, so any substitute
        // fontconfig picks counts as not found.
        if (FcPatternGetString(match, FC_FAMILY, 0, &found_family) == FcResultMatch &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && as_string(found_family) == family) {
            path = as_string(file);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

// One sort of the installed faces for all the code points (a sort costs about
// as much for thousands as for one): each goes to the best sans-serif match
// that has it, among the scalable, uncoloured faces not yet in use. Those no
// face has are remembered as such.
void search_fallbacks(FontFaces& faces, std::vector<char32_t> wanted) {
    // Each code point is first marked as having no face, so one that no candidate covers keeps
    // that mark and is never searched for again.
    for (char32_t c : wanted) faces.sources[c] = from_no_face;
    if (!faces.config || wanted.empty()) return;
    ++faces.searches;
    FcCharSet* remaining = FcCharSetCreate();
    for (char32_t c : wanted) FcCharSetAddChar(remaining, c);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddCharSet(pattern, FC_CHARSET, remaining);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcConfigSubstitute(faces.config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Untrimmed, the sort returns every installed font, ordered by how well it matches sans-serif
    // and the wanted character set.
    FcFontSet* sorted = FcFontSort(faces.config, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    // The loop ends early once every wanted code point has found a face.
    for (int i = 0; sorted && i < sorted->nfont && !wanted.empty(); ++i) {
        FcPattern* candidate = sorted->fonts[i];
        FcCharSet* chars = nullptr;
        FcChar8* file = nullptr;
        FcBool scalable = FcTrue;
        FcBool colour = FcFalse;
        int index = 0;
        // A candidate sharing nothing with the code points still unplaced is skipped before any
        // file is opened.
        if (FcPatternGetCharSet(candidate, FC_CHARSET, 0, &chars) != FcResultMatch ||
            FcCharSetIntersectCount(remaining, chars) == 0)
            continue;
        if (FcPatternGetString(candidate, FC_FILE, 0, &file) != FcResultMatch) continue;
        FcPatternGetBool(candidate, FC_SCALABLE, 0, &scalable);
        FcPatternGetBool(candidate, FC_COLOR, 0, &colour);
        FcPatternGetInteger(candidate, FC_INDEX, 0, &index);
        const std::string path = as_string(file);
        // The text and emoji faces were already checked by find_sources, and colour or unscalable
        // faces are passed over.
        if (!scalable || colour || path == faces.text_face || path == faces.emoji_face) continue;
        const bool in_use =
            std::any_of(faces.fallbacks.begin(), faces.fallbacks.end(),
                        [&](const FontFaces::Fallback& f) { return f.file == path && f.index == index; });
        if (in_use) continue;  // already asked, without these code points
        FT_Face face = open_face(faces.library, path, index);
        if (!face) continue;
        // This is the index the face will get if it is kept, since the push comes only after the
        // loop below.
        const int source = static_cast<int>(faces.fallbacks.size());
        std::vector<char32_t> left;
        for (char32_t c : wanted) {
            if (FcCharSetHasChar(chars, c) && has_glyph(face, c)) {
                faces.sources[c] = source;
                FcCharSetDelChar(remaining, c);
            } else {
                left.push_back(c);
            }
        }
        // The face is kept only when it took at least one code point. Example: with wanted {A, B,
        // C} and a candidate covering only B, left is {A, C}, 2 < 3, so the face becomes fallback
        // n and B's source is n; otherwise it is closed.
        if (left.size() < wanted.size())
            faces.fallbacks.push_back(FontFaces::Fallback{path, index, face});
        else
            FT_Done_Face(face);
        wanted.swap(left);
    }
    if (sorted) FcFontSetDestroy(sorted);
    FcCharSetDestroy(remaining);
}

}  // namespace

// Faces are closed before the FreeType library they were opened from.
FontFaces::~FontFaces() {
    for (Fallback& f : fallbacks) FT_Done_Face(f.face);
    if (text) FT_Done_Face(text);
    if (library) FT_Done_FreeType(library);
    if (config) FcConfigDestroy(config);
}

std::unique_ptr<FontFaces> open_font_faces() {
    auto faces = std::make_unique<FontFaces>();
    faces->config = FcInitLoadConfigAndFonts();
    // A failed init leaves the library null, which open_face then answers with a null face.
    if (FT_Init_FreeType(&faces->library) != 0) faces->library = nullptr;
    if (faces->config) {
        if (auto found = find_face(faces->config, "DejaVu Sans")) faces->text_face = *found;
        if (auto found = find_face(faces->config, "Noto Color Emoji")) faces->emoji_face = *found;
    }
    if (!faces->text_face.empty()) faces->text = open_face(faces->library, faces->text_face, 0);
    if (!faces->emoji_face.empty()) {
        faces->emoji = std::make_unique<EmojiGlyphs>(faces->emoji_face);
        // An unusable emoji face is dropped, so every later check of faces.emoji treats it as
        // absent.
        if (!faces->emoji->usable()) faces->emoji.reset();
    }
    return faces;
}

void find_sources(FontFaces& faces, std::span<const char32_t> code_points) {
    std::vector<char32_t> unknown;
    for (char32_t c : code_points) {
        // Code points met before are skipped, the ones known to have no face included.
        if (faces.sources.contains(c)) continue;
        int source = from_no_face;
        // The order sets priority: the text face wins wherever it has a glyph, and a joining mark
        // it lacks is drawn as nothing instead of being searched for.
        if (has_glyph(faces.text, c))
            source = from_text;
        else if (is_joining_mark(c))
            source = from_nothing_drawn;
        else if (faces.emoji && faces.emoji->has(c))
            source = from_emoji;
        else
            for (std::size_t i = 0; i < faces.fallbacks.size() && source == from_no_face; ++i)
                if (has_glyph(faces.fallbacks[i].face, c)) source = static_cast<int>(i);
        // Unknown code points are not stored here; search_fallbacks stores every one of them.
        if (source == from_no_face)
            unknown.push_back(c);
        else
            faces.sources.emplace(c, source);
    }
    // Sorted and without repeats, so the search sees each code point once.
    std::sort(unknown.begin(), unknown.end());
    unknown.erase(std::unique(unknown.begin(), unknown.end()), unknown.end());
    search_fallbacks(faces, std::move(unknown));
}

int source_of(FontFaces& faces, char32_t c) {
    if (auto known = faces.sources.find(c); known != faces.sources.end()) return known->second;
    // After find_sources the code point always has an entry, found or marked as having no face, so
    // at() finds it.
    find_sources(faces, std::span<const char32_t>(&c, 1));
    return faces.sources.at(c);
}

float line_per_em(FT_Face face) {
    // A missing face or degenerate metrics give 1, which leaves the scale ratio unchanged.
    // Example: ascender 1900, descender -500 and 2048 units per em give 2400 / 2048 ≈ 1.17.
    if (!face || face->units_per_EM == 0 || face->ascender - face->descender <= 0) return 1.0f;
    return static_cast<float>(face->ascender - face->descender) / static_cast<float>(face->units_per_EM);
}

}  // namespace tessarel
