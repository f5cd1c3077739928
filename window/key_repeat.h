#pragma once

#include <cstdint>
#include <optional>

namespace mapgen {

// Auto-repeat of the key held down: the first repeat 500 ms after the press,
// then every 30 ms, only while that key is down and the window has the
// input focus. Keys that cannot repeat (modifiers, locks) never start one.
class KeyRepeat {
  public:
    static constexpr std::uint32_t FIRST_DELAY_MS = 500;
    static constexpr std::uint32_t INTERVAL_MS = 30;

    void key_down(int key, bool repeatable, std::uint32_t now_ms);
    void key_up(int key);
    void focus_changed(bool has_focus);
    // True when a repeat press is due; each due moment gives one press.
    bool repeat_due(std::uint32_t now_ms);

  private:
    std::optional<int> held_;
    std::uint32_t next_ms_ = 0;
    bool has_focus_ = true;
};

}  // namespace mapgen
