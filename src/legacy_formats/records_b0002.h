/*
 * Holds the plain value types the "B0002" readers fill, one struct per stored record, with
 * QuilVersionB0002 at the top holding a ProjectVersion0002 and its snapshots. Each struct has as
 * many members as the field count its reader takes by default, for example 14 for
 * ProjectVersion0002 and 8 for Programme0002. Every struct defaults ==, so two records are equal
 * only when all members, nested lists included in order, are equal.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/project.h"

namespace tessarel {

// Records of data version "B0002". Notes and references were stored with the fields of today's
// records (a note without its hint), and a date is the current record itself; they share the types.
using Note0002 = Note;
using Reference0002 = Reference;

// One record mixes the funding programme with the project's start and duration. Both dates use the
// current Date type and are read in the caller's zone.
struct Programme0002 {
    std::string title;  // the funding section's title
    std::string name;   // the programme's name
    std::string hyperlink;
    Date deadline;
    Date start;  // the project's start
    float duration = 0.0f;
    std::vector<Note0002> annotation;
    bool visible = false;
    friend bool operator==(const Programme0002&, const Programme0002&) = default;
};

struct Idea0002 {
    std::string title;
    std::vector<Note0002> notes;
    bool visible = false;
    friend bool operator==(const Idea0002&, const Idea0002&) = default;
};

struct References0002 {
    std::string title;
    std::vector<Reference0002> references;
    bool visible = false;
    friend bool operator==(const References0002&, const References0002&) = default;
};

struct PrelimResults0002 {
    std::string title;
    std::vector<Note0002> notes;
    bool visible = false;
    friend bool operator==(const PrelimResults0002&, const PrelimResults0002&) = default;
};

struct Contribution0002 {
    std::string title;
    std::vector<Note0002> notes;
    bool visible = false;
    friend bool operator==(const Contribution0002&, const Contribution0002&) = default;
};

struct Offer0002 {
    std::string title;
    std::vector<Note0002> notes;
    bool visible = false;
    friend bool operator==(const Offer0002&, const Offer0002&) = default;
};

// Has a participant's texts and four note lists, but no index list and no cv, which
// Participant0003 adds: 11 fields against 13.
struct Partner0002 {
    std::string name;
    std::string role;
    std::string affiliation;
    std::string hyperlink;
    std::string country;
    std::string expertise;
    std::vector<Note0002> contribution;
    std::vector<Note0002> team;
    std::vector<Note0002> resources;
    std::vector<Note0002> budget;
    bool visible = false;
    friend bool operator==(const Partner0002&, const Partner0002&) = default;
};

// Partners are a nested record list here, while industrial_partners and cooperation are plain note
// lists.
struct Team0002 {
    std::string title;
    std::vector<Partner0002> partners;
    std::vector<Note0002> industrial_partners;
    std::vector<Note0002> cooperation;
    bool visible = false;
    friend bool operator==(const Team0002&, const Team0002&) = default;
};

struct Scripting0002 {
    std::string title;
    ScriptingChoice choice = ScriptingChoice::Myself;
    std::vector<Note0002> notes;
    bool visible = false;
    friend bool operator==(const Scripting0002&, const Scripting0002&) = default;
};

struct Literature0002 {
    std::string title;
    std::vector<Note0002> notes;
    std::vector<Reference0002> references;
    bool visible = false;
    friend bool operator==(const Literature0002&, const Literature0002&) = default;
};

struct ExpectedResults0002 {
    std::string title;
    std::vector<Note0002> notes;
    bool visible = false;
    friend bool operator==(const ExpectedResults0002&, const ExpectedResults0002&) = default;
};

struct Attachments0002 {
    std::string title;
    std::vector<Note0002> notes_1;
    std::vector<Note0002> notes_2;
    std::vector<Note0002> notes_3;
    bool visible = false;
    friend bool operator==(const Attachments0002&, const Attachments0002&) = default;
};

// Fourteen fields: record, owner as a pair of texts, the working name as a plain string, then
// eleven sections. Unlike ProjectVersion0003 it has no resolution, no index list and no budget.
struct ProjectVersion0002 {
    std::string record;
    std::pair<std::string, std::string> owner;
    std::string working_name;
    Programme0002 funding_program;
    Idea0002 idea;
    References0002 references;
    PrelimResults0002 prelim_results;
    Contribution0002 contribution;
    Offer0002 offer;
    Team0002 team;
    Scripting0002 scripting;
    Literature0002 survey;
    ExpectedResults0002 expected_results;
    Attachments0002 attachments;
    friend bool operator==(const ProjectVersion0002&, const ProjectVersion0002&) = default;
};

// The whole file: the data-version tag, the project being edited and the snapshots, oldest first.
struct QuilVersionB0002 {
    // The tag is read as the first of the file's three fields, before the project and snapshots.
    std::string tag;
    ProjectVersion0002 project;
    std::vector<ProjectVersion0002> snapshots;
    friend bool operator==(const QuilVersionB0002&, const QuilVersionB0002&) = default;
};

}  // namespace tessarel
