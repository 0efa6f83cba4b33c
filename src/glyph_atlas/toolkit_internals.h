#pragma once

// The toolkit's internals the program uses: its context, windows, items and
// fonts as they are laid out in this version. They change between versions
// without notice, so each use must be looked at again before another one is
// built with; every file of the program includes them through here.
#include <imgui.h>
#include <imgui_internal.h>

static_assert(IMGUI_VERSION_NUM == 19010, "check the program's uses of the toolkit's internals against this version");
