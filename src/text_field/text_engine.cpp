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
#include <cstring>

namespace tessarel {

namespace {

std::size_t unit_bytes(char32_t c) {
    if (c >= stray_byte_base || c < 0x80) return 1;
    if (c < 0x800) return 2;
    return c < 0x10000 ? 3 : 4;
}

void reset_mark(EditBuffer& b) {
    b.mark_unit = 0;
    b.mark_byte = 0;
}

// The byte offset of a unit, counted from the mark (or the start, when
// nearer), which then moves there.
std::size_t byte_of(EditBuffer& b, std::size_t unit) {
    unit = std::min(unit, b.units.size());
    if (b.mark_unit > b.units.size() || (unit < b.mark_unit && unit < b.mark_unit - unit)) reset_mark(b);
    while (b.mark_unit < unit) b.mark_byte += unit_bytes(b.units[b.mark_unit++]);
    while (b.mark_unit > unit) b.mark_byte -= unit_bytes(b.units[--b.mark_unit]);
    return b.mark_byte;
}

// The unit that starts at a byte offset, or holds it.
std::size_t unit_of(EditBuffer& b, std::size_t byte) {
    byte = std::min(byte, b.text.size());
    if (b.mark_unit > b.units.size() || (byte < b.mark_byte && byte < b.mark_byte - byte)) reset_mark(b);
    while (b.mark_unit < b.units.size() && b.mark_byte + unit_bytes(b.units[b.mark_unit]) <= byte)
        b.mark_byte += unit_bytes(b.units[b.mark_unit++]);
    while (b.mark_byte > byte) b.mark_byte -= unit_bytes(b.units[--b.mark_unit]);
    return b.mark_unit;
}

// Horizontal advance of a unit as the buffer lays it out.
float advance_of(const EditBuffer& b, char32_t code) {
    if (b.single_line && code == '\n') code = 0xFFFD;
    return unit_advance(*b.font, b.size, code);
}

// The toolkit's editing engine, built here for our own text type, its
// callbacks beside it. Its undo is not used (the history is ours), so its
// undo arrays are as small as it allows.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define IMSTB_TEXTEDIT_STRING EditBuffer
#define IMSTB_TEXTEDIT_CHARTYPE char32_t
#define IMSTB_TEXTEDIT_UNDOSTATECOUNT 2
#define IMSTB_TEXTEDIT_UNDOCHARCOUNT 1
#define IMSTB_TEXTEDIT_GETWIDTH_NEWLINE (-1.0f)
#include <imstb_textedit.h>

std::size_t row_starting_at(EditBuffer& b, int first) {
    engine::refresh(b);
    const auto after = std::upper_bound(b.rows.begin(), b.rows.end(), static_cast<std::size_t>(first),
                                        [](std::size_t unit, const TextRow& row) { return unit < row.first_unit; });
    return after == b.rows.begin() ? 0 : static_cast<std::size_t>(after - b.rows.begin() - 1);
}

int STB_TEXTEDIT_STRINGLEN(const EditBuffer* b) { return static_cast<int>(b->units.size()); }
char32_t STB_TEXTEDIT_GETCHAR(const EditBuffer* b, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < b->units.size() ? b->units[static_cast<std::size_t>(i)] : 0;
}
float STB_TEXTEDIT_GETWIDTH(EditBuffer* b, int line_start, int k) {
    const char32_t c = STB_TEXTEDIT_GETCHAR(b, line_start + k);
    if (c == '\n' && !b->single_line) return IMSTB_TEXTEDIT_GETWIDTH_NEWLINE;
    return advance_of(*b, c);
}
int STB_TEXTEDIT_KEYTOTEXT(int key) { return key >= 0x200000 ? 0 : key; }
const char32_t STB_TEXTEDIT_NEWLINE = '\n';

void STB_TEXTEDIT_LAYOUTROW(StbTexteditRow* r, EditBuffer* b, int first) {
    *r = StbTexteditRow{};
    engine::refresh(*b);
    if (b->rows.empty()) return;  // not laid out yet: no rows to offer
    const TextRow& row = b->rows[row_starting_at(*b, first)];
    const std::size_t start = static_cast<std::size_t>(first);
    const std::size_t row_end = row.first_unit + row.units;
    r->x0 = 0.0f;
    r->x1 = row.width;
    r->baseline_y_delta = b->size;
    r->ymin = 0.0f;
    r->ymax = b->size;
    r->num_chars = row_end > start ? static_cast<int>(row_end - start) : 0;
}

// The GTK desktop's way, by the word boundaries of Unicode and ICU's
// dictionaries (text/word_pieces.h): back to the start of the word
// before the caret, or on to the end of the next one; punctuation and blanks
// are passed over.
int STB_TEXTEDIT_MOVEWORDLEFT(EditBuffer* b, int c) {
    const std::size_t at = byte_of(*b, static_cast<std::size_t>(std::max(c, 0)));
    return static_cast<int>(unit_of(*b, previous_word_start(b->segmenter, b->text, at)));
}
int STB_TEXTEDIT_MOVEWORDRIGHT(EditBuffer* b, int c) {
    const std::size_t at = byte_of(*b, static_cast<std::size_t>(std::max(c, 0)));
    return static_cast<int>(unit_of(*b, next_word_end(b->segmenter, b->text, at)));
}
#define STB_TEXTEDIT_MOVEWORDLEFT STB_TEXTEDIT_MOVEWORDLEFT
#define STB_TEXTEDIT_MOVEWORDRIGHT STB_TEXTEDIT_MOVEWORDRIGHT

// Every change of the units is made to the bytes too and noted for the
// history.
void note_swap(EditBuffer& b, TextSwap swap) {
    if (b.pending.empty() || !merge_swap(b.pending.back(), swap)) b.pending.push_back(std::move(swap));
}

void STB_TEXTEDIT_DELETECHARS(EditBuffer* b, int at, int n) {
    const auto first = static_cast<std::size_t>(at);
    const auto count = static_cast<std::size_t>(n);
    const std::size_t from = byte_of(*b, first);
    std::size_t bytes = 0;
    for (std::size_t k = first; k < first + count; ++k) bytes += unit_bytes(b->units[k]);
    note_swap(*b, TextSwap{from, 0, b->text.substr(from, bytes)});
    b->units.erase(first, count);
    b->text.erase(from, bytes);
    b->stale = true;
    b->edited = true;
}
bool STB_TEXTEDIT_INSERTCHARS(EditBuffer* b, int at, const char32_t* text, int n) {
    const auto first = static_cast<std::size_t>(at);
    const auto count = static_cast<std::size_t>(n);
    const std::size_t from = byte_of(*b, first);
    const std::string bytes = encode_units(std::u32string_view(text, count));
    b->units.insert(first, text, count);
    b->text.insert(from, bytes);
    note_swap(*b, TextSwap{from, bytes.size(), {}});
    b->mark_unit = first + count;
    b->mark_byte = from + bytes.size();
    b->stale = true;
    b->edited = true;
    return true;
}

#define STB_TEXTEDIT_K_LEFT 0x200000
#define STB_TEXTEDIT_K_RIGHT 0x200001
#define STB_TEXTEDIT_K_UP 0x200002
#define STB_TEXTEDIT_K_DOWN 0x200003
#define STB_TEXTEDIT_K_LINESTART 0x200004
#define STB_TEXTEDIT_K_LINEEND 0x200005
#define STB_TEXTEDIT_K_TEXTSTART 0x200006
#define STB_TEXTEDIT_K_TEXTEND 0x200007
#define STB_TEXTEDIT_K_DELETE 0x200008
#define STB_TEXTEDIT_K_BACKSPACE 0x200009
#define STB_TEXTEDIT_K_UNDO 0x20000A
#define STB_TEXTEDIT_K_REDO 0x20000B
#define STB_TEXTEDIT_K_WORDLEFT 0x20000C
#define STB_TEXTEDIT_K_WORDRIGHT 0x20000D
#define STB_TEXTEDIT_K_PGUP 0x20000E
#define STB_TEXTEDIT_K_PGDOWN 0x20000F
#define STB_TEXTEDIT_K_SHIFT 0x400000

#define IMSTB_TEXTEDIT_IMPLEMENTATION
#define IMSTB_TEXTEDIT_memmove std::memmove
#include <imstb_textedit.h>
#pragma GCC diagnostic pop

}  // namespace

struct EngineState {
    STB_TexteditState stb;
};

namespace {

STB_TexteditState& stb(EditBuffer& b) { return b.state->stb; }
const STB_TexteditState& stb(const EditBuffer& b) { return b.state->stb; }

int caret(const EditBuffer& b) { return stb(b).cursor; }

void key(EditBuffer& b, int k, bool select) {
    stb_textedit_key(&b, &stb(b), k | (select ? STB_TEXTEDIT_K_SHIFT : 0));
    b.at_row_end = false;
}

// Before a hard row's line break, "\r\n" being one.
int row_end_position(const EditBuffer& b, std::size_t r) {
    const TextRow& row = b.rows[r];
    const std::size_t end = row.first_unit + row.units;
    if (!row.hard) return static_cast<int>(end);
    const bool crlf = row.units >= 2 && b.units[end - 2] == '\r';
    return static_cast<int>(crlf ? end - 2 : end - 1);
}

// Whether a caret at the end of row r (after its last unit) shows there
// rather than at the start of the next row.
bool soft_end(const EditBuffer& b, std::size_t r) { return !b.rows[r].hard && r + 1 < b.rows.size(); }

std::size_t caret_row(EditBuffer& b) {
    engine::refresh(b);
    const int at = caret(b);
    std::size_t r = row_starting_at(b, at);
    if (b.at_row_end && r > 0 && static_cast<int>(b.rows[r].first_unit) == at && soft_end(b, r - 1)) --r;
    return r;
}

// The grapheme cluster edge after or before the position.
int cluster_step(EditBuffer& b, int position, bool forward) {
    const std::size_t at = byte_of(b, static_cast<std::size_t>(std::max(position, 0)));
    const std::size_t to =
        forward ? next_cluster_boundary(b.segmenter, b.text, at) : previous_cluster_boundary(b.segmenter, b.text, at);
    return static_cast<int>(unit_of(b, to));
}

// The cluster edge in row r nearest to x.
int position_at_x(EditBuffer& b, std::size_t r, float x) {
    const int last = row_end_position(b, r);
    float left = 0.0f;
    for (int i = static_cast<int>(b.rows[r].first_unit); i < last;) {
        const int end = std::min(cluster_step(b, i, true), last);
        float w = 0.0f;
        for (int k = i; k < end; ++k) w += advance_of(b, b.units[static_cast<std::size_t>(k)]);
        if (x < left + w * 0.5f) return i;
        left += w;
        i = end;
    }
    return last;
}

// A place the toolkit's engine found for x in a row, moved out of the
// cluster it may fall in (a letter's marks, an emoji's parts) to the
// nearer edge.
int cluster_edge(EditBuffer& b, int position, float x) {
    const std::size_t at = byte_of(b, static_cast<std::size_t>(std::max(position, 0)));
    if (is_cluster_boundary(b.segmenter, b.text, at)) return position;
    const int first = cluster_step(b, position, false);
    const int last = cluster_step(b, position, true);
    const std::size_t r = row_starting_at(b, first);
    if (last > row_end_position(b, r)) return first;
    const float left = engine::x_in_row(b, r, first);
    const float right = engine::x_in_row(b, r, last);
    return x - left < right - x ? first : last;
}

// Left and Right, by cluster: without Shift a selection gives way to its edge.
void step(EditBuffer& b, bool forward, bool select) {
    auto& s = stb(b);
    stb_textedit_clamp(&b, &s);
    if (!select && STB_TEXT_HAS_SELECTION(&s)) {
        if (forward)
            stb_textedit_move_to_last(&b, &s);
        else
            stb_textedit_move_to_first(&s);
    } else {
        if (select) stb_textedit_prep_selection_at_cursor(&s);
        s.cursor = cluster_step(b, s.cursor, forward);
        if (select) s.select_end = s.cursor;
    }
    s.has_preferred_x = 0;
    b.at_row_end = false;
}

void vertical(EditBuffer& b, int delta, bool select) {
    if (b.rows.empty()) return;
    auto& s = stb(b);
    stb_textedit_clamp(&b, &s);
    if (select)
        stb_textedit_prep_selection_at_cursor(&s);
    else if (STB_TEXT_HAS_SELECTION(&s)) {
        if (delta < 0)
            stb_textedit_move_to_first(&s);
        else
            stb_textedit_move_to_last(&b, &s);
    }
    const CaretPlace from = engine::caret_place(b);
    const float goal = s.has_preferred_x ? s.preferred_x : from.x;
    const long target = std::clamp(static_cast<long>(from.row) + delta, 0L, static_cast<long>(b.rows.size()) - 1);
    const auto r = static_cast<std::size_t>(target);
    if (r != from.row) {
        s.cursor = position_at_x(b, r, goal);
        b.at_row_end = s.cursor == static_cast<int>(b.rows[r].first_unit + b.rows[r].units) && soft_end(b, r);
    }
    s.has_preferred_x = 1;
    s.preferred_x = goal;
    if (select) s.select_end = s.cursor;
}

void row_edge(EditBuffer& b, bool end, bool select) {
    if (b.rows.empty()) return;
    auto& s = stb(b);
    stb_textedit_clamp(&b, &s);
    if (select)
        stb_textedit_prep_selection_at_cursor(&s);
    else
        stb_textedit_move_to_first(&s);
    const std::size_t r = caret_row(b);
    s.cursor = end ? row_end_position(b, r) : static_cast<int>(b.rows[r].first_unit);
    b.at_row_end = end && soft_end(b, r);
    if (select) s.select_end = s.cursor;
    s.has_preferred_x = 0;
}

// The row under y, for a click at the end of a row.
void note_row_end(EditBuffer& b, float y) {
    if (b.rows.empty() || !(b.size > 0.0f)) return;
    const float row = std::clamp(std::floor(y / b.size), 0.0f, static_cast<float>(b.rows.size() - 1));
    const auto r = static_cast<std::size_t>(row);
    b.at_row_end = caret(b) == static_cast<int>(b.rows[r].first_unit + b.rows[r].units) && soft_end(b, r);
}

// Caret and selection in bytes, and back.
TextPlace place_of(EditBuffer& b) {
    auto& s = stb(b);
    stb_textedit_clamp(&b, &s);
    const auto at = [&](int unit) { return byte_of(b, static_cast<std::size_t>(std::max(unit, 0))); };
    return TextPlace{at(s.cursor), at(s.select_start), at(s.select_end)};
}

void place_at(EditBuffer& b, const TextPlace& place) {
    auto& s = stb(b);
    s.select_start = static_cast<int>(unit_of(b, place.select_start));
    s.select_end = static_cast<int>(unit_of(b, place.select_end));
    s.cursor = static_cast<int>(unit_of(b, place.cursor));
    s.has_preferred_x = 0;
    b.at_row_end = false;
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
    const std::size_t cursor = byte_of(b, static_cast<std::size_t>(std::max(stb(b).cursor, 0)));
    record(b.history, TextChange{kind, blank, before, TextPlace{cursor, cursor, cursor}, b.now, std::move(b.pending)});
    b.pending.clear();
}

// The units anew from the bytes, after the history changed them.
void units_from_text(EditBuffer& b, const TextPlace& place) {
    b.units = decode_units(b.text);
    reset_mark(b);
    b.stale = true;
    b.edited = true;
    b.pending.clear();
    place_at(b, place);
}

// The one row of a single line: every unit, a line break drawn as the
// replacement glyph.
TextRow line_row(const EditBuffer& b) {
    TextRow row{0, b.text.size(), 0, b.units.size(), 0.0f, false, true};
    for (const char32_t c : b.units) {
        row.width += advance_of(b, c);
        row.plain = row.plain && (c >= 0x20 ? c < stray_byte_base : c == '\t');
    }
    return row;
}

// Typed and pasted characters join the atlas like any text drawn: what a
// change brought is asked for when the rows are laid out again, the whole
// text in a new atlas or font.
void lay_out_rows(EditBuffer& b) {
    const bool asked = b.asked_font == b.font && b.asked_generation == b.generation;
    if (b.single_line) {
        request_glyphs(b.text);
        b.rows.assign(1, line_row(b));
    } else {
        const ChangedBytes changed = place_lines(b.segmenter, *b.places, b.text);
        if (asked)
            request_glyphs(std::string_view(b.text).substr(changed.first, changed.last - changed.first));
        else
            request_glyphs(b.text);
        b.rows = break_rows(b.segmenter, b.text, *b.font, b.size, b.wrap_width, b.places->at);
    }
    b.asked_font = b.font;
    b.asked_generation = b.generation;
}

}  // namespace

EditBuffer::EditBuffer() : places(std::make_shared<LinePlaces>()), state(std::make_unique<EngineState>()) {
    stb_textedit_initialize_state(&state->stb, 0);
}
EditBuffer::~EditBuffer() = default;
EditBuffer::EditBuffer(EditBuffer&&) noexcept = default;
EditBuffer& EditBuffer::operator=(EditBuffer&&) noexcept = default;

namespace engine {

void load(EditBuffer& b, std::string_view text, bool single_line) {
    b.units = decode_units(text);
    b.text.assign(text.data(), text.size());
    b.rows.clear();
    b.font = nullptr;
    b.places = std::make_shared<LinePlaces>();
    b.asked_font = nullptr;
    b.stale = false;
    b.edited = false;
    b.at_row_end = false;
    b.single_line = single_line;
    b.history = EditHistory{};
    b.pending.clear();
    reset_mark(b);
    stb_textedit_initialize_state(&stb(b), single_line ? 1 : 0);
}

void set_layout(EditBuffer& b, const ImFont& font, float size, float wrap_width) {
    const std::uint64_t generation = atlas_generation();
    if (!b.stale && b.generation == generation && b.font == &font && b.size == size && b.wrap_width == wrap_width &&
        !b.rows.empty())
        return;
    b.font = &font;
    b.size = size;
    b.wrap_width = wrap_width;
    b.generation = generation;
    if (b.stale)
        refresh(b);  // which lays the rows out
    else
        lay_out_rows(b);
}

void refresh(EditBuffer& b) {
    if (!b.stale && !b.rows.empty()) return;
    if (b.stale) {
        b.stale = false;
        // Stray bytes brought together by an edit may now form one character.
        if (std::any_of(b.units.begin(), b.units.end(), [](char32_t c) { return c >= stray_byte_base; })) {
            std::u32string again = decode_units(b.text);
            if (again.size() != b.units.size()) {
                const TextPlace place = place_of(b);
                b.units = std::move(again);
                reset_mark(b);
                place_at(b, place);
            }
        }
    }
    if (b.font && b.generation == atlas_generation()) lay_out_rows(b);
}

bool take_edit(EditBuffer& b) {
    const bool edited = b.edited;
    b.edited = false;
    return edited;
}

UnitRange selection(const EditBuffer& b) {
    const auto& s = stb(b);
    const int n = static_cast<int>(b.units.size());
    const int first = std::clamp(std::min(s.select_start, s.select_end), 0, n);
    const int last = std::clamp(std::max(s.select_start, s.select_end), 0, n);
    return UnitRange{first, last};
}

float x_in_row(const EditBuffer& b, std::size_t r, int position) {
    float x = 0.0f;
    const TextRow& row = b.rows[r];
    const std::size_t end = std::min(static_cast<std::size_t>(std::max(position, 0)), b.units.size());
    for (std::size_t i = row.first_unit; i < end; ++i) x += advance_of(b, b.units[i]);
    return x;
}

CaretPlace caret_place(EditBuffer& b) {
    refresh(b);
    if (b.rows.empty()) return CaretPlace{};
    const std::size_t r = caret_row(b);
    return CaretPlace{r, x_in_row(b, r, caret(b))};
}

void click(EditBuffer& b, float x, float y) {
    refresh(b);
    seal(b.history);
    auto& s = stb(b);
    stb_textedit_click(&b, &s, x, y);
    s.cursor = s.select_start = s.select_end = cluster_edge(b, s.cursor, x);
    note_row_end(b, y);
}

void drag(EditBuffer& b, float x, float y) {
    refresh(b);
    seal(b.history);
    auto& s = stb(b);
    stb_textedit_drag(&b, &s, x, y);
    s.cursor = s.select_end = cluster_edge(b, s.cursor, x);
    note_row_end(b, y);
}

void select_word(EditBuffer& b) {
    seal(b.history);
    auto& s = stb(b);
    stb_textedit_clamp(&b, &s);
    const WordPiece word = word_at(b.segmenter, b.text, byte_of(b, static_cast<std::size_t>(s.cursor)));
    s.select_start = static_cast<int>(unit_of(b, word.begin));
    s.select_end = s.cursor = static_cast<int>(unit_of(b, word.end));
    b.at_row_end = false;
}

void move(EditBuffer& b, Move how, bool select, int rows) {
    refresh(b);
    seal(b.history);
    switch (how) {
        case Move::Left:
            return step(b, false, select);
        case Move::Right:
            return step(b, true, select);
        case Move::WordLeft:
            return key(b, STB_TEXTEDIT_K_WORDLEFT, select);
        case Move::WordRight:
            return key(b, STB_TEXTEDIT_K_WORDRIGHT, select);
        case Move::TextStart:
            return key(b, STB_TEXTEDIT_K_TEXTSTART, select);
        case Move::TextEnd:
            return key(b, STB_TEXTEDIT_K_TEXTEND, select);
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
    auto& s = stb(b);
    s.select_start = 0;
    s.select_end = s.cursor = static_cast<int>(b.units.size());
    s.has_preferred_x = 0;
    b.at_row_end = false;
}

void type(EditBuffer& b, char32_t code) {
    // A value UTF-8 cannot hold would put bytes in the text that no file takes.
    if (!is_scalar_value(code) || (b.single_line && code == '\n')) return;
    const TextPlace before = start_change(b);
    key(b, static_cast<int>(code), false);
    finish_change(b, ChangeKind::Typing, is_white_space(code), before);
}

void erase(EditBuffer& b, bool forward, bool word) {
    const TextPlace before = start_change(b);
    auto& s = stb(b);
    // One character at a time grows a run; a word or a selection is a step of its own.
    const bool whole = word || STB_TEXT_HAS_SELECTION(&s);
    const ChangeKind kind = whole ? ChangeKind::Whole : forward ? ChangeKind::Delete : ChangeKind::Backspace;
    const bool blank = is_white_space(STB_TEXTEDIT_GETCHAR(&b, forward ? s.cursor : s.cursor - 1));
    // What goes is chosen first: the word, or the cluster after the caret,
    // or what Backspace takes of the cluster before it.
    if (word && !STB_TEXT_HAS_SELECTION(&s)) {
        key(b, forward ? STB_TEXTEDIT_K_WORDRIGHT : STB_TEXTEDIT_K_WORDLEFT, true);
    } else if (!STB_TEXT_HAS_SELECTION(&s)) {
        stb_textedit_clamp(&b, &s);
        const std::size_t at = byte_of(b, static_cast<std::size_t>(s.cursor));
        s.select_start = s.cursor;
        s.select_end = forward ? cluster_step(b, s.cursor, true)
                               : static_cast<int>(unit_of(b, backspace_start(b.segmenter, b.text, at)));
    }
    key(b, forward ? STB_TEXTEDIT_K_DELETE : STB_TEXTEDIT_K_BACKSPACE, false);
    finish_change(b, kind, blank, before);
}

std::string selected_text(const EditBuffer& b) {
    const UnitRange range = selection(b);
    return encode_units(std::u32string_view(b.units).substr(static_cast<std::size_t>(range.first),
                                                            static_cast<std::size_t>(range.last - range.first)));
}

void cut(EditBuffer& b) {
    const TextPlace before = start_change(b);
    stb_textedit_cut(&b, &stb(b));
    b.at_row_end = false;
    finish_change(b, ChangeKind::Whole, false, before);
}

bool paste(EditBuffer& b, std::string_view pasted) {
    if (pasted.size() > paste_limit) return false;
    const std::u32string units = pasted_units(pasted, b.single_line);
    if (units.empty()) return true;
    const TextPlace before = start_change(b);
    stb_textedit_paste(&b, &stb(b), units.data(), static_cast<int>(units.size()));
    b.at_row_end = false;
    finish_change(b, ChangeKind::Whole, false, before);
    return true;
}

void undo(EditBuffer& b) {
    refresh(b);
    seal(b.history);
    if (const std::optional<TextPlace> place = tessarel::undo(b.history, b.text)) units_from_text(b, *place);
}

void redo(EditBuffer& b) {
    refresh(b);
    seal(b.history);
    if (const std::optional<TextPlace> place = tessarel::redo(b.history, b.text)) units_from_text(b, *place);
}

void end_step(EditBuffer& b) { seal(b.history); }

}  // namespace engine

}  // namespace tessarel
