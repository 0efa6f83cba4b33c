/*
 * Pushes SDL user events for the interface thread's loop from any thread. push and close share one
 * mutex, so once close returns no further event is queued.
 */
#include "platform/loop_link.h"

#include <SDL.h>

namespace tessarel {

LoopLink::LoopLink() : interface_thread_(std::this_thread::get_id()) {
    const Uint32 first = SDL_RegisterEvents(2);
    // (Uint32)-1 means no event ids were left, so the link starts closed.
    if (first != static_cast<Uint32>(-1)) {
        wake_event_ = first;
        notice_event_ = first + 1;
    } else {
        open_ = false;
    }
}

bool LoopLink::push(std::uint32_t type, void* data) {
    std::lock_guard lock(mutex_);
    if (!open_) return false;
    SDL_Event event{};
    event.type = type;
    event.user.data1 = data;
    return SDL_PushEvent(&event) == 1;
}

void LoopLink::wake() { push(wake_event_, nullptr); }

void LoopLink::post_notice(std::string_view title, std::string_view text) {
    auto* notice = new Notice{std::string(title), std::string(text)};
    // A notice that never reached the queue is freed here.
    if (!push(notice_event_, notice)) delete notice;
}

void LoopLink::close() {
    std::lock_guard lock(mutex_);
    open_ = false;
}

}  // namespace tessarel
