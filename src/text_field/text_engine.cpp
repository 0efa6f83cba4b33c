#include "text_field/text_engine.h"

#include "glyph_atlas/atlas_generation.h"
#include "glyph_atlas/glyph_coverage.h"
#include "text/char_properties.h"
#include "text_field/field_input.h"
#include "text/grapheme_clusters.h"
#include "text/text_units.h"
#include "text/word_pieces.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tessarel {

namespace {

float advance_of(const EditBuffer& b, const ImFont& font, char32_t code) {
    return unit_advance(font, b.size, code, b.single_line);
}

// The row holding byte at: the last that starts at or before it.
std::size_t row_holding(const EditBuffer& b, std::size_t at) {
    const auto after = std::upper_bound(b.rows.begin(), b.rows.end(), at,
                                        [](std::size_t byte, const TextRow& row) { return byte < row.begin; });
    return after == b.rows.begin() ? 0 : static_cast<std::size_t>(after - b.rows.begin() - 1);
}

// Whether row r wraps: the caret after its last byte may show at its end.
bool wraps(const EditBuffer& b, std::size_t r) { return !b.rows[r].hard && r + 1 < b.rows.size(); }

// Where the caret stands at the end of row r: before a hard row's line
// break, "\r\n" being one.
std::size_t row_end(const EditBuffer& b, std::size_t r) {
    const TextRow& row = b.rows[r];
    if (!row.hard) return row.end;
    const bool crlf = row.end - row.begin >= 2 && b.text[row.end - 2] == '\r';
    return row.end - (crlf ? 2 : 1);
}

std::size_t caret_row(const EditBuffer& b) {
    const std::size_t r = row_holding(b, b.caret);
    if (b.at_row_end && r > 0 && b.rows[r].begin == b.caret && wraps(b, r - 1)) return r - 1;
    return r;
}

// The one place the caret moves. With select the selection runs from where
// it began, else there is none. Given the row it is put at the end of, a
// caret where that row wraps shows at its end.
void put_caret(EditBuffer& b, std::size_t at, bool select, std::optional<std::size_t> end_of_row = {}) {
    b.caret = std::min(at, b.text.size());
    if (!select) b.anchor = b.caret;
    b.at_row_end =
        end_of_row && *end_of_row < b.rows.size() && b.rows[*end_of_row].end == b.caret && wraps(b, *end_of_row);
    b.has_goal_x = false;
}

// One step of the caret: to the grapheme cluster edge after or before at.
std::size_t cluster_step(EditBuffer& b, std::size_t at, bool forward) {
    return forward ? next_cluster_boundary(b.segmenter, b.text, at)
                   : previous_cluster_boundary(b.segmenter, b.text, at);
}

// The cluster edge in row r nearest to x.
std::size_t position_at_x(EditBuffer& b, std::size_t r, float x) {
    const ImFont& font = engine::font(b);
    const std::size_t last = row_end(b, r);
    float left = 0.0f;
    for (std::size_t i = b.rows[r].begin; i < last;) {
        const std::size_t end = std::min(cluster_step(b, i, true), last);
        float w = 0.0f;
        for (std::size_t k = i; k < end;) {
            const TextUnit u = decode_unit(b.text, k);
            w += advance_of(b, font, u.code);
            k += u.size;
        }
        if (x < left + w * 0.5f) return i;
        left += w;
        i = end;
    }
    return last;
}

// Where a click at (x, y) puts the caret: above the text at its start,
// below it at its end, past a row's text at the row's end; and the row.
struct Spot {
    std::size_t at = 0;
    std::optional<std::size_t> row;
};
Spot spot_at(EditBuffer& b, float x, float y) {
    if (b.rows.empty() || !(b.size > 0.0f)) return Spot{};
    if (b.single_line) y = 0.0f;
    if (y < 0.0f) return Spot{0, std::size_t{0}};
    const auto r = static_cast<std::size_t>(std::floor(y / b.size));
    if (r >= b.rows.size()) return Spot{b.text.size(), b.rows.size() - 1};
    if (x >= b.rows[r].width) return Spot{row_end(b, r), r};
    return Spot{position_at_x(b, r, x), r};
}

// Without select, a selection gives way to its edge in the direction of the
// move: true when it did.
bool collapse(EditBuffer& b, bool forward, bool select) {
    if (select || b.caret == b.anchor) return false;
    const ByteRange range = engine::selection(b);
    put_caret(b, forward ? range.last : range.first, false);
    return true;
}

void vertical(EditBuffer& b, int delta, bool select) {
    if (b.rows.empty()) return;
    bool keep_goal = b.has_goal_x;
    if (collapse(b, delta > 0, select)) keep_goal = false;
    const CaretPlace from = engine::caret_place(b);
    const float goal = keep_goal ? b.goal_x : from.x;
    const long target = std::clamp(static_cast<long>(from.row) + delta, 0L, static_cast<long>(b.rows.size()) - 1);
    const auto r = static_cast<std::size_t>(target);
    if (r != from.row) put_caret(b, position_at_x(b, r, goal), select, r);
    b.has_goal_x = true;
    b.goal_x = goal;
}

void row_edge(EditBuffer& b, bool end, bool select) {
    if (b.rows.empty()) return;
    if (!select) collapse(b, false, false);
    const std::size_t r = caret_row(b);
    if (end)
        put_caret(b, row_end(b, r), select, r);
    else
        put_caret(b, b.rows[r].begin, select);
}

// Caret and selection as the history keeps them, and back.
TextPlace place_of(const EditBuffer& b) { return TextPlace{b.caret, b.anchor, b.caret}; }

void place_at(EditBuffer& b, const TextPlace& place) {
    const std::size_t far = place.cursor == place.select_end ? place.select_start : place.select_end;
    put_caret(b, far, false);
    put_caret(b, place.cursor, place.select_start != place.select_end);
}

// Every change of the text: the bytes [first, last) give way to bytes, the
// caret after them; noted for the history.
void note_swap(EditBuffer& b, TextSwap swap) {
    if (b.pending.empty() || !merge_swap(b.pending.back(), swap)) b.pending.push_back(std::move(swap));
}

void replace(EditBuffer& b, ByteRange range, std::string_view bytes) {
    if (range.last > range.first) {
        note_swap(b, TextSwap{range.first, 0, b.text.substr(range.first, range.last - range.first)});
        b.text.erase(range.first, range.last - range.first);
    }
    if (!bytes.empty()) {
        b.text.insert(range.first, bytes);
        note_swap(b, TextSwap{range.first, bytes.size(), {}});
    }
    b.stale = true;
    b.edited = true;
    put_caret(b, range.first + bytes.size(), false);
}

// A change: what the engine does between start_change and finish_change is
// one entry of the history.
TextPlace start_change(EditBuffer& b) {
    engine::refresh(b);
    b.pending.clear();
    return place_of(b);
}

void finish_change(EditBuffer& b, ChangeKind kind, bool blank, const TextPlace& before) {
    if (b.pending.empty()) return;
    const TextPlace after{b.caret, b.caret, b.caret};
    record(b.history, TextChange{kind, blank, before, after, b.now, std::move(b.pending)});
    b.pending.clear();
}

void from_history(EditBuffer& b, const std::optional<TextPlace>& place) {
    if (!place) return;
    b.stale = true;
    b.edited = true;
    b.pending.clear();
    place_at(b, *place);
}

// Typed and pasted characters join the atlas like any text drawn: what a
// change brought is asked for when the rows are laid out again, the whole
// text in a new atlas or font.
void lay_out_rows(EditBuffer& b) {
    const bool asked = b.asked && b.asked_role == b.role && b.asked_generation == b.generation;
    if (b.single_line) {
        request_glyphs(b.text);
        b.rows.assign(1, single_row(b.text, engine::font(b), b.size));
    } else {
        const ChangedBytes changed = place_lines(b.segmenter, *b.places, b.text);
        if (asked)
            request_glyphs(std::string_view(b.text).substr(changed.first, changed.last - changed.first));
        else
            request_glyphs(b.text);
        b.rows = break_rows(b.segmenter, b.text, engine::font(b), b.size, b.wrap_width, b.places->at);
    }
    b.asked = true;
    b.asked_role = b.role;
    b.asked_generation = b.generation;
}

// The role of a font of the current atlas.
FontRole role_of(const ImFont& font) {
    const ImVector<ImFont*>& fonts = ImGui::GetIO().Fonts->Fonts;
    for (int k = 0; k < fonts.Size && k < font_role_count; ++k)
        if (fonts[k] == &font) return static_cast<FontRole>(k);
    return FontRole::Body;
}

}  // namespace

namespace engine {

void load(EditBuffer& b, std::string_view text, bool single_line) {
    b.text.assign(text.data(), text.size());
    b.rows.clear();
    b.measured = false;
    b.places = std::make_shared<LinePlaces>();
    b.asked = false;
    b.stale = false;
    b.edited = false;
    b.single_line = single_line;
    b.history = EditHistory{};
    b.pending.clear();
    b.caret = b.anchor = 0;
    b.at_row_end = false;
    b.has_goal_x = false;
}

const ImFont& font(const EditBuffer& b) { return *tessarel::font(b.role); }

void set_layout(EditBuffer& b, const ImFont& font, float size, float wrap_width) {
    const std::uint64_t generation = atlas_generation();
    const FontRole role = role_of(font);
    if (!b.stale && b.measured && b.generation == generation && b.role == role && b.size == size &&
        b.wrap_width == wrap_width && !b.rows.empty())
        return;
    b.role = role;
    b.measured = true;
    b.size = size;
    b.wrap_width = wrap_width;
    b.generation = generation;
    b.stale = false;
    lay_out_rows(b);
}

void refresh(EditBuffer& b) {
    if (!b.stale && !b.rows.empty()) return;
    b.stale = false;
    if (b.measured && b.generation == atlas_generation()) lay_out_rows(b);
}

bool take_edit(EditBuffer& b) {
    const bool edited = b.edited;
    b.edited = false;
    return edited;
}

ByteRange selection(const EditBuffer& b) {
    const std::size_t n = b.text.size();
    return ByteRange{std::min({b.caret, b.anchor, n}), std::min(std::max(b.caret, b.anchor), n)};
}

float x_in_row(const EditBuffer& b, std::size_t r, std::size_t position) {
    const ImFont& f = font(b);
    float x = 0.0f;
    const std::size_t end = std::min(position, b.text.size());
    for (std::size_t i = b.rows[r].begin; i < end;) {
        const TextUnit u = decode_unit(b.text, i);
        x += advance_of(b, f, u.code);
        i += u.size;
    }
    return x;
}

CaretPlace caret_place(EditBuffer& b) {
    refresh(b);
    if (b.rows.empty()) return CaretPlace{};
    const std::size_t r = caret_row(b);
    return CaretPlace{r, x_in_row(b, r, b.caret)};
}

void click(EditBuffer& b, float x, float y) {
    refresh(b);
    seal(b.history);
    const Spot spot = spot_at(b, x, y);
    put_caret(b, spot.at, false, spot.row);
}

void drag(EditBuffer& b, float x, float y) {
    refresh(b);
    seal(b.history);
    const Spot spot = spot_at(b, x, y);
    put_caret(b, spot.at, true, spot.row);
}

void select_word(EditBuffer& b) {
    seal(b.history);
    const WordPiece word = word_at(b.segmenter, b.text, std::min(b.caret, b.text.size()));
    put_caret(b, word.begin, false);
    put_caret(b, word.end, true);
}

void move(EditBuffer& b, Move how, bool select, int rows) {
    refresh(b);
    seal(b.history);
    switch (how) {
        case Move::Left:
        case Move::Right: {
            const bool forward = how == Move::Right;
            if (!collapse(b, forward, select)) put_caret(b, cluster_step(b, b.caret, forward), select);
            return;
        }
        case Move::WordLeft:
            if (!collapse(b, false, select)) put_caret(b, previous_word_start(b.segmenter, b.text, b.caret), select);
            return;
        case Move::WordRight:
            if (!collapse(b, true, select)) put_caret(b, next_word_end(b.segmenter, b.text, b.caret), select);
            return;
        case Move::TextStart:
            return put_caret(b, 0, select);
        case Move::TextEnd:
            return put_caret(b, b.text.size(), select);
        case Move::Up:
            return vertical(b, -std::max(rows, 1), select);
        case Move::Down:
            return vertical(b, std::max(rows, 1), select);
        case Move::RowStart:
            return row_edge(b, false, select);
        case Move::RowEnd:
            return row_edge(b, true, select);
    }
}

void select_all(EditBuffer& b) {
    seal(b.history);
    put_caret(b, 0, false);
    put_caret(b, b.text.size(), true);
}

void type(EditBuffer& b, char32_t code) {
    // A value UTF-8 cannot hold would put bytes in the text that no file takes.
    if (code == 0 || !is_scalar_value(code) || (b.single_line && code == '\n')) return;
    const TextPlace before = start_change(b);
    replace(b, selection(b), encode_units(std::u32string_view(&code, 1)));
    finish_change(b, ChangeKind::Typing, is_white_space(code), before);
}

void erase(EditBuffer& b, bool forward, bool word) {
    const TextPlace before = start_change(b);
    const std::size_t at = b.caret;
    // One character at a time grows a run; a word or a selection is a step of its own.
    const bool chosen = b.caret != b.anchor;
    const ChangeKind kind = word || chosen ? ChangeKind::Whole : forward ? ChangeKind::Delete : ChangeKind::Backspace;
    const std::size_t next = forward ? at : previous_unit_start(b.text, at);
    const bool blank = (forward || at > 0) && next < b.text.size() && is_white_space(decode_unit(b.text, next).code);
    // What goes: the selection, or the word, or the cluster after the caret,
    // or what Backspace takes of the cluster before it.
    ByteRange range = selection(b);
    if (!chosen && word)
        range = forward ? ByteRange{at, next_word_end(b.segmenter, b.text, at)}
                        : ByteRange{previous_word_start(b.segmenter, b.text, at), at};
    else if (!chosen)
        range = forward ? ByteRange{at, cluster_step(b, at, true)}
                        : ByteRange{backspace_start(b.segmenter, b.text, at), at};
    if (range.last > range.first) replace(b, range, {});
    finish_change(b, kind, blank, before);
}

std::string selected_text(const EditBuffer& b) {
    const ByteRange range = selection(b);
    return b.text.substr(range.first, range.last - range.first);
}

void cut(EditBuffer& b) {
    const TextPlace before = start_change(b);
    if (b.caret != b.anchor) replace(b, selection(b), {});
    finish_change(b, ChangeKind::Whole, false, before);
}

bool paste(EditBuffer& b, std::string_view pasted) {
    if (pasted.size() > paste_limit) return false;
    const std::u32string units = pasted_units(pasted, b.single_line);
    if (units.empty()) return true;
    const TextPlace before = start_change(b);
    replace(b, selection(b), encode_units(units));
    finish_change(b, ChangeKind::Whole, false, before);
    return true;
}

void undo(EditBuffer& b) {
    refresh(b);
    seal(b.history);
    from_history(b, tessarel::undo(b.history, b.text));
}

void redo(EditBuffer& b) {
    refresh(b);
    seal(b.history);
    from_history(b, tessarel::redo(b.history, b.text));
}

void end_step(EditBuffer& b) { seal(b.history); }

}  // namespace engine

}  // namespace tessarel
