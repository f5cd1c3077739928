#include "runs/cycle_draws.h"

#include <array>

#include "runs/generator_draws.h"

namespace mapgen {

namespace {

using namespace draws;

// Cycles worked out side by side: each waits on its own multiplications
// only, so the processor overlaps them.
constexpr std::size_t SIDE_BY_SIDE = 4;

template <std::size_t N>
void advance(std::uint32_t* states) {
    for (const int rows : BAND_ROWS) {
        std::array<int, N> left, right;
        for (std::size_t i = 0; i < N; ++i) {
            left[i] = draw_below(states[i], LEFT_EDGES);
            right[i] = left[i] + draw_below(states[i], WIDTHS);
        }
        for (int row = 0; row < rows; ++row) {
            for (std::size_t i = 0; i < N; ++i) {
                // Tables, not a switch: the moves are random, and so would
                // be the branches.
                const auto move = static_cast<std::size_t>(draw_below(states[i], MOVES));
                left[i] += LEFT_MOVES[move];
                right[i] += RIGHT_MOVES[move];
                states[i] = jump(states[i], cells_inside(left[i], right[i]));
            }
        }
    }
}

}  // namespace

std::uint32_t skip_cycle(std::uint32_t state) {
    advance<1>(&state);
    return state;
}

void skip_cycles(std::span<std::uint32_t> states) {
    std::size_t i = 0;
    for (; i + SIDE_BY_SIDE <= states.size(); i += SIDE_BY_SIDE) {
        advance<SIDE_BY_SIDE>(&states[i]);
    }
    for (; i < states.size(); ++i) advance<1>(&states[i]);
}

}  // namespace mapgen
