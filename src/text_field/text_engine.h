#pragma once

#include "text/edit_history.h"
#include "text/line_places.h"
#include "text_field/text_rows.h"
#include "text/text_segmenter.h"

#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A text being edited, over the toolkit's own editing engine: the text as
// units (text/text_units.h), its wrapped rows, the caret, the selection and the
// undo history (text/edit_history.h, recorded where the engine changes
// the units; the engine's own undo is left unused). Positions count units.
namespace tessarel {

struct EngineState;  // the engine's caret and selection

// Pasted text beyond this many bytes is refused.
inline constexpr std::size_t paste_limit = std::size_t{16} << 20;

struct EditBuffer {
    EditBuffer();
    ~EditBuffer();
    EditBuffer(EditBuffer&&) noexcept;
    EditBuffer& operator=(EditBuffer&&) noexcept;

    std::u32string units;
    std::string text;           // the units as bytes, kept so with every change
    std::vector<TextRow> rows;  // of text, at wrap_width (one row on a single line)
    const ImFont* font = nullptr;
    float size = 0.0f;
    float wrap_width = 0.0f;
    // Of the atlas the rows were measured with: font is never used in a later one.
    std::uint64_t generation = 0;
    bool stale = false;        // units changed since the rows were made
    bool edited = false;       // text changed since take_edit
    bool at_row_end = false;   // a caret at a soft break shows at the end of the row before it
    bool single_line = false;  // no line breaks typed, one row, a line break drawn as U+FFFD
    double now = 0.0;          // the toolkit's clock, for the pauses that end a step
    EditHistory history;
    std::vector<TextSwap> pending;  // the swaps of the change being made
    // A unit and its byte offset, where the last change ended: places near it
    // are turned into bytes without counting from the start.
    std::size_t mark_unit = 0;
    std::size_t mark_byte = 0;
    TextSegmenter segmenter;  // for its rows, clusters and words
    // Where its rows may end, following its changes; shared with whoever
    // lays out the same text (text_field/row_cache.h).
    std::shared_ptr<LinePlaces> places;
    // The atlas generation its glyphs were asked for in: from then on only
    // what a change brings is asked for.
    std::uint64_t asked_generation = 0;
    const ImFont* asked_font = nullptr;
    std::unique_ptr<EngineState> state;
};

// Selection as [first, last); empty when there is none.
struct UnitRange {
    int first = 0;
    int last = 0;
};
// Row of the caret and its x from the row's start.
struct CaretPlace {
    std::size_t row = 0;
    float x = 0.0f;
};
enum class Move { Left, Right, WordLeft, WordRight, Up, Down, RowStart, RowEnd, TextStart, TextEnd };

// What the engine does to a buffer.
namespace engine {

// Starts editing text: caret at its start, no history.
void load(EditBuffer& buffer, std::string_view text, bool single_line = false);
// Lays the rows out again when the atlas's generation, the font or the width
// changed.
void set_layout(EditBuffer& buffer, const ImFont& font, float size, float wrap_width);
// Brings the units and rows up to date after edits.
void refresh(EditBuffer& buffer);
// Whether the text changed since the last call.
bool take_edit(EditBuffer& buffer);

UnitRange selection(const EditBuffer& buffer);
CaretPlace caret_place(EditBuffer& buffer);
// x of a position within its row, from the row's start.
float x_in_row(const EditBuffer& buffer, std::size_t row, int position);

// Mouse, in pixels from the first row's top left corner.
void click(EditBuffer& buffer, float x, float y);
void drag(EditBuffer& buffer, float x, float y);
void select_word(EditBuffer& buffer);

// rows is how far Up and Down go (a page or one row).
void move(EditBuffer& buffer, Move how, bool select, int rows = 1);
void select_all(EditBuffer& buffer);

// Changes, each recorded in the history at buffer.now.
void type(EditBuffer& buffer, char32_t code);
void erase(EditBuffer& buffer, bool forward, bool word);
// The selection's text, bytes as they are.
std::string selected_text(const EditBuffer& buffer);
void cut(EditBuffer& buffer);
// Replaces the selection with pasted text as pasted_units makes it
// (text_field/field_input.h). False when refused for its size: more than
// 16 MiB leaves the text as it was.
bool paste(EditBuffer& buffer, std::string_view pasted);
// Takes back or makes again one step of the history, with its caret and
// selection.
void undo(EditBuffer& buffer);
void redo(EditBuffer& buffer);
// The next change starts a step of its own (the caret moved, the field was left).
void end_step(EditBuffer& buffer);

}  // namespace engine

}  // namespace tessarel
