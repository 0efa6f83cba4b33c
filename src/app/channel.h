#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tessarel {

namespace channel_detail {

template <typename T>
struct State {
    std::mutex mutex;
    std::deque<T> queue;
    bool receiver_alive = true;
};

}  // namespace channel_detail

// Sending end of an unbounded queue; copies may live on any thread.
template <typename T>
class Sender {
public:
    Sender() = default;
    explicit Sender(std::shared_ptr<channel_detail::State<T>> state) : state_(std::move(state)) {}

    // Queues the value. False (and the value dropped) when the receiving end
    // is gone or this sender belongs to no channel.
    bool send(T value) const {
        if (!state_) return false;
        std::lock_guard lock(state_->mutex);
        if (!state_->receiver_alive) return false;
        state_->queue.push_back(std::move(value));
        return true;
    }

private:
    std::shared_ptr<channel_detail::State<T>> state_;
};

// The single receiving end. Receiving never blocks.
template <typename T>
class Receiver {
public:
    Receiver() = default;
    explicit Receiver(std::shared_ptr<channel_detail::State<T>> state) : state_(std::move(state)) {}
    Receiver(Receiver&&) noexcept = default;
    Receiver& operator=(Receiver&& other) noexcept {
        if (this != &other) {
            close();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;
    ~Receiver() { close(); }

    // The oldest waiting value, or nothing when none is waiting.
    std::optional<T> try_receive() {
        if (!state_) return std::nullopt;
        std::lock_guard lock(state_->mutex);
        if (state_->queue.empty()) return std::nullopt;
        T front = std::move(state_->queue.front());
        state_->queue.pop_front();
        return front;
    }

private:
    void close() {
        if (!state_) return;
        std::lock_guard lock(state_->mutex);
        state_->receiver_alive = false;
        state_->queue.clear();
    }
    std::shared_ptr<channel_detail::State<T>> state_;
};

// A fresh channel: both ends.
template <typename T>
std::pair<Sender<T>, Receiver<T>> make_channel() {
    auto state = std::make_shared<channel_detail::State<T>>();
    return {Sender<T>(state), Receiver<T>(state)};
}

using Bytes = std::vector<std::uint8_t>;

// Whole file contents, from the open threads to the editor.
using LoadedSender = Sender<Bytes>;
using LoadedReceiver = Receiver<Bytes>;

// Why a save failed, from a save thread to the editor, which shows it.
struct SaveFailure {
    std::string path;
    std::string reason;
};

}  // namespace tessarel
