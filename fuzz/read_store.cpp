// Reads arbitrary bytes as a project file; whatever reads must open, save and read again.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "model/defaults.h"
#include "model/store.h"
#include "store/open.h"
#include "store/save.h"

namespace {

using namespace tessarel;

void require(bool condition) {
    if (!condition) std::abort();
}

const TimeZone& azores() {
    // A zone whose clocks skip and repeat 00:01:01, so opening meets both.
    static const TimeZone zone = TimeZone::named("Atlantic/Azores").value_or(TimeZone::utc());
    return zone;
}

Bytes reserialized(const Store& store) {
    Bytes bytes = serialize_store(store);
    require(bytes.size() == store_encoded_size(store));
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto read = read_store(ByteSpan(data, size));
    if (!read.ok()) {
        require(!read.error().display().empty());
        return 0;
    }
    Store store = std::move(read).value();

    // Reading loses nothing: writing what was read gives back the bytes that were read.
    const Bytes bytes = reserialized(store);
    require(bytes.size() <= size && std::equal(bytes.begin(), bytes.end(), data));

    project_from_store(store, azores());

    // Once opened and saved, a file is canonical: saving what opens from it changes nothing.
    const TimeZone utc = TimeZone::utc();
    const Date today = today_ymd(utc);
    const Bytes first = reserialized(project_to_store(project_from_store(std::move(store), utc)));
    auto canonical = read_store(first);
    require(canonical.ok());
    const Bytes second = reserialized(project_to_store(project_from_store(std::move(canonical).value(), utc)));
    if (today_ymd(utc).day == today.day) require(first == second);
    return 0;
}
