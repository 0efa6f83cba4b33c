#pragma once

#include "text/line_places.h"
#include "text_field/text_rows.h"
#include "text/text_segmenter.h"

#include <imgui.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// Rows of wrapped texts kept between frames, for the note fields not being
// edited and the preview's labels alike: a text out of view then costs a
// comparison instead of a layout, and the scroll height stays exact because
// rows are reused only for the same text, font size, width and atlas.
namespace tessarel {

// The rows of a text at one width and font size, measured with the fonts of
// one atlas generation (the font pointer is only compared within it: a later
// atlas may make its font where a freed one was).
struct RowLayout {
    std::uint64_t generation = 0;
    const ImFont* font = nullptr;
    float size = 0.0f;
    float wrap_width = 0.0f;
    std::vector<TextRow> rows;  // none while the layout is unused
    float widest = 0.0f;        // of the rows
    int used = 0;               // the toolkit's frame count
};

// A text as it was laid out, with a layout for each of the two widths a note
// is shown at: its field in the editor and its label in the preview. The
// places where its rows may end serve both layouts and follow its changes:
// they are let go once both layouts are of this frame, or with the next
// pruning. While the text is edited, the edit's places serve instead.
struct RememberedText {
    LinePlaces places;                       // its text, and its places while found
    std::weak_ptr<const LinePlaces> edited;  // those of the text's edit, while they are of its text
    std::array<RowLayout, 2> layouts;
    // The atlas generation and font its glyphs were asked for in: from then
    // on only what a change brings is asked for.
    std::uint64_t asked_generation = 0;
    const ImFont* asked_font = nullptr;
};

struct RowCache {
    std::unordered_map<const std::string*, RememberedText> texts;  // by the text's owner
    TextSegmenter segmenter;                                       // for every text laid out anew
};

// The rows of text in font at size, wrapping at wrap_width: kept ones when
// they were laid out for the same text, size, width and atlas, otherwise laid
// out anew (asking for the text's glyphs, so that scrolling never waits for
// the atlas to grow).
const RowLayout& cached_rows(RowCache& cache, const std::string& text, const ImFont& font, float size,
                             float wrap_width);

// The places of the edit of text, for its rows while they are of its text.
void share_edited_places(RowCache& cache, const std::string& text, const std::shared_ptr<const LinePlaces>& places);

// Drops the layouts last used before frame, and the texts left with none;
// lets go of every text's kept places.
void forget_rows_unused_since(RowCache& cache, int frame);

}  // namespace tessarel
