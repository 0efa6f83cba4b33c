#pragma once

#include "guide/text_format.h"

namespace tessarel {

inline constexpr const char* guide_bullet = "\u2022";

// A bullet and a short item kept on one line, however narrow the column.
void guide_bullet_row(const GuideText& bullet, GuideText item);

// A bullet and an item wrapped and justified in the rest of the row, its later lines starting
// under its first.
void guide_bullet_row_wrapped(const GuideText& bullet, GuideText item);

}  // namespace tessarel
