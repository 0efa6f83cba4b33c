#pragma once

#include <span>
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
    explicit EmojiGlyphs(const std::string& emoji_face);
    ~EmojiGlyphs();
    EmojiGlyphs(const EmojiGlyphs&) = delete;
    EmojiGlyphs& operator=(const EmojiGlyphs&) = delete;

    bool usable() const;

    // Whether the face has a picture for the code point (joining marks and
    // variation selectors, which only shape a sequence, do not count).
    bool has(char32_t c) const;

    // Forgets the rectangles of the previous build.
    void clear();

    // Before the atlas is built: glyph rectangles for these code points in
    // the font.
    void add_to(ImFontAtlas& atlas, ImFont* font, float pixels, std::span<const char32_t> code_points);

    // After the atlas is built: paints the pictures into the atlas's colour
    // texture and marks the glyphs as coloured.
    void paint(ImFontAtlas& atlas);

private:
    struct Face;
    struct Slot {
        char32_t code_point;
        ImFont* font;
        int rect;
    };
    Face* face_ = nullptr;
    std::vector<Slot> slots_;
};

// Characters that only join or vary the characters around them, drawn as
// nothing when no face has them: what Unicode calls default ignorable (the
// zero-width joiner, variation selectors, tags), and the keycap mark, which
// the atlas cannot combine with its digit.
bool is_joining_mark(char32_t c);

}  // namespace tessarel
