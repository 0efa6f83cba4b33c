#pragma once

// Texts written with their expected places marked by '|': "ab|c" is the text
// "abc" with one place, 2. A '|' never sits inside a UTF-8 sequence, so stray
// bytes can be marked as well.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessarel::testing {

struct MarkedText {
    std::string text;
    std::vector<std::size_t> marks;  // byte offsets into text, in order
};

inline MarkedText marked(std::string_view written) {
    MarkedText out;
    for (const char c : written) {
        if (c == '|')
            out.marks.push_back(out.text.size());
        else
            out.text.push_back(c);
    }
    return out;
}

}  // namespace tessarel::testing
