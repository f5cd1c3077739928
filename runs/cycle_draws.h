#pragma once

#include <cstdint>
#include <span>

namespace mapgen {

// The random state that starts the next picture, from the state that starts
// this one. Counts the cycle's draws without making the rolls: the edges
// alone decide how many cells of a row draw, so each row is one jump of the
// generator.
std::uint32_t skip_cycle(std::uint32_t state);

// The same for each of several states, faster than one by one.
void skip_cycles(std::span<std::uint32_t> states);

}  // namespace mapgen
