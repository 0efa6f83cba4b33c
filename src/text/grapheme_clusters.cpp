#include "text/grapheme_clusters.h"

#include "text/char_properties.h"
#include "text/text_units.h"

#include <algorithm>

// ICU reads the text through a UTF-8 view that turns ill-formed bytes into
// U+FFFD, sometimes several bytes into one (a truncated sequence), and lets a
// combining mark join that U+FFFD. Here every stray byte stands alone, so its
// edges are added to ICU's boundaries. ICU's boundaries never fall inside a
// valid sequence, and both decode the same sequences as valid.
//
// Between two ASCII characters UAX #29 always has a boundary, except inside
// "\r\n": none of them extends, prepends or pairs (GB9 to GB13). Mostly
// ASCII text then needs ICU only around the rest, which makes Latin prose
// several times cheaper.
namespace tessarel {

namespace {

bool is_ascii(std::string_view text, std::size_t at) { return static_cast<unsigned char>(text[at]) < 0x80; }

bool is_line_break(std::string_view text, std::size_t at) {
    return at + 1 < text.size() && text[at] == '\r' && text[at + 1] == '\n';
}

// The end of the cluster at `at` when it is ASCII and so is what follows
// (0 otherwise).
std::size_t ascii_cluster_end(std::string_view text, std::size_t at) {
    if (!is_ascii(text, at) || (at + 1 < text.size() && !is_ascii(text, at + 1))) return 0;
    return is_line_break(text, at) ? at + 2 : at + 1;
}

bool ascii_run_ahead(std::string_view text, std::size_t at) {
    constexpr std::size_t run = 16;
    const std::size_t end = std::min(text.size(), at + run);
    for (std::size_t i = at; i < end; ++i)
        if (!is_ascii(text, i)) return false;
    return true;
}

// Adds the cluster [begin, end) that ICU found, split at stray bytes; out
// ends at begin.
void add_cluster(std::string_view text, std::size_t begin, std::size_t end, std::vector<std::size_t>& out) {
    // Most clusters are one unit, which needs no look inside.
    if (decode_unit(text, begin).size != end - begin) {
        for (std::size_t i = begin; i < end;) {
            const TextUnit unit = decode_unit(text, i);
            if (unit.code >= stray_byte_base) {
                if (i > begin && out.back() != i) out.push_back(i);
                if (i + 1 < end) out.push_back(i + 1);
            }
            i += unit.size;
        }
    }
    out.push_back(end);
}

}  // namespace

std::size_t next_cluster_boundary(TextSegmenter& segmenter, std::string_view text, std::size_t at) {
    at = unit_start(text, at);
    if (at == text.size()) return at;
    if (const std::size_t end = ascii_cluster_end(text, at)) return end;
    UBreakIterator* clusters = point_at(segmenter, Segments::cluster, text);
    if (!clusters) return at + decode_unit(text, at).size;
    const std::int32_t after = ubrk_following(clusters, static_cast<std::int32_t>(at));
    const std::size_t end = after == UBRK_DONE ? text.size() : static_cast<std::size_t>(after);
    for (std::size_t i = at; i < end;) {
        const TextUnit unit = decode_unit(text, i);
        if (unit.code >= stray_byte_base) return i == at ? i + 1 : i;
        i += unit.size;
    }
    return end;
}

std::size_t previous_cluster_boundary(TextSegmenter& segmenter, std::string_view text, std::size_t at) {
    at = unit_start(text, at);
    if (at == 0) return 0;
    if (is_ascii(text, at - 1)) {
        if (at == 1) return 0;
        if (is_ascii(text, at - 2) && !is_line_break(text, at - 2)) return at - 1;
    }
    UBreakIterator* clusters = point_at(segmenter, Segments::cluster, text);
    if (!clusters) return previous_unit_start(text, at);
    // ICU moves an offset inside its U+FFFD to the U+FFFD's start first: at
    // the text's start, it finds nothing before.
    const std::int32_t before = ubrk_preceding(clusters, static_cast<std::int32_t>(at));
    std::size_t boundary = before == UBRK_DONE ? 0 : static_cast<std::size_t>(before);
    for (std::size_t i = boundary; i < at;) {
        const TextUnit unit = decode_unit(text, i);
        if (unit.code >= stray_byte_base) boundary = i + 1 < at ? i + 1 : i;
        i += unit.size;
    }
    return boundary;
}

bool is_cluster_boundary(TextSegmenter& segmenter, std::string_view text, std::size_t at) {
    if (at == 0 || at >= text.size()) return true;
    if (is_ascii(text, at - 1) && is_ascii(text, at)) return !is_line_break(text, at - 1);
    if (unit_start(text, at) != at) return false;
    if (is_stray_byte(text, at) || is_stray_byte(text, previous_unit_start(text, at))) return true;
    UBreakIterator* clusters = point_at(segmenter, Segments::cluster, text);
    return !clusters || ubrk_isBoundary(clusters, static_cast<std::int32_t>(at)) != 0;
}

void find_cluster_ends(TextSegmenter& segmenter, std::string_view text, std::vector<std::size_t>& out) {
    out.clear();
    UBreakIterator* clusters = nullptr;  // pointed at the text once needed
    bool pointed = false;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t end = ascii_cluster_end(text, at)) {
            out.push_back(at = end);
            continue;
        }
        if (!pointed) {
            clusters = point_at(segmenter, Segments::cluster, text);
            pointed = true;
        }
        if (!clusters) {
            out.push_back(at += decode_unit(text, at).size);
            continue;
        }
        // ICU from this boundary on, until a run of ASCII follows (finding
        // its place again costs ICU more than going on).
        for (std::int32_t next = ubrk_following(clusters, static_cast<std::int32_t>(at));; next = ubrk_next(clusters)) {
            const std::size_t end = next == UBRK_DONE ? text.size() : static_cast<std::size_t>(next);
            add_cluster(text, at, end, out);
            at = end;
            if (at == text.size() || (is_ascii(text, at - 1) && ascii_run_ahead(text, at))) break;
        }
    }
}

std::size_t backspace_start(TextSegmenter& segmenter, std::string_view text, std::size_t at) {
    at = unit_start(text, at);
    const std::size_t cluster = previous_cluster_boundary(segmenter, text, at);
    const std::size_t last = previous_unit_start(text, at);
    if (last <= cluster) return cluster;
    const char32_t base = decode_unit(text, cluster).code;
    const char32_t final_character = decode_unit(text, last).code;
    return is_letter(base) && !is_variation_selector(final_character) ? last : cluster;
}

}  // namespace tessarel
