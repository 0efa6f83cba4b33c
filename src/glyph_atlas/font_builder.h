#pragma once

#include "glyph_atlas/font_faces.h"
#include "glyph_atlas/fonts.h"

#include <array>
#include <memory>
#include <vector>

namespace tessarel {

// What a build works from: the faces and the glyphs added so far. Belongs to
// the interface thread between builds and to the builder thread during one.
struct FontBuilder {
    float zoom = 1.0f;
    std::unique_ptr<FontFaces> faces;
    std::vector<char32_t> symbols;  // the interface's symbols, decoded and sorted
    // Per font role: code points added beyond the start set, sorted.
    std::array<std::vector<char32_t>, font_role_count> added;
};

}  // namespace tessarel
