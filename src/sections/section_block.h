#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace tessarel {

// A section's title, or its fresh title while the user's is empty. Never
// written back.
std::string display_title(const std::string& title, std::string_view default_title);

// A drawing step borrowed for the length of one call, without allocating.
class DrawStep {
public:
    template <class Step, class = std::enable_if_t<!std::is_same_v<std::decay_t<Step>, DrawStep>>>
    DrawStep(Step&& step)  // NOLINT: stands for the step itself
        : step_(const_cast<void*>(static_cast<const void*>(&step))),
          call_([](void* s) { (*static_cast<std::remove_reference_t<Step>*>(s))(); }) {}
    void operator()() const { call_(step_); }

private:
    void* step_;
    void (*call_)(void*);
};

// One collapsible block or item entry under id_text, open when first seen:
// the 14-point space (unless space_above is off), the expand arrow, the
// header row's controls to its right, and while open the indented body. The
// header and the body have scopes of their own; a closed block runs nothing
// of its body.
void section_block(const char* id_text, bool space_above, DrawStep header, DrawStep body);

// The row at the top of a body while section titles may be edited.
void show_rename_row(std::string& title);

}  // namespace tessarel
