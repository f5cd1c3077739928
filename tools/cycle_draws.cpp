#include "tools/cycle_draws.h"

#include <algorithm>
#include <array>

#include "tools/generator_draws.h"

namespace mapgen {

namespace {

using namespace draws;

// Rows of the four bands, in their order.
constexpr std::array<int, 4> BAND_ROWS = {13, 15, 15, 15};

}  // namespace

std::uint32_t next_cycle_state(std::uint32_t state) {
    for (const int rows : BAND_ROWS) {
        int left = draw_below(state, LEFT_EDGES);
        int right = left + draw_below(state, WIDTHS);
        for (int row = 0; row < rows; ++row) {
            // Tables, not a switch: the moves are random, and so would be
            // the branches.
            const auto move = static_cast<std::size_t>(draw_below(state, MOVES));
            left += LEFT_MOVES[move];
            right += RIGHT_MOVES[move];
            // Offsets 0..48 strictly between the edges each draw a roll.
            const int inside = std::min(right - 1, ROW_SPAN - 1) - std::max(left + 1, 0) + 1;
            state = jump(state, inside);
        }
    }
    return state;
}

}  // namespace mapgen
