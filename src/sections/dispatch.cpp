#include "sections/dispatch.h"

#include "ui/widgets.h"

namespace tessarel {

void edit_sections_by_index(EditorApp&, const PlatformServices&) {}

void preview_sections_by_index(const EditorApp& app, const PlatformServices&) {
    if (!app.project.record.empty()) grey_label(app.project.record);
}

}  // namespace tessarel
