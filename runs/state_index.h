#pragma once

#include <cstdint>
#include <vector>

namespace mapgen {

// A number for each random state put in, looked up by the state: an open
// table that grows with what it holds, so that a few runs' states cost a
// little memory and all runs' a quarter of a table of every state.
class StateIndex {
  public:
    static constexpr std::uint32_t NONE = ~0u;

    // NONE for a state never put in.
    std::uint32_t find(std::uint32_t state) const { return slots_[slot_of(state)].number; }
    // The state must not be there yet; the number must not be NONE.
    void put(std::uint32_t state, std::uint32_t number);

  private:
    struct Slot {
        std::uint32_t state = 0;
        std::uint32_t number = NONE;
    };

    // Where the state is, or the free slot where it would go.
    std::size_t slot_of(std::uint32_t state) const {
        const std::size_t mask = slots_.size() - 1;
        // Fibonacci hashing: the runs' first states are 256 apart.
        std::size_t slot = (state * 0x9E3779B1u) >> shift_;
        while (slots_[slot].number != NONE && slots_[slot].state != state) slot = (slot + 1) & mask;
        return slot;
    }
    void grow();

    static constexpr int FIRST_BITS = 10;
    std::vector<Slot> slots_ = std::vector<Slot>(std::size_t{1} << FIRST_BITS);
    int shift_ = 32 - FIRST_BITS;
    std::size_t used_ = 0;
};

}  // namespace mapgen
