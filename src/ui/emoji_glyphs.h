#pragma once

#include <string>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace tessarel {

// Colour emoji for the atlas. The emoji face carries its pictures as bitmaps
// of one fixed size, which the toolkit's rasteriser cannot scale, so each
// emoji gets a glyph rectangle of the font's size and is painted into it,
// scaled down, once the atlas is built.
class EmojiGlyphs {
public:
    // Opens the emoji face; the text face decides which code points it
    // already draws itself.
    EmojiGlyphs(const std::string& emoji_face, const std::string& text_face);
    ~EmojiGlyphs();
    EmojiGlyphs(const EmojiGlyphs&) = delete;
    EmojiGlyphs& operator=(const EmojiGlyphs&) = delete;

    bool usable() const;

    // Before the atlas is built: glyph rectangles for the font.
    void add_to(ImFontAtlas& atlas, ImFont* font, float pixels);

    // After the atlas is built: paints the pictures into the atlas's colour
    // texture and marks the glyphs as coloured.
    void paint(ImFontAtlas& atlas);

private:
    struct Face;
    struct Slot {
        ImFont* font;
        int rect;
    };
    Face* face_ = nullptr;
    std::vector<char32_t> code_points_;
    std::vector<std::vector<Slot>> slots_;  // per code point
};

}  // namespace tessarel
