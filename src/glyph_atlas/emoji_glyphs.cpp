/*
 * Adds colour emoji to ImGui font atlases from a FreeType face. The constructor opens the face at
 * one picture size. add_to reserves a custom glyph rectangle per code point and font and records
 * it as a slot. paint runs after the atlas is packed: it decodes each picture once, scales it by
 * area averaging into every slot's rectangle in the RGBA32 texture, and marks those glyphs as
 * coloured. clear drops the recorded slots.
 */
#include "glyph_atlas/emoji_glyphs.h"

#include <imgui.h>

#include <unicode/uchar.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace tessarel {

// The FreeType handles stay in the source file, out of the header.
struct EmojiGlyphs::Face {
    FT_Library library = nullptr;
    FT_Face emoji = nullptr;
    float strike_width = 0.0f;   // width of a picture at the face's size
    float strike_height = 0.0f;  // its height
};

// The keycap mark and default-ignorable characters, such as the zero width joiner and variation
// selectors, join or modify a neighbour. They are never given a picture of their own.
bool is_joining_mark(char32_t c) {
    constexpr char32_t keycap_mark = 0x20E3;
    return c == keycap_mark ||
           (c <= 0x10FFFF && u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT));
}

// A failure at either step leaves emoji null, so usable() is false and every other method does
// nothing.
EmojiGlyphs::EmojiGlyphs(const std::string& emoji_face) : face_(new Face) {
    if (FT_Init_FreeType(&face_->library) != 0) {
        face_->library = nullptr;
        return;
    }
    if (FT_New_Face(face_->library, emoji_face.c_str(), 0, &face_->emoji) != 0) {
        face_->emoji = nullptr;
        return;
    }
    FT_Face emoji = face_->emoji;
    // Bitmap-strike faces use their first fixed size. Scalable faces are rendered at 64 pixels,
    // square.
    if (emoji->num_fixed_sizes > 0) {
        FT_Select_Size(emoji, 0);
        face_->strike_width = static_cast<float>(emoji->available_sizes[0].width);
        face_->strike_height = static_cast<float>(emoji->available_sizes[0].height);
    } else {
        FT_Set_Pixel_Sizes(emoji, 0, 64);
        face_->strike_width = face_->strike_height = 64.0f;
    }
}

EmojiGlyphs::~EmojiGlyphs() {
    if (face_->emoji) FT_Done_Face(face_->emoji);
    if (face_->library) FT_Done_FreeType(face_->library);
    delete face_;
}

bool EmojiGlyphs::usable() const { return face_->emoji != nullptr; }

bool EmojiGlyphs::has(char32_t c) const {
    // ASCII and code points above 0x1FFFF are refused before the face is asked.
    if (!usable() || c < 0x80 || c > 0x1FFFF || is_joining_mark(c)) return false;
    return FT_Get_Char_Index(face_->emoji, c) != 0;
}

void EmojiGlyphs::clear() { slots_.clear(); }

void EmojiGlyphs::add_to(ImFontAtlas& atlas, ImFont* font, float pixels, std::span<const char32_t> code_points) {
    if (!usable() || !font) return;
    // A little under the line's height, as wide as the picture's proportion
    // asks, centred on the line.
    const int height = std::max(1, static_cast<int>(std::lround(pixels * 0.92f)));
    const int width = std::max(1, static_cast<int>(std::lround(pixels * face_->strike_width / face_->strike_height)));
    const float advance = static_cast<float>(width) + std::max(1.0f, std::round(pixels / 12.0f));
    for (char32_t c : code_points) {
        // Only reserves space. The pixels are filled in by paint once the atlas has placed the
        // rectangle.
        const int rect = atlas.AddCustomRectFontGlyph(font, static_cast<ImWchar>(c), width, height, advance,
                                                      ImVec2(0.0f, std::floor((pixels - height) * 0.5f)));
        // The slot keeps the rectangle's index so paint can find its place in the texture.
        slots_.push_back(Slot{c, font, rect});
    }
}

void EmojiGlyphs::paint(ImFontAtlas& atlas) {
    if (!usable()) return;
    unsigned char* pixels = nullptr;
    int atlas_width = 0;
    int atlas_height = 0;
    // Builds the atlas if needed and gives its texture as RGBA32. paint must come after add_to so
    // the rectangles are included.
    atlas.GetTexDataAsRGBA32(&pixels, &atlas_width, &atlas_height);
    if (!pixels) return;
    auto* texture = reinterpret_cast<std::uint32_t*>(pixels);
    FT_Face emoji = face_->emoji;

    // Each picture is decoded once for all the fonts that show it.
    std::sort(slots_.begin(), slots_.end(), [](const Slot& a, const Slot& b) { return a.code_point < b.code_point; });
    for (std::size_t first = 0; first < slots_.size();) {
        const char32_t code_point = slots_[first].code_point;
        std::size_t last = first;
        while (last < slots_.size() && slots_[last].code_point == code_point) ++last;
        const std::span<const Slot> same(slots_.data() + first, last - first);
        first = last;
        const FT_UInt index = FT_Get_Char_Index(emoji, code_point);
        // A code point the face cannot load leaves its rectangle as the atlas made it.
        if (index == 0 || FT_Load_Glyph(emoji, index, FT_LOAD_COLOR) != 0) continue;
        // Bitmap glyphs come as they are. Outline glyphs are rendered first.
        if (emoji->glyph->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(emoji->glyph, FT_RENDER_MODE_NORMAL) != 0)
            continue;
        const FT_Bitmap& bitmap = emoji->glyph->bitmap;
        // Only BGRA colour bitmaps are copied. Grey or empty results are skipped.
        if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0) continue;
        const int src_w = static_cast<int>(bitmap.width);
        const int src_h = static_cast<int>(bitmap.rows);

        for (const Slot& slot : same) {
            const ImFontAtlasCustomRect* rect = atlas.GetCustomRectByIndex(slot.rect);
            // A rectangle the packer could not place has no position to write to.
            if (!rect || !rect->IsPacked()) continue;
            const int dst_w = rect->Width;
            const int dst_h = rect->Height;
            // Area average of the picture's premultiplied pixels, written
            // with straight alpha as the toolkit's texture expects.
            for (int y = 0; y < dst_h; ++y) {
                // The source rows this target row covers, at least one. Scaling 128 rows to 18
                // gives rows 0 to 6 for y = 0.
                const int y0 = y * src_h / dst_h;
                const int y1 = std::max(y0 + 1, (y + 1) * src_h / dst_h);
                for (int x = 0; x < dst_w; ++x) {
                    const int x0 = x * src_w / dst_w;
                    const int x1 = std::max(x0 + 1, (x + 1) * src_w / dst_w);
                    std::uint32_t b = 0, g = 0, r = 0, a = 0, n = 0;
                    for (int sy = y0; sy < y1 && sy < src_h; ++sy) {
                        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(sy) * bitmap.pitch;
                        for (int sx = x0; sx < x1 && sx < src_w; ++sx) {
                            const unsigned char* p = row + sx * 4;
                            b += p[0];
                            g += p[1];
                            r += p[2];
                            a += p[3];
                            ++n;
                        }
                    }
                    std::uint32_t out = 0;
                    if (n > 0 && a > 0) {
                        // Dividing the colour sums by the alpha sum undoes the premultiplication.
                        // With four pixels of r = 100 and a = 200, the result is r = 400 × 255 /
                        // 800 = 127 and alpha = 800 / 4 = 200.
                        auto straight = [&](std::uint32_t c) { return std::min<std::uint32_t>(255, c * 255 / a); };
                        out = IM_COL32(straight(r), straight(g), straight(b), a / n);
                    }
                    // Fully transparent areas are written as 0, which clears the rectangle there
                    // as well.
                    texture[(rect->Y + y) * atlas_width + rect->X + x] = out;
                }
            }
        }
    }
    // Coloured glyphs are drawn as they are, not tinted by the text colour.
    for (const Slot& slot : slots_)
        if (const ImFontGlyph* glyph = slot.font->FindGlyphNoFallback(static_cast<ImWchar>(slot.code_point)))
            const_cast<ImFontGlyph*>(glyph)->Colored = 1;
    // Marks the texture as holding colour, not only alpha.
    atlas.TexPixelsUseColors = true;
}

}  // namespace tessarel
