// The runs' graph's index of states against a plain map, through its growth.
#include "runs/state_index.h"

#include <gtest/gtest.h>

#include <unordered_map>

#include "runtime/random_source.h"

namespace mapgen {
namespace {

TEST(StateIndex, FindsWhatWasPutAndNothingElseAsItGrows) {
    StateIndex index;
    std::unordered_map<std::uint32_t, std::uint32_t> plain;
    // Neighbours, as a run's states are not, and states from all over, the
    // first and last there are among them.
    auto put = [&](std::uint32_t state) {
        if (plain.contains(state)) return;
        const auto number = static_cast<std::uint32_t>(plain.size());
        index.put(state, number);
        plain[state] = number;
    };
    put(0);
    put(RandomSource::STATE_MASK);
    for (std::uint32_t i = 0; i < 5000; ++i) put(1000 + i);
    for (std::uint32_t i = 0; i < 200000; ++i)
        put((i * 2654435761u + 12345u) & RandomSource::STATE_MASK);
    for (const auto& [state, number] : plain) ASSERT_EQ(index.find(state), number) << state;
    for (std::uint32_t state = 0; state < 20000; ++state) {
        const auto at = plain.find(state);
        ASSERT_EQ(index.find(state), at == plain.end() ? StateIndex::NONE : at->second) << state;
    }
}

}  // namespace
}  // namespace mapgen
