#pragma once

#include <string>
#include <vector>

#include "model/project.h"

namespace tessarel {

// Records of data version "B0003". Each is stored field for field as today's record of the same
// shape (notes without their hint), so the in-memory records are today's records themselves.
using Note0003 = Note;
using Date0003 = Date;
using Segment0003 = Segment;
using Reference0003 = Reference;
using References0003 = References;
using Programme0003 = Programme;
using Participant0003 = Participant;
using Attachments0003 = Attachments;
using Budget0003 = Budget;
using FundingOptions0003 = FundingOptions;
using Idea0003 = Idea;
using Literature0003 = Literature;
using Methodology0003 = Methodology;
using Outcomes0003 = Outcomes;
using PrelimResults0003 = PrelimResults;
using Resources0003 = Resources;
using Scope0003 = Scope;
using Scripting0003 = Scripting;
using Team0003 = Team;
using Timeline0003 = Timeline;
using ProjectTitle0003 = ProjectTitle;
using ProjectVersion0003 = Project;

// The whole file: the data-version tag, the project being edited and the snapshots, oldest first.
struct QuilVersionB0003 {
    std::string tag;
    ProjectVersion0003 project;
    std::vector<ProjectVersion0003> snapshots;
    friend bool operator==(const QuilVersionB0003&, const QuilVersionB0003&) = default;
};

}  // namespace tessarel
