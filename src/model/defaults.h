#pragma once
// The fresh project and the fresh record of each section. Editors and previews show a
// section's fresh title while the user's title is empty.

#include <string_view>

#include "model/clock.h"
#include "model/project.h"

namespace tessarel {

// Titles of the fresh sections (the working name's is empty and has no fallback).
inline constexpr std::string_view DEFAULT_IDEA_TITLE = "Idea";
inline constexpr std::string_view DEFAULT_KEY_REFERENCES_TITLE = "Key References";
inline constexpr std::string_view DEFAULT_FUNDING_TITLE = "Funding Options";
inline constexpr std::string_view DEFAULT_SCOPE_TITLE = "Project Scope: Objectives and Planned Activities";
inline constexpr std::string_view DEFAULT_TIMELINE_TITLE = "Timeline";
inline constexpr std::string_view DEFAULT_SCRIPTING_TITLE = "Who Will Write The Project Proposal";
inline constexpr std::string_view DEFAULT_TEAM_TITLE = "Team";
inline constexpr std::string_view DEFAULT_PRELIM_RESULTS_TITLE = "Preliminary Results";
inline constexpr std::string_view DEFAULT_METHODOLOGY_TITLE = "Research Methodology";
inline constexpr std::string_view DEFAULT_OUTCOMES_TITLE = "Expected Results, Impact and Dissemination";
inline constexpr std::string_view DEFAULT_LITERATURE_TITLE = "Literature Survey";
inline constexpr std::string_view DEFAULT_RESOURCES_TITLE = "Resources";
inline constexpr std::string_view DEFAULT_BUDGET_TITLE = "Budget Estimates";
inline constexpr std::string_view DEFAULT_ATTACHMENTS_TITLE = "Attachments";

// The fresh title of a section variety (0..13); empty for the working name and others.
std::string_view default_section_title(VarietyKind kind);

// Today's local date; its moment is the current local date and time (not 00:01:01).
Date today_ymd(const TimeZone& zone);
Date today_ymd();  // in the machine's zone

Project default_project(const TimeZone& zone);
Project default_project();

Team default_team();
Scope default_scope();
Idea default_idea();
Outcomes default_outcomes();
Timeline default_timeline(const TimeZone& zone);
Timeline default_timeline();
Budget default_budget();

// The index list that every participant made by opening a file starts with.
std::vector<Segment> default_participant_index_list();

}  // namespace tessarel
