#pragma once
// Readers of the records of data version "B0003", in the manner of the "B0002" readers: fields in
// file order, the first failure kept by the reader, `elements` the record's own field count.

#include <cstddef>
#include <vector>

#include "legacy_formats/records_b0003.h"
#include "model/byte_encoding.h"
#include "model/clock.h"

namespace tessarel {

ReadResult<QuilVersionB0003> read_quil_version_b0003(ByteSpan bytes, const TimeZone& zone);
ReadResult<QuilVersionB0003> read_quil_version_b0003(ByteSpan bytes);  // in the machine's zone

QuilVersionB0003 read_quil_version_b0003_record(ByteReader& reader, const TimeZone& zone, std::size_t elements = 3);
ProjectVersion0003 read_project_version0003(ByteReader& reader, const TimeZone& zone, std::size_t elements = 18);
std::vector<ProjectVersion0003> read_project_version0003_list(ByteReader& reader, const TimeZone& zone);
Attachments0003 read_attachments0003(ByteReader& reader, std::size_t elements = 5);
Budget0003 read_budget0003(ByteReader& reader, std::size_t elements = 9);
FundingOptions0003 read_funding_options0003(ByteReader& reader, const TimeZone& zone, std::size_t elements = 3);
Programme0003 read_programme0003(ByteReader& reader, const TimeZone& zone, std::size_t elements = 5);
std::vector<Programme0003> read_programme0003_list(ByteReader& reader, const TimeZone& zone);
Idea0003 read_idea0003(ByteReader& reader, std::size_t elements = 8);
References0003 read_references0003(ByteReader& reader, std::size_t elements = 3);
Reference0003 read_reference0003(ByteReader& reader, std::size_t elements = 4);
std::vector<Reference0003> read_reference0003_list(ByteReader& reader);
Literature0003 read_literature0003(ByteReader& reader, std::size_t elements = 4);
Methodology0003 read_methodology0003(ByteReader& reader, std::size_t elements = 3);
Outcomes0003 read_outcomes0003(ByteReader& reader, std::size_t elements = 6);
PrelimResults0003 read_prelim_results0003(ByteReader& reader, std::size_t elements = 3);
Resources0003 read_resources0003(ByteReader& reader, std::size_t elements = 4);
Scope0003 read_scope0003(ByteReader& reader, std::size_t elements = 8);
Scripting0003 read_scripting0003(ByteReader& reader, std::size_t elements = 4);
Team0003 read_team0003(ByteReader& reader, std::size_t elements = 8);
Participant0003 read_participant0003(ByteReader& reader, std::size_t elements = 13);
std::vector<Participant0003> read_participant0003_list(ByteReader& reader);
Timeline0003 read_timeline0003(ByteReader& reader, const TimeZone& zone, std::size_t elements = 6);
ProjectTitle0003 read_project_title0003(ByteReader& reader, std::size_t elements = 3);
Date0003 read_date0003(ByteReader& reader, const TimeZone& zone, std::size_t elements = 4);
Note0003 read_note0003(ByteReader& reader, std::size_t elements = 2);
std::vector<Note0003> read_note0003_list(ByteReader& reader);
Segment0003 read_segment0003(ByteReader& reader, std::size_t elements = 2);
std::vector<Segment0003> read_segment0003_list(ByteReader& reader);
// The stored variety: its index, then the part index for part varieties, then the participant's
// part after `TeamPart::Participant`; each checked against its bound.
SegmentVariety read_segment_variety(ByteReader& reader);

}  // namespace tessarel
