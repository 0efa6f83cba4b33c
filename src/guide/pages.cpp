/*
 * Stores each guide page's text as a constant table of blocks and draws a page from its table.
 * guide_page_blocks picks the table for a GuidePage. draw_guide_page sets every block of that
 * table in the one GuideTextFormat under the page heading, and each guide_page_* function draws
 * one fixed page through it. A block's kind chooses between a justified paragraph and the two
 * bullet-row drawers. The spacing before a block depends on the kind of the block before it, so
 * the order of a table is also its layout order. The tables are string_views into static literals,
 * so the returned spans stay valid for the whole run.
 */
#include "guide/pages.h"

#include "guide/bullet_rows.h"
#include "guide/justified_text.h"
#include "glyph_atlas/fonts.h"
#include "ui/widgets.h"

#include <vector>

namespace tessarel {
namespace {

// Two paragraphs and no bullets, so each block gets its own 10-point space.
constexpr GuideBlock about_blocks[] = {
    {GuideBlockKind::Paragraph,
     "Preparing a research project often involves a lot of groundwork: browsing relevant "
     "publications, gathering extra information, refining ideas, selecting the right "
     "programme call, finding strong partners and collaborating with them on a range of "
     "details. Quillary is meant to support you through all these early stages, as an "
     "organiser that offers hints and guides along the way."},
    {GuideBlockKind::Paragraph,
     "When you've completed this Quillary, filling in the official proposal forms should be "
     "much easier: you simply copy and paste what you have already put together right here."},
};

// The only table that mixes both bullet kinds: the two short rows use BulletRow and the two longer
// ones BulletRowWrapped. All four follow one another, so draw_guide_page puts a single space
// before the first of them.
constexpr GuideBlock introduction_blocks[] = {
    {GuideBlockKind::Paragraph,
     "To succeed in a funding competition, a groundbreaking idea is essential, but putting "
     "together the right team comes first."},
    {GuideBlockKind::Paragraph,
     "Creating an effective, well-balanced team means finding the right words to share the "
     "programme call, the idea and the contribution you hope for from each partner. It is a "
     "process of listening to feedback, negotiating differences and refining ideas, and of "
     "weaving it all together into a compelling vision that everyone shares."},
    {GuideBlockKind::Paragraph, "This Quillary is designed to make that process smoother by helping you:"},
    {GuideBlockKind::BulletRow, "outline the funding programme,"},
    {GuideBlockKind::BulletRow, "refine and clarify your project idea,"},
    {GuideBlockKind::BulletRowWrapped,
     "find the best way to inspire each partner towards their unique contribution, and"},
    {GuideBlockKind::BulletRowWrapped, "prepare key sections of the project for final application forms."},
    {GuideBlockKind::Paragraph, "With these tools, bringing your vision to life becomes much more manageable."},
};

// Paragraphs only, so a space comes before each of the three blocks.
constexpr GuideBlock structure_blocks[] = {
    {GuideBlockKind::Paragraph,
     "While project writers may be familiar with starting from a blank sheet, Quillary "
     "offers a ready-made structure instead, one that supports collaboration and "
     "clarity. With a clear structure from the outset, your project can take shape step by "
     "step as understanding and alignment grow among the members of your team. This speeds "
     "up the early stages of the work and takes away much of the stress you may feel, "
     "because information flows in a natural order while it is gathered, refined and "
     "organised."},
    {GuideBlockKind::Paragraph,
     "We suggest starting with the Quillary’s simplest view, which holds just four sections, "
     "Project Title, Idea, Funding, and Timeline, as the foundation on which your "
     "narrative is built. As your ideas evolve, expose more sections to raise the level of "
     "detail step by step. Use the 'Details' control in the top right corner of the window "
     "to widen or narrow the range of sections that are in sight while you work. At any time "
     "you can show or hide whole sections, or single passages of text, in the 'Preview' panel "
     "by ticking or unticking the boxes next to their titles, so that the preview always holds "
     "exactly what you want to present."},
    {GuideBlockKind::Paragraph,
     "This gradual approach streamlines the early stages and lets you organise and expand "
     "your narrative as it develops further."},
};

// The fourth paragraph sends the reader to the page built from how_to_save_blocks, naming it by
// its title.
constexpr GuideBlock how_to_edit_blocks[] = {
    {GuideBlockKind::Paragraph, "On the editing panel, you are free to add details to your project."},
    {GuideBlockKind::Paragraph,
     "Don’t worry if your first notes are unfinished or rough: you can duplicate, hide, "
     "reveal or delete them whenever you need to. A new note appears in view as soon as the "
     "checkbox next to it is ticked, and unticking the box hides it again. Whole sections "
     "are concealed or exposed in just the same way."},
    {GuideBlockKind::Paragraph,
     "When starting a new project, you will probably find the preview panel empty. To bring "
     "a section into view, tick the box next to its title, or simply click the title of "
     "the section."},
    {GuideBlockKind::Paragraph,
     "As you develop your project, you will find yourself copying, pasting and rearranging "
     "notes to try out different versions of your narrative. Any version can be kept for a "
     "while as a project snapshot. These 'snapshots' capture and name the stages of your "
     "project, so that you can return to any of them later and save the ones you want. See "
     "'How to Save Your Project' for the details."},
    {GuideBlockKind::Paragraph,
     "This structured approach gives you the flexibility to build and share your project in "
     "whatever way happens to suit you."},
};

// Both bullet rows are long sentences and use the wrapped kind. They sit between two paragraphs,
// so one space comes before the first row and the closing paragraph gets its own.
constexpr GuideBlock how_to_save_blocks[] = {
    {GuideBlockKind::Paragraph,
     "To keep a quick backup of your work, take a snapshot. A snapshot captures the current "
     "state of your project, including every tick and edit you have made, and snapshots stay "
     "available until you close the application."},
    {GuideBlockKind::Paragraph, "To save your project, Quillary gives you two options:"},
    {GuideBlockKind::BulletRowWrapped,
     "'Menu: File – Make a snapshot': makes a temporary version of your project that is kept "
     "while the application runs. Snapshots are not saved permanently on your disk."},
    {GuideBlockKind::BulletRowWrapped,
     "'Menu: File – Save': saves your project permanently on your disk as a file with the "
     "'.q' extension, in any folder you choose, or in a new folder that you create for "
     "keeping all your projects together."},
    {GuideBlockKind::Paragraph,
     "By saving your work regularly, you keep track of your progress and gain real peace of mind "
     "as your project evolves."},
};

// A single paragraph, so the page draws as the heading, one space and one block.
constexpr GuideBlock help_blocks[] = {
    {GuideBlockKind::Paragraph,
     "In addition to this guide, hints and tips are available right in the editor through "
     "the 'ℹ' icons next to section titles and lists. Rest the pointer on an icon and its "
     "hover text appears: a brief tip for quick reference, often followed by a more detailed "
     "explanation for deeper guidance. The icons only show this text, and clicking them does "
     "nothing, so you can check them as often as you like and get just the level of help you "
     "need."},
};

// Both bullet kinds count, so a BulletRow followed by a BulletRowWrapped still continues one run,
// as in the introduction table.
bool is_bullet(GuideBlockKind kind) { return kind != GuideBlockKind::Paragraph; }

}  // namespace

// Returns the whole constant table as a span, and each case covers one GuidePage. A value outside
// them falls through to an empty span, for which draw_guide_page draws no blocks after the
// heading.
std::span<const GuideBlock> guide_page_blocks(GuidePage page) {
    switch (page) {
        case GuidePage::About:
            return about_blocks;
        case GuidePage::Introduction:
            return introduction_blocks;
        case GuidePage::Structure:
            return structure_blocks;
        case GuidePage::HowToEdit:
            return how_to_edit_blocks;
        case GuidePage::HowToSave:
            return how_to_save_blocks;
        case GuidePage::Help:
            return help_blocks;
    }
    return {};
}

void draw_guide_page(GuidePage page, const GuideTextFormat& format) {
    const std::span<const GuideBlock> blocks = guide_page_blocks(page);
    // Runs are built for every block before anything is drawn, so that runs[i] pairs with
    // blocks[i]. Each run copies its text into a std::string because GuideText owns its text, and
    // all runs share the one format.
    std::vector<GuideText> runs;
    runs.reserve(blocks.size());
    for (const GuideBlock& block : blocks) runs.push_back({std::string(block.text), format});
    // One bullet run, reused by every bullet row of the page.
    const GuideText bullet{guide_bullet, format};

    styled_label(guide_page_title(page), FontRole::Heading);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const GuideBlockKind kind = blocks[i].kind;
        // A run of bullet rows shares the one space before it.
        const bool continues_run = i > 0 && is_bullet(kind) && is_bullet(blocks[i - 1].kind);
        // Traced through the introduction table (three paragraphs, four bullets, one paragraph):
        // spaces come before blocks 0, 1, 2, 3 and 7, which makes five spaces for eight blocks.
        if (!continues_run) space(10.0f);
        switch (kind) {
            case GuideBlockKind::Paragraph:
                // Paragraphs take the run by reference. The bullet drawers below take it by value,
                // and moving it is fine because each run is used exactly once.
                guide_text_block(runs[i]);
                break;
            case GuideBlockKind::BulletRow:
                guide_bullet_row(bullet, std::move(runs[i]));
                break;
            case GuideBlockKind::BulletRowWrapped:
                guide_bullet_row_wrapped(bullet, std::move(runs[i]));
                break;
        }
    }
}

// Fixed entry points, one per page, that differ only in the GuidePage they pass.
void guide_page_about(const GuideTextFormat& format) { draw_guide_page(GuidePage::About, format); }
void guide_page_introduction(const GuideTextFormat& format) { draw_guide_page(GuidePage::Introduction, format); }
void guide_page_structure(const GuideTextFormat& format) { draw_guide_page(GuidePage::Structure, format); }
void guide_page_how_to_edit(const GuideTextFormat& format) { draw_guide_page(GuidePage::HowToEdit, format); }
void guide_page_how_to_save(const GuideTextFormat& format) { draw_guide_page(GuidePage::HowToSave, format); }
void guide_page_help(const GuideTextFormat& format) { draw_guide_page(GuidePage::Help, format); }

}  // namespace tessarel
