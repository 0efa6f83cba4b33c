#pragma once

// The toolkit's current context, one per thread: the font atlas is rebuilt on a
// second thread, and the toolkit's allocator notes every allocation in the
// current context. With a context pointer per thread the builder's allocations
// never touch the interface thread's context.
struct ImGuiContext;
extern thread_local constinit ImGuiContext* tessarel_imgui_context;
#define GImGui tessarel_imgui_context
