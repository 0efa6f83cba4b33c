#pragma once

#include <cstdint>

namespace tessarel {

struct GlyphRequests;

// What an atlas of a font set points at (ImFontAtlas::UserData): the set's
// requests, and which of the set's atlases it is. A published atlas never
// changes, and each one gets a higher generation than the one before it.
struct AtlasTag {
    GlyphRequests* requests = nullptr;
    std::uint64_t generation = 0;
};

// The generation of the current context's atlas: 0 without a context or for
// an atlas of no font set. Whatever keeps an ImFont* or glyph measures
// between frames keeps the generation with it and compares it first: the
// fonts of an older generation may have been freed.
std::uint64_t atlas_generation();

}  // namespace tessarel
