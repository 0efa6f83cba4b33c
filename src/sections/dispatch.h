#pragma once

#include "app/editor_app.h"
#include "sections/layout_memory.h"
#include "ui/platform_services.h"

namespace tessarel {

// The editor column: the section editors of the shown index entries.
void edit_sections_by_index(EditorApp& app, const PlatformServices& services);

// The preview column: the snapshot name in grey, then the section previews
// of the shown index entries, remembering their layouts in layouts.
void preview_sections_by_index(const EditorApp& app, const PlatformServices& services, LayoutMemory& layouts);

}  // namespace tessarel
