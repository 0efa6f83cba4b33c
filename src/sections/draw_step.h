#pragma once

#include <type_traits>

namespace tessarel {

// A drawing step borrowed for the length of one call, without allocating.
class DrawStep {
public:
    template <class Step, class = std::enable_if_t<!std::is_same_v<std::decay_t<Step>, DrawStep>>>
    DrawStep(Step&& step)  // NOLINT: stands for the step itself
        : step_(const_cast<void*>(static_cast<const void*>(&step))),
          call_([](void* s) { (*static_cast<std::remove_reference_t<Step>*>(s))(); }) {}
    void operator()() const { call_(step_); }

private:
    void* step_;
    void (*call_)(void*);
};

}  // namespace tessarel
