/*
 * Stores a run's states until `last` are walked or one comes again, and reads later pictures off
 * the stored loop.
 */
#include "runs/run_states.h"

#include <algorithm>

#include "runs/cycle_draws.h"
#include "runtime/random_source.h"

namespace mapgen {

RunStates::RunStates(std::uint32_t first_state, std::uint32_t last)
    : RunStates(first_state, last, skip_cycle) {}

RunStates::RunStates(std::uint32_t first_state, std::uint32_t last, Step step) {
    if (last == 0) return;
    // One bit for each of the 2^24 states, so the walk is bounded by them.
    std::vector<bool> seen(last > 1 ? RandomSource::STATE_COUNT : 0);
    std::uint32_t state = first_state;
    for (;;) {
        walked_.push_back(state);
        // Leaves loop_length_ at 0, so loop_found() is false, and returns before `seen` is
        // touched, which is empty when last is 1.
        if (walked_.size() == last) return;
        seen[state] = true;
        state = step(state);
        if (seen[state]) break;
    }
    loop_start_ = static_cast<std::uint32_t>(std::find(walked_.begin(), walked_.end(), state) -
                                             walked_.begin());
    loop_length_ = static_cast<std::uint32_t>(walked_.size()) - loop_start_;
}

std::uint32_t RunStates::state_of(std::uint32_t picture) const {
    const std::uint32_t index = picture - 1;
    if (index < walked_.size()) return walked_[index];
    // For states A B C B the loop starts at 1 with length 2: picture 5 has index 4 and reads
    // walked_[1 + 3 % 2], C.
    return walked_[loop_start_ + (index - loop_start_) % loop_length_];
}

}  // namespace mapgen
