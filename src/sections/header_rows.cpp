/*
 * Draws the header row of each section block through one helper, header_row. Each show_*_header
 * supplies its title and its own help text; the plain header supplies none and gets no info
 * button. The key-references and funding headers add a "+" on the same line. When it is clicked,
 * they append a default item to the vector they were given, during the header's own drawing. A new
 * funding programme has its deadline set to today from the SectionUi first.
 */
#include "sections/header_rows.h"

#include "ui/widgets.h"

#include <imgui.h>

namespace tessarel {

namespace {

// Each help text below belongs to one header function and is shown by that header's info button.
constexpr const char* working_name_info =
    "Give this project a descriptive working name.\n"
    "You may change the project title later.\n"
    "\n"
    "At this stage, the focus is on clarity, not on crafting the perfect title. Once the project is more "
    "developed, you can come back and choose a name that sounds compelling and really captures your vision.";

constexpr const char* idea_info =
    "The purpose of this section is to present your idea of the project.\n"
    "\n"
    "Mention and list any simple illustrative figures in the notes: a sketch, a diagram or a short table often "
    "tells your partners more than a long paragraph does.\n"
    "\n"
    "New notes are added with the 'Add a note' button. A note is included in the document by ticking the box "
    "next to it, and unticking the ☑ (checkbox) hides it again.\n"
    "\n"
    "Tip: you can keep different versions of the same idea side by side and tick the one you like best. A note "
    "is deleted with the 🗑 (trash) icon, which cannot ever be undone.";

constexpr const char* key_references_info =
    "The purpose of this section is to suggest a short list of\n"
    "key sources supporting your application.";

constexpr const char* funding_info =
    "This section’s all about giving your partners a quick idea of what this project call is about—and when "
    "it’s happening!\n"
    "\n"
    "The calls of funding programmes come with long, detailed documents: goals, requirements, deadlines, "
    "participation rules and more. This section keeps to the essentials that partners need to decide whether "
    "the call is worth exploring any further.\n"
    "\n"
    "Most partners won’t have the time to read all of the full documents, so a simple and clear summary here "
    "helps them see at a glance whether the call really fits their own team and plans.";

constexpr const char* scope_info =
    "Draft supposed project stages or work plan, e.g. task list, mention existing and required equipment, "
    "facilities, software, etc.";

constexpr const char* timeline_info =
    "Assess the time required for performing each part of the project. Develop a realistic timeline that "
    "outlines the major milestones and activities of the project";

constexpr const char* scripting_info =
    "The purpose of this section is to give your partners a clue\n"
    "who will write the Project Proposal for the application.";

constexpr const char* team_info =
    "The purpose of this section is to tell and show\n"
    "how the suggested contributors to the project\n"
    "can compose a balanced and effective team\n"
    "to succeed in the project.";

constexpr const char* prelim_results_info =
    "The purpose of this section is to present preliminary results\n"
    "which make you believe in the success of this project.";

constexpr const char* budget_info = "Describe budget estimates, for each partner team and for the whole project";

// With a null info string, nothing is placed after the tick row, not even SameLine. A caller that
// adds a "+" starts its own SameLine.
void header_row(const char* title, bool& visible, const char* info) {
    tick_row(visible, title);
    if (!info) return;
    ImGui::SameLine();
    info_button(info);
}

}  // namespace

// The hover text is attached to the button just drawn. The click is returned so the caller decides
// what to append.
bool add_item_button(const char* hover) {
    const bool clicked = ImGui::Button("+");
    hover_text(hover);
    return clicked;
}

void show_working_name_header(bool& visible) { header_row("Project Title", visible, working_name_info); }

void show_idea_header(const std::string& title, bool& visible) { header_row(title.c_str(), visible, idea_info); }

void show_key_references_header(const std::string& title, bool& visible, std::vector<Reference>& references) {
    header_row(title.c_str(), visible, key_references_info);
    ImGui::SameLine();
    // A default Reference is appended at once, while the header row is being drawn.
    if (add_item_button("Add a reference")) references.push_back(Reference{});
}

void show_funding_header(const std::string& title, bool& visible, std::vector<Programme>& programmes,
                         const SectionUi& ui) {
    header_row(title.c_str(), visible, funding_info);
    ImGui::SameLine();
    // The new programme's deadline is set to today from ui before the programme is appended,
    // instead of keeping Programme's default date.
    if (add_item_button("Add a funding program")) {
        Programme programme;
        programme.deadline = today(ui);
        programmes.push_back(std::move(programme));
    }
}

void show_scope_header(const std::string& title, bool& visible) { header_row(title.c_str(), visible, scope_info); }

void show_timeline_header(const std::string& title, bool& visible) {
    header_row(title.c_str(), visible, timeline_info);
}

void show_scripting_header(const std::string& title, bool& visible) {
    header_row(title.c_str(), visible, scripting_info);
}

void show_team_header(const std::string& title, bool& visible) { header_row(title.c_str(), visible, team_info); }

void show_prelim_results_header(const std::string& title, bool& visible) {
    header_row(title.c_str(), visible, prelim_results_info);
}

void show_budget_header(const std::string& title, bool& visible) { header_row(title.c_str(), visible, budget_info); }

// Used for sections that have no help text: the row is only the tick and the title.
void show_plain_header(const std::string& title, bool& visible) { header_row(title.c_str(), visible, nullptr); }

}  // namespace tessarel
