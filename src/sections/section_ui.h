#pragma once

#include "model/clock.h"
#include "model/project.h"
#include "sections/layout_memory.h"
#include "ui/platform_services.h"

namespace tessarel {

// The drawing context every section editor and preview gets for one frame.
struct SectionUi {
    const PlatformServices& services;  // links open through it
    TimeZone zone;                     // dates are local to this zone
    LocalMoment now;                   // the current local date and time, read once per frame
    LayoutMemory* layouts = nullptr;   // what the layouts of earlier frames left, when it is kept
};

// The context of this frame, from the services' clock or the machine's.
SectionUi section_ui(const PlatformServices& services);

// Today's local date with the current moment, as a date made for today carries it.
Date today(const SectionUi& ui);

}  // namespace tessarel
