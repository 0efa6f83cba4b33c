/*
 * Reports a font set's face-search count to tests, or -1 without a builder.
 */
#include "font_searches.h"

#include "glyph_atlas/font_builder.h"
#include "glyph_atlas/font_faces.h"

namespace tessarel::testing {

int face_searches(const FontSet& fonts) { return fonts.builder ? fonts.builder->faces->searches : -1; }

}  // namespace tessarel::testing
