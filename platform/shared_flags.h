#pragma once

#include <atomic>

// What the display thread tells the program thread, and the one thing the
// program thread tells back. The program thread polls these, so they are
// atomics: a plain flag could be read once and cached for ever. Nothing is
// ordered by them, hence relaxed.
struct SharedFlags {
    std::atomic<bool> key_pressed{false};
    std::atomic<bool> program_suspended{false};
    std::atomic<bool> quit_requested{false};
    std::atomic<bool> event_pending{false};
    std::atomic<bool> program_finished{false};
};

inline bool is_set(const std::atomic<bool>& flag) {
    return flag.load(std::memory_order_relaxed);
}
inline void set_flag(std::atomic<bool>& flag) {
    flag.store(true, std::memory_order_relaxed);
}
inline void clear_flag(std::atomic<bool>& flag) {
    flag.store(false, std::memory_order_relaxed);
}
