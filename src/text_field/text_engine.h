#pragma once

#include "glyph_atlas/fonts.h"
#include "text/edit_history.h"
#include "text_field/field_input.h"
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

// A text being edited: the text in one form (UTF-8, as it enters a field:
// text_field/field_input.h), its wrapped rows, the caret, the selection and
// the undo history (text/edit_history.h). Every position is a byte
// offset into the text; the caret stands only between grapheme clusters.
namespace tessarel {

struct EditBuffer {
    std::string text;
    std::vector<TextRow> rows;  // of text, at wrap_width (one row on a single line)
    std::size_t caret = 0;
    std::size_t anchor = 0;  // the selection runs from here to the caret
    // A caret at the end of a row that wraps shows there rather than at the
    // start of the next row (the same byte).
    bool at_row_end = false;
    // Up and Down keep to the x they started from.
    bool has_goal_x = false;
    float goal_x = 0.0f;
    // The font the rows were measured with, looked up by its role whenever it
    // is used: an atlas published since frees the old fonts.
    FontRole role = FontRole::Body;
    bool measured = false;  // laid out with a font at all
    float size = 0.0f;
    float wrap_width = 0.0f;
    std::uint64_t generation = 0;  // of the atlas the rows were measured in
    bool stale = false;            // text changed since the rows were made
    bool edited = false;           // text changed since take_edit
    bool single_line = false;      // no line breaks typed, one row
    double now = 0.0;              // the toolkit's clock, for the pauses that end a step
    EditHistory history;
    std::vector<TextSwap> pending;  // the swaps of the change being made
    TextSegmenter segmenter;        // for its rows, clusters and words
    // Where its rows may end, following its changes; shared with whoever
    // lays out the same text (text_field/row_cache.h).
    std::shared_ptr<LinePlaces> places = std::make_shared<LinePlaces>();
    // The atlas generation and font its glyphs were asked for in: from then
    // on only what a change brings is asked for.
    std::uint64_t asked_generation = 0;
    FontRole asked_role = FontRole::Body;
    bool asked = false;
};

// Selection as bytes [first, last); empty when there is none.
struct ByteRange {
    std::size_t first = 0;
    std::size_t last = 0;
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
// changed. font is one of the current atlas's.
void set_layout(EditBuffer& buffer, const ImFont& font, float size, float wrap_width);
// Brings the rows up to date after edits.
void refresh(EditBuffer& buffer);
// Whether the text changed since the last call.
bool take_edit(EditBuffer& buffer);
// The font the rows are measured with, in the current atlas.
const ImFont& font(const EditBuffer& buffer);

ByteRange selection(const EditBuffer& buffer);
CaretPlace caret_place(EditBuffer& buffer);
// x of a position within its row, from the row's start.
float x_in_row(const EditBuffer& buffer, std::size_t row, std::size_t position);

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
