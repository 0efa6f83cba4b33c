#pragma once
// Readers of the records of data version "B0002". Each reads its record's fields in file order
// from the reader's position; the first failure is kept by the reader and ends the read.
// `elements` is the number of fields a record reader may take (always the record's own count).

#include <cstddef>
#include <vector>

#include "legacy_formats/records_b0002.h"
#include "model/byte_encoding.h"
#include "model/clock.h"

namespace tessarel {

ReadResult<QuilVersionB0002> read_quil_version_b0002(ByteSpan bytes, const TimeZone& zone);
ReadResult<QuilVersionB0002> read_quil_version_b0002(ByteSpan bytes);  // in the machine's zone

QuilVersionB0002 read_quil_version_b0002_record(ByteReader& reader, const TimeZone& zone, std::size_t elements = 3);
ProjectVersion0002 read_project_version0002(ByteReader& reader, const TimeZone& zone, std::size_t elements = 14);
std::vector<ProjectVersion0002> read_project_version0002_list(ByteReader& reader, const TimeZone& zone);
Programme0002 read_programme0002(ByteReader& reader, const TimeZone& zone, std::size_t elements = 8);
Idea0002 read_idea0002(ByteReader& reader, std::size_t elements = 3);
References0002 read_references0002(ByteReader& reader, std::size_t elements = 3);
Reference0002 read_reference0002(ByteReader& reader, std::size_t elements = 4);
std::vector<Reference0002> read_reference0002_list(ByteReader& reader);
PrelimResults0002 read_prelim_results0002(ByteReader& reader, std::size_t elements = 3);
Contribution0002 read_contribution0002(ByteReader& reader, std::size_t elements = 3);
Offer0002 read_offer0002(ByteReader& reader, std::size_t elements = 3);
Team0002 read_team0002(ByteReader& reader, std::size_t elements = 5);
Partner0002 read_partner0002(ByteReader& reader, std::size_t elements = 11);
std::vector<Partner0002> read_partner0002_list(ByteReader& reader);
Scripting0002 read_scripting0002(ByteReader& reader, std::size_t elements = 4);
Literature0002 read_literature0002(ByteReader& reader, std::size_t elements = 4);
ExpectedResults0002 read_expected_results0002(ByteReader& reader, std::size_t elements = 3);
Attachments0002 read_attachments0002(ByteReader& reader, std::size_t elements = 5);
Note0002 read_note0002(ByteReader& reader, std::size_t elements = 2);
std::vector<Note0002> read_note0002_list(ByteReader& reader);

// The stored date: year, month and day as they are, and the moment text parsed as RFC 3339 and
// expressed in `zone`. A moment text that is no such date and time fails with the parser's message.
// `expectation` names the record in the invalid-length text.
Date read_date(ByteReader& reader, const TimeZone& zone, std::size_t elements = 4,
               std::string_view expectation = "struct Date with 4 elements");

}  // namespace tessarel
