#pragma once

namespace tessarel {

// The whole interface is drawn 1.2 times larger than its logical size.
inline constexpr float zoom_factor = 1.2f;

// Logical points to toolkit pixels. Every size written in points (spaces,
// widths, font sizes) goes through this.
constexpr float pt(float points) { return points * zoom_factor; }

// Toolkit pixels back to logical points.
constexpr float to_points(float pixels) { return pixels / zoom_factor; }

}  // namespace tessarel
