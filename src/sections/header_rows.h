#pragma once

#include "model/project.h"
#include "sections/section_ui.h"

#include <string>
#include <vector>

// The header rows of the section blocks: after the expand arrow, the tick box
// and the title toggle on the same `visible`, then the info button where the
// section has one, and a "+" in the two sections whose items are added there.
namespace tessarel {

void show_working_name_header(bool& visible);
void show_idea_header(const std::string& title, bool& visible);
void show_key_references_header(const std::string& title, bool& visible, std::vector<Reference>& references);
void show_funding_header(const std::string& title, bool& visible, std::vector<Programme>& programmes,
                         const SectionUi& ui);
void show_scope_header(const std::string& title, bool& visible);
void show_timeline_header(const std::string& title, bool& visible);
void show_scripting_header(const std::string& title, bool& visible);
void show_team_header(const std::string& title, bool& visible);
void show_prelim_results_header(const std::string& title, bool& visible);
void show_budget_header(const std::string& title, bool& visible);
void show_plain_header(const std::string& title, bool& visible);

// The "+" of a header or label row; true when clicked.
bool add_item_button(const char* hover);

}  // namespace tessarel
