#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace mapgen {

// The map program's generator as integers, for searches that cannot afford
// the program itself: the random source's step, its draws below n (the
// float it returns is the new state over 2^24, exactly), and the edge moves.
namespace draws {

inline constexpr std::uint32_t MULTIPLIER = 16598013;
inline constexpr std::uint32_t INCREMENT = 12820163;
inline constexpr std::uint32_t STATE_MASK = 0xFFFFFF;
inline constexpr std::uint32_t STATE_COUNT = STATE_MASK + 1;

inline constexpr int ROW_SPAN = 49;
inline constexpr int ROW_STRIDE = 48;
inline constexpr int LEFT_EDGES = 48;
inline constexpr int WIDTHS = 10;
inline constexpr int MOVES = 4;

// Rows of the four bands, in their order.
inline constexpr std::array<int, 4> BAND_ROWS = {13, 15, 15, 15};

// What each edge move does to the left and to the right edge.
inline constexpr std::array<int, MOVES> LEFT_MOVES = {-3, 4, 0, 0};
inline constexpr std::array<int, MOVES> RIGHT_MOVES = {0, 0, -3, 4};

inline std::uint32_t step(std::uint32_t state) {
    return (state * MULTIPLIER + INCREMENT) & STATE_MASK;
}

inline int draw_below(std::uint32_t& state, std::uint32_t n) {
    state = step(state);
    return static_cast<int>((std::uint64_t{state} * n) >> 24);
}

// How many cells of a row lie strictly between the edges, each drawing a
// roll: offsets 0..48 only, and none when the edges have crossed.
inline int cells_inside(int left, int right) {
    const int inside = std::min(right - 1, ROW_SPAN - 1) - std::max(left + 1, 0) + 1;
    return inside > 0 ? inside : 0;
}

struct Jump {
    std::uint32_t multiplier, increment;
};

// JUMPS[k] moves the random source on by k draws at once: a row's rolls.
constexpr std::array<Jump, ROW_SPAN + 1> make_jumps() {
    std::array<Jump, ROW_SPAN + 1> jumps{};
    jumps[0] = {1, 0};
    for (std::size_t k = 1; k < jumps.size(); ++k) {
        jumps[k] = {(jumps[k - 1].multiplier * MULTIPLIER) & STATE_MASK,
                    (jumps[k - 1].increment * MULTIPLIER + INCREMENT) & STATE_MASK};
    }
    return jumps;
}
inline constexpr std::array<Jump, ROW_SPAN + 1> JUMPS = make_jumps();

// The state `count` draws on.
inline std::uint32_t jump(std::uint32_t state, int count) {
    const Jump& j = JUMPS[static_cast<std::size_t>(count)];
    return (state * j.multiplier + j.increment) & STATE_MASK;
}

}  // namespace draws

}  // namespace mapgen
