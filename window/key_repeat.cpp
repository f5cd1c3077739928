#include "window/key_repeat.h"

namespace mapgen {

void KeyRepeat::key_down(int key, bool repeatable, std::uint32_t now_ms) {
    if (!repeatable) return;
    held_ = key;
    next_ms_ = now_ms + FIRST_DELAY_MS;
}

void KeyRepeat::key_up(int key) {
    if (held_ == key) held_.reset();
}

void KeyRepeat::focus_changed(bool has_focus) {
    has_focus_ = has_focus;
    // The release may go to another window; forget the key rather than
    // repeat it for ever.
    if (!has_focus) held_.reset();
}

bool KeyRepeat::repeat_due(std::uint32_t now_ms) {
    if (!held_ || !has_focus_) return false;
    // Signed difference survives the counter wrapping.
    if (static_cast<std::int32_t>(now_ms - next_ms_) < 0) return false;
    // Missed moments are skipped, not made up in a burst.
    do {
        next_ms_ += INTERVAL_MS;
    } while (static_cast<std::int32_t>(now_ms - next_ms_) >= 0);
    return true;
}

}  // namespace mapgen
