// Feeds arbitrary contents through everything that opening a file reads: the current format, the
// version probe, both legacy readers and their conversions. Only the box is left out.

#include <cstdint>
#include <cstdlib>
#include <variant>

#include "legacy_formats/conversion.h"
#include "legacy_formats/read_b0002.h"
#include "legacy_formats/read_b0003.h"

namespace {

using namespace tessarel;

void require(bool condition) {
    if (!condition) std::abort();
}

const TimeZone& zone() {
    // A zone with an odd offset and clock changes, so moments meet real conversions.
    static const TimeZone z = TimeZone::named("America/St_Johns").value_or(TimeZone::utc());
    return z;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteSpan contents(data, size);
    const OpenedContents opened = read_opened_contents(contents, zone());
    if (const auto* bad = std::get_if<OpenedUnreadable>(&opened)) {
        require(bad->text.rfind("Detected version ", 0) == 0);
    }
    // The legacy readers on their own, whatever the tag says.
    const auto b2 = read_quil_version_b0002(contents, zone());
    require(b2.ok() || !b2.error().display().empty());
    const auto b3 = read_quil_version_b0003(contents, zone());
    require(b3.ok() || !b3.error().display().empty());
    return 0;
}
