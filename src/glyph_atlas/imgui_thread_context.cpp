/*
 * Defines the per-thread toolkit context pointer, null on every thread.
 */
#include "imgui_thread_context.h"

thread_local constinit ImGuiContext* tessarel_imgui_context = nullptr;
