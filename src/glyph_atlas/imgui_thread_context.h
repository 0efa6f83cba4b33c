#pragma once

// The toolkit's current context, one per thread. Atlases are built on a
// second thread, and every toolkit allocation is noted, unguarded, in the
// current context's allocation records: with one context pointer for all
// threads the builder would write into the interface thread's context while
// it draws. With a pointer per thread the builder has no context at all.
struct ImGuiContext;
extern thread_local constinit ImGuiContext* tessarel_imgui_context;
#define GImGui tessarel_imgui_context
