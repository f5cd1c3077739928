#include "find/state_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <future>

#include "headless/program_generator.h"
#include "interfaces/palette.h"
#include "map/draw_walk.h"
#include "runs/generator_draws.h"

namespace mapgen {

namespace {

using namespace draws;

// The first cells of the four bands, in their order; a band's cells from
// the next band's first on are set again by it.
constexpr std::array<int, BAND_COUNT + 1> band_starts() {
    std::array<int, BAND_COUNT + 1> starts{};
    for (std::size_t band = 0; band < BANDS.size(); ++band) {
        starts[band] = static_cast<int>(BANDS[band].band_start);
    }
    starts[BAND_COUNT] = LAST_GENERATED_CELL + 1;
    return starts;
}
constexpr std::array<int, BAND_COUNT + 1> BAND_STARTS = band_starts();
constexpr int ROW_COUNT = BAND_ROWS[0] + BAND_ROWS[1] + BAND_ROWS[2] + BAND_ROWS[3];
// Sea and land follow from the edges because a roll is sea exactly when 0.
static_assert(colour_of_roll(0) == COLOR_BLUE && colour_of_roll(1) != COLOR_BLUE &&
              colour_of_roll(ROLL_CHOICES) != COLOR_BLUE);
constexpr int LAST_OFFSET = ROW_SPAN - 1;
// Trying a first draw whose first row does not fit costs about this part
// of following one that does.
constexpr std::uint64_t EDGE_SCAN_SHARE = 8;
constexpr std::uint64_t WHOLE_ROW = (std::uint64_t{1} << ROW_SPAN) - 1;

// The multiplier's inverse modulo 2^24, by Newton's iteration.
constexpr std::uint32_t inverse_multiplier() {
    std::uint32_t inverse = MULTIPLIER;  // right in the lowest 3 bits, as for any odd number
    for (int i = 0; i < 5; ++i) inverse *= 2 - MULTIPLIER * inverse;
    return inverse & STATE_MASK;
}
static_assert(((inverse_multiplier() * MULTIPLIER) & STATE_MASK) == 1);

std::uint32_t step_back(std::uint32_t state) {
    return ((state - INCREMENT) * inverse_multiplier()) & STATE_MASK;
}

// Which cells of each generated row the picture shows as sea, bit k for
// offset k, among the cells it shows whose colour that row gives finally.
struct RowSea {
    std::uint64_t sea = 0;
    std::uint64_t shown = 0;
};
using PictureSea = std::array<RowSea, ROW_COUNT>;

PictureSea picture_sea(const VisibleBoxes& boxes) {
    PictureSea rows{};
    std::size_t row = 0;
    for (std::size_t band = 0; band < BAND_ROWS.size(); ++band) {
        for (int r = 0; r < BAND_ROWS[band]; ++r, ++row) {
            const int row_start = BAND_STARTS[band] + r * ROW_STRIDE;
            // Offset 48 is the next row's offset 0.
            for (int offset = 0; offset < LAST_OFFSET; ++offset) {
                const auto cell = static_cast<std::size_t>(row_start + offset);
                if (!cell_visible(cell) || boxes[box_of_cell(cell)] == HIDDEN_BOX ||
                    cell >= static_cast<std::size_t>(BAND_STARTS[band + 1])) {
                    continue;
                }
                const std::uint64_t bit = std::uint64_t{1} << offset;
                rows[row].shown |= bit;
                if (boxes[box_of_cell(cell)] == COLOR_BLUE) rows[row].sea |= bit;
            }
        }
    }
    return rows;
}

// Offsets from..to of a row, clipped to it.
std::uint64_t offsets(int from, int to) {
    from = std::max(from, 0);
    to = std::min(to, LAST_OFFSET);
    if (from > to) return 0;
    return ((std::uint64_t{2} << to) - 1) & ~((std::uint64_t{1} << from) - 1);
}

// The sea cells of a row with these edges, bit k for offset k, when the
// roll before its first cell was sea or not. Sea and land follow from the
// edges alone: outside the strip is sea, inside land, and a cell on an edge
// is what the cell before it was.
std::uint64_t row_sea(int left, int right, bool sea_before) {
    if (left > right) return WHOLE_ROW;
    std::uint64_t sea = offsets(0, left - 1) | offsets(right + 1, LAST_OFFSET);
    const bool left_sea = left == 0 ? sea_before : true;
    if (left_sea) sea |= offsets(left, left);
    if (right != left) {
        const bool right_sea = right == 0 ? sea_before : right - 1 == left && left_sea;
        if (right_sea) sea |= offsets(right, right);
    }
    return sea;
}

// Walks a cycle from the state after the first row's edge move, with the
// edges it made, as long as every row gives the picture's sea and land.
// The rolls are skipped unmade, as they decide only the colour of land.
class SeaWalker {
  public:
    SeaWalker(const PictureSea& picture, std::uint32_t state, int left, int right)
        : picture_(picture), state_(state), left_(left), right_(right) {}

    void start_band(std::size_t band) {
        band_ = band;
        band_row_ = 0;
    }
    void end_band() {}

    void strip() {
        if (band_ == 0) return;  // drawn already
        left_ = draw_below(state_, LEFT_EDGES);
        right_ = left_ + draw_below(state_, WIDTHS);
    }

    void edge_move() {
        if (row_ == 0) return;  // drawn already
        const auto move = static_cast<std::size_t>(draw_below(state_, MOVES));
        left_ += LEFT_MOVES[move];
        right_ += RIGHT_MOVES[move];
    }

    bool cells() {
        const std::uint64_t sea = row_sea(left_, right_, sea_before_);
        if (((sea ^ picture_[row_].sea) & picture_[row_].shown) != 0) return false;
        sea_before_ = (sea >> LAST_OFFSET & 1) != 0;
        state_ = jump(state_, cells_inside(left_, right_));
        return true;
    }

    bool next_row() {
        ++row_;
        return ++band_row_ < BAND_ROWS[band_];
    }

  private:
    const PictureSea& picture_;
    std::uint32_t state_;
    int left_, right_;
    bool sea_before_ = true;  // every cycle starts with a roll of 0
    std::size_t band_ = 0;
    int band_row_ = 0;
    std::size_t row_ = 0;
};

// Does every row, from the state after the first row's edge move and with
// the edges it made, give the picture's sea and land?
bool sea_and_land_match(const PictureSea& picture, std::uint32_t state, int left, int right) {
    SeaWalker walker(picture, state, left, right);
    return walk_bands(walker);
}

// Which widths and first moves (bit width * MOVES + move) give the first
// row the picture's sea and land, for each first left edge.
std::array<std::uint64_t, LEFT_EDGES> first_row_fits(const PictureSea& picture) {
    std::array<std::uint64_t, LEFT_EDGES> fits{};
    for (int left_edge = 0; left_edge < LEFT_EDGES; ++left_edge) {
        for (int width = 0; width < WIDTHS; ++width) {
            for (std::size_t move = 0; move < MOVES; ++move) {
                const std::uint64_t sea = row_sea(left_edge + LEFT_MOVES[move],
                                                  left_edge + width + RIGHT_MOVES[move], true);
                if (((sea ^ picture[0].sea) & picture[0].shown) == 0) {
                    fits[static_cast<std::size_t>(left_edge)] |= std::uint64_t{1}
                                                                 << (width * MOVES + move);
                }
            }
        }
    }
    return fits;
}

// The first draws of one left edge.
std::uint32_t first_draws_of_edge(std::uint32_t left_edge) {
    const std::uint32_t low = (left_edge * STATE_COUNT + LEFT_EDGES - 1) / LEFT_EDGES;
    const std::uint32_t high = ((left_edge + 1) * STATE_COUNT + LEFT_EDGES - 1) / LEFT_EDGES;
    return high - low;
}

// The states whose first draws give a left edge of `first_edge`, every
// `edge_step`th edge from there, and whose sea and land are the picture's.
std::vector<std::uint32_t> sea_and_land_candidates(
    const PictureSea& picture, const std::array<std::uint64_t, LEFT_EDGES>& fits,
    std::uint32_t first_edge, std::uint32_t edge_step) {
    std::vector<std::uint32_t> candidates;
    for (std::uint32_t left_edge = first_edge; left_edge < LEFT_EDGES; left_edge += edge_step) {
        if (fits[left_edge] == 0) continue;
        // The states whose draw below 48 gives this edge, one after another.
        const std::uint32_t low = (left_edge * STATE_COUNT + LEFT_EDGES - 1) / LEFT_EDGES;
        const std::uint32_t high = low + first_draws_of_edge(left_edge);
        for (std::uint32_t first_draw = low; first_draw < high; ++first_draw) {
            std::uint32_t state = first_draw;
            const int width = draw_below(state, WIDTHS);
            const auto move = static_cast<std::size_t>(draw_below(state, MOVES));
            if ((fits[left_edge] >> (width * MOVES + static_cast<int>(move)) & 1) == 0) continue;
            const int edge = static_cast<int>(left_edge);
            if (sea_and_land_match(picture, state, edge + LEFT_MOVES[move],
                                   edge + width + RIGHT_MOVES[move])) {
                candidates.push_back(step_back(first_draw));
            }
        }
    }
    return candidates;
}

}  // namespace

std::uint64_t search_work(const VisibleBoxes& boxes) {
    const std::array<std::uint64_t, LEFT_EDGES> fits = first_row_fits(picture_sea(boxes));
    std::uint64_t work = 0;
    for (std::uint32_t left_edge = 0; left_edge < LEFT_EDGES; ++left_edge) {
        const auto fitting = static_cast<std::uint64_t>(std::popcount(fits[left_edge]));
        if (fitting == 0) continue;
        // Each first draw of the edge is tried; those whose first row fits
        // are followed row by row, the costlier part.
        const std::uint64_t draws = first_draws_of_edge(left_edge);
        work += draws / EDGE_SCAN_SHARE + draws * fitting / (WIDTHS * MOVES);
    }
    return work;
}

std::vector<std::uint32_t> states_drawing(const VisibleBoxes& boxes) {
    const PictureSea picture = picture_sea(boxes);
    const std::array<std::uint64_t, LEFT_EDGES> fits = first_row_fits(picture);
    // A picture whose first row is all sea fits many first draws: two
    // threads share them, taking every other left edge.
    auto other_half = std::async(std::launch::async, sea_and_land_candidates, std::cref(picture),
                                 std::cref(fits), 1u, 2u);
    std::vector<std::uint32_t> candidates = sea_and_land_candidates(picture, fits, 0, 2);
    const std::vector<std::uint32_t> more = other_half.get();
    candidates.insert(candidates.end(), more.begin(), more.end());

    std::vector<std::uint32_t> states;
    ProgramGenerator generator;
    for (const std::uint32_t state : candidates) {
        const CellMap& generated = generator.generate(state);
        bool same = true;
        for (std::size_t n = 1; n <= LAST_DRAWN_CELL && same; ++n) {
            same = !cell_visible(n) || boxes[box_of_cell(n)] == HIDDEN_BOX ||
                   generated[n] == boxes[box_of_cell(n)];
        }
        if (same) states.push_back(state);
    }
    std::sort(states.begin(), states.end());
    return states;
}

}  // namespace mapgen
