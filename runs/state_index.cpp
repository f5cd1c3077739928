#include "runs/state_index.h"

namespace mapgen {

void StateIndex::put(std::uint32_t state, std::uint32_t number) {
    // At most half full, so that a search ends soon at a free slot.
    if (2 * (used_ + 1) > slots_.size()) grow();
    Slot& slot = slots_[slot_of(state)];
    slot = {state, number};
    ++used_;
}

void StateIndex::grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    --shift_;
    for (const Slot& slot : old) {
        if (slot.number != NONE) slots_[slot_of(slot.state)] = slot;
    }
}

}  // namespace mapgen
