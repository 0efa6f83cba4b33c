#pragma once

#include <atomic>
#include <cstdint>

// The identity of a record for the length of a run: what the editor keeps a
// text field's history by. Every record made or copied is another text and
// draws a new identity; a moved record keeps its own, so swapping, erasing
// and a list's growth carry it along. Copies are made in many places the
// editor does not see one by one (a snapshot made or restored, a project
// opened, a copy for the save thread), so the copy itself draws: from one
// counter of the process, atomic because projects are also built and copied
// on the file threads. Never saved, and no part of a record's value: any two
// are equal.
namespace tessarel {

class RunId {
public:
    RunId() noexcept : value_(draw()) {}
    RunId(const RunId&) noexcept : value_(draw()) {}
    RunId(RunId&& other) noexcept : value_(other.value_) { other.value_ = draw(); }
    RunId& operator=(const RunId& other) noexcept {
        if (this != &other) value_ = draw();
        return *this;
    }
    RunId& operator=(RunId&& other) noexcept {
        if (this != &other) {
            value_ = other.value_;
            other.value_ = draw();
        }
        return *this;
    }

    std::uint64_t value() const noexcept { return value_; }

    friend constexpr bool operator==(const RunId&, const RunId&) noexcept { return true; }

private:
    static std::uint64_t draw() noexcept {
        static std::atomic<std::uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }

    std::uint64_t value_;
};

}  // namespace tessarel
