#pragma once

#include <cstdint>
#include <vector>

namespace mapgen {

// The random states that start a run's pictures 1 to `last`. Each follows
// from the one before, so the run enters a loop and goes round it for ever:
// the walk stops at the first state that comes again, and every later
// picture's state is read off the loop instead of walked to.
class RunStates {
  public:
    // The state that starts the next picture, from the one that starts this;
    // states lie below 2^24, as the random source's do.
    using Step = std::uint32_t (*)(std::uint32_t);

    // Steps with skip_cycle, the cycle's draws counted.
    RunStates(std::uint32_t first_state, std::uint32_t last);
    RunStates(std::uint32_t first_state, std::uint32_t last, Step step);

    // Picture 1 to `last`.
    std::uint32_t state_of(std::uint32_t picture) const;
    // 0 unless the walk came round to a state before reaching `last`; only
    // then are the loop's length and entry known.
    std::uint32_t loop_length() const { return loop_length_; }
    std::uint32_t pictures_before_loop() const { return loop_start_; }

  private:
    std::vector<std::uint32_t> walked_;  // picture 1 first
    std::uint32_t loop_start_ = 0;       // in walked_
    std::uint32_t loop_length_ = 0;
};

}  // namespace mapgen
