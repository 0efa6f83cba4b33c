#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace tessarel {

// The event loop's door for other threads: a wake-up, or a message box that must be shown on the
// interface thread. Pushes become no-ops once the loop has closed the door, so a dialog thread that
// outlives the window never touches a stopped event queue.
class LoopLink {
public:
    struct Notice {
        std::string title;
        std::string text;
    };

    // Registers the loop's own event kinds; call on the interface thread after SDL is up.
    LoopLink();

    std::uint32_t wake_event() const { return wake_event_; }
    std::uint32_t notice_event() const { return notice_event_; }
    bool on_interface_thread() const { return std::this_thread::get_id() == interface_thread_; }

    // Asks the loop for a frame soon. Any thread.
    void wake();
    // Asks the loop to show an error box. Any thread; returns at once.
    void post_notice(std::string_view title, std::string_view text);
    // No more pushes from now on.
    void close();

private:
    bool push(std::uint32_t type, void* data);

    std::mutex mutex_;
    bool open_ = true;
    std::uint32_t wake_event_ = 0;
    std::uint32_t notice_event_ = 0;
    std::thread::id interface_thread_;
};

}  // namespace tessarel
