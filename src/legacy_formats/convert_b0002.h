#pragma once
// Turns "B0002" projects into current ones. Every old text, list and tick finds its place; what the
// old project lacks comes from the fresh records. Inputs are consumed: texts and lists are moved.

#include <vector>

#include "legacy_formats/records_b0002.h"
#include "model/project.h"

namespace tessarel {

// Installs the file's project and replaces the whole snapshot list with the file's snapshots.
void convert_quil_version_b0002(Project& project, std::vector<Project>& snapshots, QuilVersionB0002&& file);
Project convert_project0002(ProjectVersion0002&& old);
Participant convert_partner0002(Partner0002&& partner);
std::vector<Participant> convert_partner0002_list(std::vector<Partner0002>&& partners);
Attachments convert_attachments0002(Attachments0002&& attachments);
// Stored notes and references already have today's shape; the lists keep their storage.
std::vector<Note> convert_note_list(std::vector<Note0002>&& notes);
std::vector<Reference> convert_reference_list(std::vector<Reference0002>&& references);

}  // namespace tessarel
