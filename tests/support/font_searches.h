#pragma once

#include "glyph_atlas/fonts.h"

namespace tessarel::testing {

// How often fontconfig was asked for faces for the set so far; -1 while a
// build in flight has the faces.
int face_searches(const FontSet& fonts);

}  // namespace tessarel::testing
