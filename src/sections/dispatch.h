#pragma once

#include "app/editor_app.h"
#include "text_field/label_sizes.h"
#include "ui/platform_services.h"

namespace tessarel {

// The editor column: the section editors of the shown index entries.
void edit_sections_by_index(EditorApp& app, const PlatformServices& services);

// The preview column: the snapshot name in grey, then the section previews
// of the shown index entries.
// label_sizes keeps the sizes of its notes between frames.
void preview_sections_by_index(const EditorApp& app, const PlatformServices& services, LabelSizes& label_sizes);

}  // namespace tessarel
