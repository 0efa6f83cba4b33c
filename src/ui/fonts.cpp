#include "ui/fonts.h"

#include "ui/emoji_glyphs.h"

#include <fontconfig/fontconfig.h>
#include <imgui.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace tessarel {

namespace {

constexpr std::array<float, 4> role_points{body_text_size, 14.0f, 16.0f, heading_text_size};

// Everything the sans face holds of the Basic Multilingual Plane; the toolkit
// skips code points the face lacks.
constexpr ImWchar text_ranges[] = {0x0020, 0xFFFF, 0};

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
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            std::string(reinterpret_cast<const char*>(found_family)) == family)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

}  // namespace

float font_role_points(FontRole role) { return role_points[static_cast<std::size_t>(role)]; }

bool build_font_atlas(ImFontAtlas& atlas, float zoom) {
    atlas.Clear();
    std::optional<std::string> sans;
    std::optional<std::string> emoji_face;
    if (FcConfig* config = FcInitLoadConfigAndFonts()) {
        sans = find_face(config, "DejaVu Sans");
        emoji_face = find_face(config, "Noto Color Emoji");
        FcConfigDestroy(config);
    }
    std::unique_ptr<EmojiGlyphs> emoji;
    if (sans && emoji_face) emoji = std::make_unique<EmojiGlyphs>(*emoji_face, *sans);
    bool ok = emoji && emoji->usable();
    for (float points : role_points) {
        const float pixels = points * zoom;
        ImFont* added = nullptr;
        if (sans) {
            ImFontConfig text;
            text.OversampleH = 1;
            text.OversampleV = 1;
            added = atlas.AddFontFromFileTTF(sans->c_str(), pixels, &text, text_ranges);
        }
        if (!added) {
            ok = false;
            ImFontConfig fallback;
            fallback.SizePixels = pixels;
            added = atlas.AddFontDefault(&fallback);
        }
        if (emoji) emoji->add_to(atlas, added, pixels);
    }
    if (!atlas.Build()) return false;
    if (emoji) emoji->paint(atlas);
    return ok;
}

ImFont* font(FontRole role) {
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    const int index = static_cast<int>(role);
    if (index < atlas->Fonts.Size) return atlas->Fonts[index];
    return ImGui::GetFont();
}

}  // namespace tessarel
