#pragma once

#include <cstdint>
#include <string_view>

#include <imgui.h>

#include "ui/platform_services.h"

namespace tessarel {

// The page the guide shows, in the order of its side list.
enum class GuidePage : std::uint8_t {
    About = 0,
    Introduction = 1,
    Structure = 2,
    HowToEdit = 3,
    HowToSave = 4,
    Help = 5,
};

inline constexpr int guide_page_count = 6;

// Button label and page heading of a page.
std::string_view guide_page_title(GuidePage page);

// The guide holds only the page shown; all its texts are built in.
struct GuideApp {
    GuidePage page = GuidePage::About;
};

// One frame of the guide, drawn into the screen rectangle [area_min, area_max) that the shell
// leaves below its top bar (pixels, as ImGui measures them).
// services.open_url serves the foot link.
void guide_app_update(GuideApp& guide, const PlatformServices& services, ImVec2 area_min, ImVec2 area_max);

// Same, filling the main viewport's work area.
void guide_app_update(GuideApp& guide, const PlatformServices& services);

}  // namespace tessarel
