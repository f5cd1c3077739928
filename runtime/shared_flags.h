#pragma once

#include <atomic>

namespace mapgen {

// What the display thread tells the program thread, and the one thing the
// program thread tells back.
//
// event_pending announces program_suspended or quit_requested, set just
// before it; program_finished announces that the program thread has left
// the raster and the flags alone. So every flag is set with release and
// read with acquire: whoever sees an announcing flag also sees what it
// announces, on any processor. key_pressed announces nothing, but costs
// nothing more the same way.
struct SharedFlags {
    std::atomic<bool> key_pressed{false};
    std::atomic<bool> program_suspended{false};
    std::atomic<bool> quit_requested{false};
    std::atomic<bool> event_pending{false};
    std::atomic<bool> program_finished{false};
};

inline bool is_set(const std::atomic<bool>& flag) {
    return flag.load(std::memory_order_acquire);
}
inline void set_flag(std::atomic<bool>& flag) {
    flag.store(true, std::memory_order_release);
}
inline void clear_flag(std::atomic<bool>& flag) {
    flag.store(false, std::memory_order_release);
}
// Clears the flag and tells whether it was set. One step, so that a flag
// set again meanwhile is either taken here, with what it announces, or
// stays set for the next look.
inline bool take_flag(std::atomic<bool>& flag) {
    return flag.exchange(false, std::memory_order_acq_rel);
}

}  // namespace mapgen
