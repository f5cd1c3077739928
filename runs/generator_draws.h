#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "map/map_numbers.h"
#include "runtime/random_source.h"

namespace mapgen {

// The map program's generator as integers, for searches that cannot afford
// the program itself: the random source's step, its draws below n (the
// float it returns is the new state over 2^24, exactly), and the edge moves.
namespace draws {

inline constexpr std::uint32_t MULTIPLIER = RandomSource::MULTIPLIER;
inline constexpr std::uint32_t INCREMENT = RandomSource::INCREMENT;
inline constexpr std::uint32_t STATE_MASK = RandomSource::STATE_MASK;
inline constexpr std::uint32_t STATE_COUNT = RandomSource::STATE_COUNT;
inline constexpr int STATE_BITS = RandomSource::STATE_BITS;

inline constexpr int LEFT_EDGES = LEFT_EDGE_CHOICES;
inline constexpr int WIDTHS = WIDTH_CHOICES;
inline constexpr int MOVES = EDGE_MOVE_CHOICES;

// Rows of the four bands, in their order.
constexpr std::array<int, BAND_COUNT> band_rows() {
    std::array<int, BAND_COUNT> rows{};
    for (std::size_t band = 0; band < rows.size(); ++band) rows[band] = rows_of(BANDS[band]);
    return rows;
}
inline constexpr std::array<int, BAND_COUNT> BAND_ROWS = band_rows();
static_assert(BAND_ROWS[0] + BAND_ROWS[1] + BAND_ROWS[2] + BAND_ROWS[3] == 58);

// What each edge move does to the left and to the right edge, as tables
// the searches index.
constexpr std::array<int, MOVES> edge_shifts(int EdgeShift::*side) {
    std::array<int, MOVES> shifts{};
    for (std::size_t move = 0; move < shifts.size(); ++move) shifts[move] = EDGE_MOVES[move].*side;
    return shifts;
}
inline constexpr std::array<int, MOVES> LEFT_MOVES = edge_shifts(&EdgeShift::left);
inline constexpr std::array<int, MOVES> RIGHT_MOVES = edge_shifts(&EdgeShift::right);

inline int draw_below(std::uint32_t& state, std::uint32_t n) {
    state = RandomSource::next_state(state);
    return static_cast<int>((std::uint64_t{state} * n) >> STATE_BITS);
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
