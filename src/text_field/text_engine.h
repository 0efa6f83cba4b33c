#pragma once

#include "text_field/text_rows.h"

#include <imgui.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A text being edited, over the toolkit's own editing engine: the text as
// units (ui/text_rows.h), its wrapped rows, the caret, the selection and the
// undo history. Positions count units.
namespace tessarel {

struct EngineState;  // the engine's caret, selection and undo

struct EditBuffer {
    EditBuffer();
    ~EditBuffer();
    EditBuffer(EditBuffer&&) noexcept;
    EditBuffer& operator=(EditBuffer&&) noexcept;

    std::u32string units;
    std::string text;           // the units as bytes
    std::vector<TextRow> rows;  // of text, at wrap_width
    const ImFont* font = nullptr;
    float size = 0.0f;
    float wrap_width = 0.0f;
    // Of the atlas the rows were measured with: font is never used in a later one.
    std::uint64_t generation = 0;
    bool stale = false;       // units changed since text and rows were made
    bool at_row_end = false;  // a caret at a soft break shows at the end of the row before it
    std::unique_ptr<EngineState> engine;
};

// Starts editing text: caret at its start, no history.
void load(EditBuffer& buffer, std::string_view text);
// Lays the rows out again when the atlas's generation, the font or the width
// changed.
void set_layout(EditBuffer& buffer, const ImFont& font, float size, float wrap_width);
// Brings text and rows up to date with the units after edits; true when the
// text changed.
bool refresh(EditBuffer& buffer);

int caret(const EditBuffer& buffer);
// Selection as [first, last); empty when there is none.
struct UnitRange {
    int first = 0;
    int last = 0;
};
UnitRange selection(const EditBuffer& buffer);
// Row of the caret and its x from the row's start.
struct CaretPlace {
    std::size_t row = 0;
    float x = 0.0f;
};
CaretPlace caret_place(EditBuffer& buffer);
// x of a position within its row, from the row's start.
float x_in_row(const EditBuffer& buffer, std::size_t row, int position);

// Mouse, in pixels from the first row's top left corner.
void click(EditBuffer& buffer, float x, float y);
void drag(EditBuffer& buffer, float x, float y);
void select_word(EditBuffer& buffer);

enum class Move { Left, Right, WordLeft, WordRight, Up, Down, RowStart, RowEnd, TextStart, TextEnd };
// rows is how far Up and Down go (a page or one row).
void move(EditBuffer& buffer, Move how, bool select, int rows = 1);
void select_all(EditBuffer& buffer);

void type(EditBuffer& buffer, char32_t code);
void erase(EditBuffer& buffer, bool forward, bool word);
// The selection's text, bytes as they are.
std::string selected_text(const EditBuffer& buffer);
void cut(EditBuffer& buffer);
// Replaces the selection with pasted text; line breaks stay, carriage returns
// and other control characters go.
void paste(EditBuffer& buffer, std::string_view pasted);
void undo(EditBuffer& buffer);
void redo(EditBuffer& buffer);

}  // namespace tessarel
