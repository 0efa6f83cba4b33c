#include "text_field/text_rows.h"

#include "text/char_properties.h"
#include "text/grapheme_clusters.h"
#include "text/line_breaks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tessarel {

namespace {

constexpr std::size_t none = static_cast<std::size_t>(-1);

bool drawn_as_is(char32_t c) { return drawn_glyph(c) == c; }

// Blanks hang at the end of their row: they never make it overflow, and its
// width leaves them out.
bool hangs(char32_t c) { return c < 0x80 ? c == ' ' || c == '\t' : is_blank(c); }

// The advances of one font at one size, those of ASCII looked up once.
struct Advances {
    const ImFont& font;
    float size = 0.0f;
    std::array<float, 0x80> ascii{};

    Advances(const ImFont& font, float size) : font(font), size(size) {
        for (char32_t c = 0; c < 0x80; ++c) ascii[c] = unit_advance(font, size, c);
    }
    float of(char32_t c) const { return c < 0x80 ? ascii[c] : unit_advance(font, size, c); }
};

// The unit at `at`, ASCII without a call.
TextUnit unit_at(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    return byte < 0x80 ? TextUnit{byte, 1} : decode_unit(text, at);
}

// The rows so far and the one in the making. What a row needs only where it
// ends (its width without trailing blanks, a break place checked against
// the clusters) is found there: most places and blanks never end a row.
struct Layout {
    TextSegmenter& segmenter;
    std::string_view text;
    const Advances& advances;
    std::vector<TextRow> rows;
    TextRow row;                    // begin, first unit and units so far
    float width = 0.0f;             // of the row so far, trailing blanks included
    std::size_t first_odd = none;   // the row's first unit not drawn as it is
    std::size_t last_break = none;  // the row's last break place (an index into the places)
};

// A piece of text as a row counts it.
struct Piece {
    std::size_t units = 0;
    float width = 0.0f;
    std::size_t first_odd = none;
};

Piece measure(const Layout& l, std::size_t begin, std::size_t end) {
    Piece piece;
    for (std::size_t i = begin; i < end; ++piece.units) {
        const TextUnit u = unit_at(l.text, i);
        piece.width += l.advances.of(u.code);
        if (piece.first_odd == none && !drawn_as_is(u.code)) piece.first_odd = i;
        i += u.size;
    }
    return piece;
}

// The row in the making as it is up to end, which ends it, width wide with
// the blanks before end.
TextRow finished(const Layout& l, std::size_t end, std::size_t units, float width) {
    TextRow done = l.row;
    done.end = end;
    done.units = units;
    for (std::size_t i = end; i > done.begin;) {
        const std::size_t before = previous_unit_start(l.text, i);
        const char32_t c = unit_at(l.text, before).code;
        if (!hangs(c)) break;
        width -= l.advances.of(c);
        i = before;
    }
    done.width = std::max(width, 0.0f);
    done.plain = l.first_odd == none || l.first_odd >= end;
    return done;
}

void start_row(Layout& l, std::size_t begin, std::size_t first_unit) {
    l.row = TextRow{begin, begin, first_unit, 0, 0.0f, false, true};
    l.width = 0.0f;
    l.first_odd = none;
    l.last_break = none;
}

// Ends the row in the making at `place`: the units from there to `at` go on
// to the next row.
void end_row(Layout& l, std::size_t place, std::size_t at) {
    const Piece carried = measure(l, place, at);
    const TextRow done = finished(l, place, l.row.units - carried.units, l.width - carried.width);
    l.rows.push_back(done);
    start_row(l, place, done.first_unit + done.units);
    l.row.units = carried.units;
    l.width = carried.width;
    l.first_odd = carried.first_odd;
}

// Where the row in the making may end, so that the unit at `at` starts the next:
// at its last break place that splits no cluster, else (a word longer than
// the row) at the start of the cluster holding that unit; none when there is
// no such place after the row's start.
std::size_t row_end_for(Layout& l, const std::vector<LineBreak>& places, std::size_t at) {
    for (std::size_t k = l.last_break; k != none && places[k].at > l.row.begin; k = k > 0 ? k - 1 : none)
        if (!splits_cluster(l.segmenter, l.text, places[k].at)) return places[k].at;
    const std::size_t start =
        is_cluster_boundary(l.segmenter, l.text, at) ? at : previous_cluster_boundary(l.segmenter, l.text, at);
    return start > l.row.begin ? start : none;
}

}  // namespace

char32_t drawn_glyph(char32_t code, bool one_line) {
    const bool as_is = code >= 0x20 ? !is_stray_byte(code) : code == '\t' || (code == '\n' && !one_line);
    return as_is ? code : replacement_character;
}

float unit_advance(const ImFont& font, float size, char32_t code, bool one_line) {
    if ((code == '\n' && !one_line) || code == '\r') return 0.0f;
    const auto c = static_cast<ImWchar>(drawn_glyph(code, one_line));
    return const_cast<ImFont&>(font).GetCharAdvance(c) * (size / font.FontSize);
}

TextRow single_row(std::string_view text, const ImFont& font, float size) {
    TextRow row{0, text.size(), 0, 0, 0.0f, false, true};
    for (std::size_t i = 0; i < text.size(); ++row.units) {
        const TextUnit u = unit_at(text, i);
        row.width += unit_advance(font, size, u.code, true);
        row.plain = row.plain && drawn_glyph(u.code, true) == u.code;
        i += u.size;
    }
    return row;
}

std::vector<TextRow> break_rows(TextSegmenter& segmenter, std::string_view text, const ImFont& font, float size,
                                float wrap_width, const std::vector<LineBreak>& places) {
    const bool wraps = std::isfinite(wrap_width) && wrap_width > 0.0f;
    const float wrap = wraps ? wrap_width : std::numeric_limits<float>::infinity();
    const Advances advances(font, size);
    Layout l{segmenter, text, advances, {}, {}};
    start_row(l, 0, 0);
    std::size_t next_place = 0;  // the first of places not passed
    std::size_t unit = 0;
    for (std::size_t i = 0; i < text.size();) {
        const TextUnit u = unit_at(text, i);
        const std::size_t next = i + u.size;
        if (u.code == '\n') {
            l.rows.push_back(finished(l, i, l.row.units + 1, l.width));
            l.rows.back().end = next;
            l.rows.back().hard = true;
            start_row(l, next, unit + 1);
        } else {
            const float advance = advances.of(u.code);
            if (wraps) {
                while (next_place < places.size() && places[next_place].at < i) ++next_place;
                if (next_place < places.size() && places[next_place].at == i && l.row.units > 0)
                    l.last_break = next_place;
                // Where this unit would overflow the row, the row ends before
                // it; what goes on may overflow the next row again.
                while (l.row.units > 0 && l.width + advance > wrap && !hangs(u.code)) {
                    const std::size_t end = row_end_for(l, places, i);
                    if (end == none) break;
                    end_row(l, end, i);
                }
            }
            l.width += advance;
            if (l.first_odd == none && !drawn_as_is(u.code)) l.first_odd = i;
            l.row.units += 1;
        }
        i = next;
        ++unit;
        // Then, up to the next place, printable ASCII that overflows nothing
        // (most of a Latin row) needs none of the above.
        std::size_t limit = text.size();
        if (wraps) {
            while (next_place < places.size() && places[next_place].at < i) ++next_place;
            if (next_place < places.size()) limit = places[next_place].at;
        }
        float width = l.width;
        std::size_t units = l.row.units;
        for (; i < limit; ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if (byte < 0x20 || byte >= 0x80) break;
            const float advance = advances.ascii[byte];
            if (width + advance > wrap && byte != ' ') break;
            width += advance;
            ++units;
        }
        unit += units - l.row.units;
        l.width = width;
        l.row.units = units;
    }
    l.rows.push_back(finished(l, text.size(), l.row.units, l.width));
    return std::move(l.rows);
}

std::vector<TextRow> break_rows(TextSegmenter& segmenter, std::string_view text, const ImFont& font, float size,
                                float wrap_width) {
    std::vector<LineBreak> places;
    if (std::isfinite(wrap_width) && wrap_width > 0.0f) find_line_breaks(segmenter, text, places);
    return break_rows(segmenter, text, font, size, wrap_width, places);
}

float rows_width(const std::vector<TextRow>& rows) {
    float widest = 0.0f;
    for (const TextRow& row : rows) widest = std::max(widest, row.width);
    return widest;
}

RowRange visible_rows(std::size_t count, float origin_y, float line_height, float top, float bottom) {
    if (count == 0 || !(line_height > 0.0f) || !(bottom > top)) return RowRange{};
    const double first = std::floor((static_cast<double>(top) - origin_y) / line_height);
    const double last = std::ceil((static_cast<double>(bottom) - origin_y) / line_height);
    const auto clamp = [&](double v) {
        return static_cast<std::size_t>(std::clamp(v, 0.0, static_cast<double>(count)));
    };
    return RowRange{clamp(first), clamp(last)};
}

void draw_rows(ImDrawList& list, const ImFont& font, float size, ImVec2 origin, ImU32 colour, std::string_view text,
               const std::vector<TextRow>& rows, RowRange range, bool one_line) {
    const float line_height = size;
    ImFont& f = const_cast<ImFont&>(font);
    for (std::size_t k = range.first; k < range.last && k < rows.size(); ++k) {
        const TextRow& row = rows[k];
        const ImVec2 at(origin.x, origin.y + static_cast<float>(k) * line_height);
        std::size_t end = row.end;
        if (row.hard) --end;  // the line break itself
        if (row.plain) {
            list.AddText(&f, size, at, colour, text.data() + row.begin, text.data() + end);
            continue;
        }
        // Stray bytes and control characters: drawn one by one as the
        // replacement glyph, with the advances the layout used.
        float x = at.x;
        for (std::size_t i = row.begin; i < end;) {
            const TextUnit u = decode_unit(text, i);
            const char32_t shown = drawn_glyph(u.code, one_line);
            if (shown != '\t' && shown != '\r')
                f.RenderChar(&list, size, ImVec2(x, at.y), colour, static_cast<ImWchar>(shown));
            x += unit_advance(font, size, u.code, one_line);
            i += u.size;
        }
    }
}

}  // namespace tessarel
