#pragma once

struct ImGuiStyle;

namespace tessarel {

// The toolkit's dark and light colour sets; sizes are left alone, so the
// zoom stays applied.
void set_dark_theme(ImGuiStyle& style, bool dark);

// Whether the dark colour set is on, read from the style itself, so nothing
// else has to remember it.
bool is_dark_theme(const ImGuiStyle& style);

// Same, for the current context.
bool is_dark_theme();

}  // namespace tessarel
