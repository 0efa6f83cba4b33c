#include "text_field/text_rows.h"

#include <algorithm>
#include <cmath>

namespace tessarel {

namespace {

constexpr std::size_t none = static_cast<std::size_t>(-1);

bool is_blank(char32_t c) { return c == ' ' || c == '\t'; }

// Scripts written without spaces between words: a row may end on either side
// of any of their characters.
bool breaks_anywhere(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x303F) || (c >= 0x3040 && c <= 0x9FFF) ||
           (c >= 0xA000 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Marks that belong to the character before them: a row never starts with one.
bool joins_previous(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) ||
           c == 0x3099 || c == 0x309A || c == 0x200D || (c >= 0x1F3FB && c <= 0x1F3FF) ||
           (c >= 0xE0020 && c <= 0xE007F) || (c >= 0xE0100 && c <= 0xE01EF);
}

bool drawn_as_is(char32_t c) { return c >= 0x20 ? !is_stray_byte(c) : c == '\t' || c == '\n'; }

}  // namespace

float unit_advance(const ImFont& font, float size, char32_t code) {
    if (code == '\n' || code == '\r') return 0.0f;
    const ImWchar c = drawn_as_is(code) ? static_cast<ImWchar>(code) : static_cast<ImWchar>(replacement_character);
    return const_cast<ImFont&>(font).GetCharAdvance(c) * (size / font.FontSize);
}

std::vector<TextRow> break_rows(std::string_view text, const ImFont& font, float size, float wrap_width) {
    std::vector<TextRow> rows;
    const bool wraps = std::isfinite(wrap_width) && wrap_width > 0.0f;
    TextRow row;
    float width = 0.0f;  // of the row so far, trailing blanks included
    // The last place in the row where it may break, and the row up to there.
    struct BreakPlace {
        std::size_t at = none;
        std::size_t units = 0;
        float width = 0.0f;  // trailing blanks included
        float ink = 0.0f;    // without them
        bool plain = true;
    };
    BreakPlace last_break;
    const auto start_row = [&](std::size_t begin, std::size_t first_unit) {
        row = TextRow{begin, begin, first_unit, 0, 0.0f, false, true};
        width = 0.0f;
        last_break = BreakPlace{};
    };
    const auto mark_break = [&](std::size_t where) {
        last_break = BreakPlace{where, row.units, width, row.width, row.plain};
    };
    std::size_t unit = 0;
    for (std::size_t i = 0; i < text.size();) {
        const TextUnit u = decode_unit(text, i);
        std::size_t next = i + u.size;
        if (u.code == '\n') {
            row.end = next;
            row.units += 1;
            row.hard = true;
            rows.push_back(row);
            start_row(next, unit + 1);
            unit += 1;
        } else if (is_blank(u.code)) {
            width += unit_advance(font, size, u.code);
            row.units += 1;
            mark_break(next);
            unit += 1;
        } else {
            // The character with the marks that join it, as one piece: a row
            // ends before it or after it, never inside it.
            float advance = unit_advance(font, size, u.code);
            std::size_t count = 1;
            bool plain = drawn_as_is(u.code);
            for (char32_t last = u.code; next < text.size(); ++count) {
                const TextUnit mark = decode_unit(text, next);
                if (mark.code == '\n' || is_blank(mark.code) || !(joins_previous(mark.code) || last == 0x200D)) break;
                advance += unit_advance(font, size, mark.code);
                plain = plain && drawn_as_is(mark.code);
                last = mark.code;
                next += mark.size;
            }
            const bool anywhere = breaks_anywhere(u.code);
            if (anywhere && row.units > 0) mark_break(i);
            if (wraps && row.units > 0 && width + advance > wrap_width) {
                TextRow done = row;
                float carried = 0.0f;
                bool carried_plain = true;
                if (last_break.at != none && last_break.units > 0) {
                    done.end = last_break.at;
                    done.units = last_break.units;
                    done.width = last_break.ink;
                    done.plain = last_break.plain;
                    carried = width - last_break.width;
                    carried_plain = row.plain;  // cautious: the carried part may hold what the row held
                } else {
                    done.end = i;
                }
                rows.push_back(done);
                const std::size_t carried_units = row.units - done.units;
                start_row(done.end, done.first_unit + done.units);
                row.units = carried_units;
                row.width = carried;
                row.plain = carried_plain;
                width = carried;
                // What was carried may itself leave no room for this piece.
                if (row.units > 0 && width + advance > wrap_width) {
                    row.end = i;
                    rows.push_back(row);
                    start_row(i, unit);
                }
            }
            width += advance;
            row.width = width;
            row.units += count;
            row.plain = row.plain && plain;
            if (anywhere) mark_break(next);
            unit += count;
        }
        i = next;
    }
    row.end = text.size();
    rows.push_back(row);
    return rows;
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
               const std::vector<TextRow>& rows, RowRange range) {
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
            const char32_t shown = drawn_as_is(u.code) ? u.code : replacement_character;
            if (shown != '\t' && shown != '\r')
                f.RenderChar(&list, size, ImVec2(x, at.y), colour, static_cast<ImWchar>(shown));
            x += unit_advance(font, size, u.code);
            i += u.size;
        }
    }
}

}  // namespace tessarel
