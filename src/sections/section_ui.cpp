/*
 * Builds the per-frame section context from the platform services, and derives today's local date
 * from the moment stored in that context.
 */
#include "sections/section_ui.h"

namespace tessarel {

// Zone and clock fall back separately. A services clock with no services zone still reads in the
// machine's zone.
SectionUi section_ui(const PlatformServices& services) {
    const TimeZone zone = services.time_zone ? *services.time_zone : TimeZone::machine();
    const LocalMoment now = services.now ? services.now(zone) : now_local(zone);
    return SectionUi{services, zone, now};
}

Date today(const SectionUi& ui) {
    const LocalDateTime local = local_fields(ui.now);
    return Date{local.year, local.month, local.day, ui.now};
}

}  // namespace tessarel
