#pragma once

#include <cstddef>

// The histories of the current context's text fields, as the tests see them.
namespace tessarel::testing {

// What all histories take, the edit in progress's included.
std::size_t field_history_bytes();
// A bound of the test's own instead of the program's (history_limit), fitted
// at once.
void set_field_history_limit(std::size_t bytes);

}  // namespace tessarel::testing
