#pragma once

#include "model/project.h"
#include "sections/section_ui.h"

#include <cstdint>
#include <string>

namespace tessarel {

void edit_timeline(Timeline& timeline, const SectionUi& ui, bool edit_section_titles, std::uint64_t level);
void preview_timeline(const Timeline& timeline, const SectionUi& ui, std::uint64_t level);

void show_timeline_body(Timeline& timeline, const SectionUi& ui, bool edit_section_titles, std::uint64_t level);
// The two grid rows: start date (its moment rebuilt after the fields) and duration.
void show_timeline_schedule(Date& start, float& duration, const SectionUi& ui);
void show_start_label();
void show_duration_label();
void show_milestones_label();
// The duration drag, 0 to 10 years, and its unit.
void show_duration_field(float& duration);

// The shortest text that reads back as the same float, no point for whole numbers.
std::string duration_text(float duration);
// "year" for exactly 1, else "years".
const char* duration_unit(float duration);

}  // namespace tessarel
