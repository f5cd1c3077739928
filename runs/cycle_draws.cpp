#include "runs/cycle_draws.h"

#include <array>
#include <utility>

#include "map/draw_walk.h"
#include "runs/generator_draws.h"

namespace mapgen {

namespace {

using namespace draws;

// Cycles worked out side by side: each waits on its own multiplications
// only, so the processor overlaps them.
constexpr std::size_t SIDE_BY_SIDE = 4;

// N cycles walked together: each step is taken for each cycle in turn.
template <std::size_t N>
class CountingWalker {
  public:
    explicit CountingWalker(const std::uint32_t* states) {
        each_cycle([&](std::size_t i) { states_[i] = states[i]; });
    }
    void give_states(std::uint32_t* states) const {
        each_cycle([&](std::size_t i) { states[i] = states_[i]; });
    }

    void start_band(std::size_t band) {
        rows_ = BAND_ROWS[band];
        row_ = 0;
    }
    void end_band() {}

    void strip() {
        each_cycle([&](std::size_t i) {
            left_[i] = draw_below(states_[i], LEFT_EDGES);
            right_[i] = left_[i] + draw_below(states_[i], WIDTHS);
        });
    }

    void edge_move() {
        each_cycle([&](std::size_t i) {
            // Tables, not a switch: the moves are random, and so would be
            // the branches.
            const auto move = static_cast<std::size_t>(draw_below(states_[i], MOVES));
            left_[i] += LEFT_MOVES[move];
            right_[i] += RIGHT_MOVES[move];
        });
    }

    bool cells() {
        each_cycle([&](std::size_t i) {
            states_[i] = jump(states_[i], cells_inside(left_[i], right_[i]));
        });
        return true;
    }

    bool next_row() { return ++row_ < rows_; }

  private:
    // The step for cycles 0 to N - 1 written out one after another, not
    // looped: the cycles' variables then stay in registers, and a step of
    // one cycle need not wait on memory for what the step before left.
    template <class Step>
    static void each_cycle(Step step) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (step(I), ...);
        }
        (std::make_index_sequence<N>{});
    }

    std::array<std::uint32_t, N> states_{};
    std::array<int, N> left_{}, right_{};
    int rows_ = 0;
    int row_ = 0;
};

template <std::size_t N>
void advance(std::uint32_t* states) {
    CountingWalker<N> walker(states);
    walk_bands(walker);
    walker.give_states(states);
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
