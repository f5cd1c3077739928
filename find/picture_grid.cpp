#include "find/picture_grid.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "interfaces/palette.h"

namespace mapgen {

namespace {

// Half-way between white and the lightest map colour's darkest channel
// (yellow's 85), low enough for a smoothly scaled line's middle.
constexpr int WHITE_LEVEL = 128;
// A box's middle, blurred or not, lies this near its palette colour.
constexpr int MAX_COLOUR_DISTANCE_SQUARED = 48 * 48;
constexpr int SMALLEST_BOX = 3;
// Boxes of another colour at their middle, taken for hidden: what a mouse
// pointer covers.
constexpr int MOST_HIDDEN_BOXES = 24;

bool is_white(const std::uint8_t* rgb) {
    return std::min({rgb[0], rgb[1], rgb[2]}) >= WHITE_LEVEL;
}

int nearest_palette_index(const std::uint8_t* rgb, int* distance_squared = nullptr) {
    int best = 0;
    int best_distance = 1 << 30;
    for (int i = 0; i < PALETTE_SIZE; ++i) {
        const Rgb& c = PALETTE[static_cast<std::size_t>(i)];
        const int dr = rgb[0] - c.r, dg = rgb[1] - c.g, db = rgb[2] - c.b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    if (distance_squared != nullptr) *distance_squared = best_distance;
    return best;
}

bool map_colour(int index) {
    return index == COLOR_BLUE || index == COLOR_GREEN || index == COLOR_BROWN ||
           index == COLOR_YELLOW;
}

bool shows_map_colour(const std::uint8_t* rgb) {
    int distance = 0;
    const int index = nearest_palette_index(rgb, &distance);
    return map_colour(index) && distance <= MAX_COLOUR_DISTANCE_SQUARED;
}

// A run of pixels in a row between two white ones: a box's inside, if it
// is of a map colour.
struct Gap {
    int start, end;  // inclusive
    double middle() const { return (start + end) / 2.0; }
    int width() const { return end - start + 1; }
};

// The 49 boxes of one row of pixels through a row of boxes, left to right:
// where each box's middle is, NaN for one hidden under something else.
struct BoxRow {
    int y;
    std::vector<double> middles;
    double pitch;
};

std::vector<Gap> gaps_between_white(const RgbPicture& image, std::size_t y) {
    std::vector<Gap> gaps;
    int start = -1;  // the first pixel after white, while in a gap
    bool after_white = false;
    for (std::size_t x = 0; x < image.width; ++x) {
        const bool white = is_white(image.at(x, y));
        const int here = static_cast<int>(x);
        if (white && start >= 0) gaps.push_back({start, here - 1});
        if (white) start = -1;
        if (!white && after_white) start = here;
        after_white = white;
    }
    return gaps;
}

bool close_to(double value, double expected) {
    return std::fabs(value - expected) <= 2.0 + expected / 20.0;
}

// Boxes that may lie hidden in a row, as under the mouse pointer drawn into
// a screenshot, one after another and in all.
constexpr int MOST_HIDDEN_TOGETHER = 4;
constexpr int MOST_HIDDEN_IN_A_ROW = 8;

// Boxes one after another like those of the grid: alike in width, evenly
// spaced, thin white between neighbours, each of a map colour in its
// middle; a few may be hidden between two that are seen.
class BoxChain {
  public:
    // Takes the gap if it goes on the chain; false if it cannot.
    bool take(const Gap& gap) {
        if (boxes_ == 0) return start(gap);
        const double step = gap.middle() - last_.middle();
        if (!close_to(gap.width(), first_.width()) || step <= 0) return false;
        if (boxes_ == 1) {
            if (gap.start - last_.end - 1 > std::max(2, gap.width() / 2)) return false;
            pitch_ = step;
            return add(gap, 1);
        }
        const long boxes_on = std::lround(step / pitch_);
        if (boxes_on < 1 || boxes_on > MOST_HIDDEN_TOGETHER + 1 ||
            !close_to(step, static_cast<double>(boxes_on) * pitch_) ||
            hidden_ + boxes_on - 1 > MOST_HIDDEN_IN_A_ROW) {
            return false;
        }
        if (boxes_on == 1 && gap.start - last_.end - 1 > std::max(2, gap.width() / 2)) return false;
        return add(gap, boxes_on);
    }
    // Whether a gap that does not go on the chain may lie in a stretch that
    // hides boxes, rather than end the chain.
    bool within_reach(const Gap& gap) const {
        return boxes_ >= 2 && gap.start - last_.end <= (MOST_HIDDEN_TOGETHER + 1) * pitch_;
    }
    bool start(const Gap& gap) {
        *this = BoxChain();
        first_ = last_ = gap;
        boxes_ = 1;
        middles_.push_back(gap.middle());
        return true;
    }
    // The boxes, if there are nearly as many as a row of the grid holds:
    // those at either end may be hidden too.
    std::optional<BoxRow> row(int y) const {
        if (middles_.size() + MOST_HIDDEN_TOGETHER < GRID_COLUMNS) return std::nullopt;
        return BoxRow{y, middles_, pitch_};
    }

  private:
    bool add(const Gap& gap, long boxes_on) {
        for (long hidden = 1; hidden < boxes_on; ++hidden) middles_.push_back(NAN);
        hidden_ += static_cast<int>(boxes_on - 1);
        pitch_ = (gap.middle() - first_.middle()) / double(middles_.size());
        middles_.push_back(gap.middle());
        last_ = gap;
        ++boxes_;
        return true;
    }

    Gap first_{}, last_{};
    int boxes_ = 0;  // seen
    int hidden_ = 0;
    double pitch_ = 0;
    std::vector<double> middles_;
};

// The last 49 boxes in a row of pixels. The black strip right of the grid
// ends them.
std::optional<BoxRow> box_row(const RgbPicture& image, std::size_t y) {
    std::optional<BoxRow> found;
    BoxChain chain;
    for (const Gap& gap : gaps_between_white(image, y)) {
        const auto middle_x = static_cast<std::size_t>(std::lround(gap.middle()));
        const bool box = gap.width() >= SMALLEST_BOX && shows_map_colour(image.at(middle_x, y));
        if ((box && chain.take(gap)) || chain.within_reach(gap)) continue;
        if (auto row = chain.row(static_cast<int>(y))) found = std::move(row);
        if (box) {
            chain.start(gap);
        } else {
            chain = BoxChain();
        }
    }
    if (auto row = chain.row(static_cast<int>(y))) found = std::move(row);
    return found;
}

// Where a grid's last box is, and how far apart its boxes are.
struct GridColumns {
    double last_middle;
    double pitch;
};

// The grid most rows of 49 boxes show. Their last box is always seen: the
// black strip of the picture lies right of it.
std::optional<GridColumns> most_shown_grid(const std::vector<BoxRow>& rows) {
    std::map<std::pair<long, long>, std::vector<const BoxRow*>> grids;
    for (const BoxRow& row : rows) {
        // Two pixels either way are the same grid.
        if (row.middles.size() >= GRID_COLUMNS && !std::isnan(row.middles.back())) {
            grids[{std::lround(row.middles.back() / 4), std::lround(row.pitch * 4)}].push_back(
                &row);
        }
    }
    if (grids.empty()) return std::nullopt;
    const auto& most = std::max_element(grids.begin(), grids.end(), [](auto& a, auto& b) {
                           return a.second.size() < b.second.size();
                       })->second;
    GridColumns grid{0, 0};
    for (const BoxRow* row : most) {
        grid.last_middle += row->middles.back() / double(most.size());
        grid.pitch += row->pitch / double(most.size());
    }
    return grid;
}

// The row's 49 boxes where they stand in the grid, those hidden at either
// end added; nothing if the row is not one of the grid's.
std::optional<BoxRow> in_grid(BoxRow row, const GridColumns& grid) {
    const double short_of_last = grid.last_middle - row.middles.back();
    const long hidden_after = std::lround(short_of_last / grid.pitch);
    if (hidden_after < 0 || hidden_after > MOST_HIDDEN_TOGETHER ||
        !close_to(short_of_last, static_cast<double>(hidden_after) * grid.pitch) ||
        !close_to(row.pitch, grid.pitch)) {
        return std::nullopt;
    }
    row.middles.insert(row.middles.end(), static_cast<std::size_t>(hidden_after), NAN);
    if (row.middles.size() < GRID_COLUMNS) {
        row.middles.insert(row.middles.begin(), GRID_COLUMNS - row.middles.size(), NAN);
    }
    row.middles.erase(row.middles.begin(), row.middles.end() - GRID_COLUMNS);
    const auto hidden = std::count_if(row.middles.begin(), row.middles.end(),
                                      [](double middle) { return std::isnan(middle); });
    if (hidden > MOST_HIDDEN_IN_A_ROW) return std::nullopt;
    return row;
}

// The rows of boxes that belong to the grid most of them show.
std::vector<BoxRow> rows_of_one_grid(const std::vector<BoxRow>& rows) {
    const std::optional<GridColumns> grid = most_shown_grid(rows);
    std::vector<BoxRow> kept;
    if (!grid) return kept;
    for (const BoxRow& row : rows) {
        if (auto placed = in_grid(row, *grid)) kept.push_back(std::move(*placed));
    }
    return kept;
}

// Each row of boxes as the pixel rows through it, in order.
std::vector<std::vector<const BoxRow*>> rows_of_boxes(const std::vector<BoxRow>& rows) {
    std::vector<std::vector<const BoxRow*>> groups;
    for (const BoxRow& row : rows) {
        if (groups.empty() || groups.back().back()->y + 1 != row.y) groups.emplace_back();
        groups.back().push_back(&row);
    }
    return groups;
}

bool evenly_spaced(const std::vector<double>& middles) {
    const double pitch = (middles.back() - middles.front()) / double(middles.size() - 1);
    for (std::size_t i = 1; i < middles.size(); ++i) {
        if (!close_to(middles[i] - middles[i - 1], pitch)) return false;
    }
    return pitch >= SMALLEST_BOX + 1;
}

// The palette colour around (x, y), averaged over a few pixels when the
// boxes are large enough to hold them.
int colour_near(const RgbPicture& image, double x, double y, int reach) {
    int sums[3] = {0, 0, 0};
    int count = 0;
    const long cx = std::lround(x), cy = std::lround(y);
    const long width = static_cast<long>(image.width), height = static_cast<long>(image.height);
    // A box at the image's edge may be thinner than the reach: only the
    // pixels inside count.
    for (long py = std::max(cy - reach, 0L); py <= std::min(cy + reach, height - 1); ++py) {
        for (long px = std::max(cx - reach, 0L); px <= std::min(cx + reach, width - 1); ++px) {
            const std::uint8_t* rgb =
                image.at(static_cast<std::size_t>(px), static_cast<std::size_t>(py));
            for (int c = 0; c < 3; ++c) sums[c] += rgb[c];
            ++count;
        }
    }
    const std::uint8_t mean[3] = {static_cast<std::uint8_t>(sums[0] / count),
                                  static_cast<std::uint8_t>(sums[1] / count),
                                  static_cast<std::uint8_t>(sums[2] / count)};
    return nearest_palette_index(mean);
}

}  // namespace

std::optional<VisibleBoxes> find_visible_boxes(const RgbPicture& image) {
    std::vector<BoxRow> rows;
    for (std::size_t y = 0; y < image.height; ++y) {
        if (auto row = box_row(image, y)) rows.push_back(std::move(*row));
    }
    rows = rows_of_one_grid(rows);
    const auto groups = rows_of_boxes(rows);
    if (groups.size() != VISIBLE_ROWS) return std::nullopt;

    std::vector<double> row_middles;
    for (const auto& group : groups)
        row_middles.push_back((group.front()->y + group.back()->y) / 2.0);
    std::vector<double> column_middles(GRID_COLUMNS, 0.0);
    std::vector<int> seen(GRID_COLUMNS, 0);
    for (const BoxRow& row : rows) {
        for (std::size_t c = 0; c < GRID_COLUMNS; ++c) {
            if (std::isnan(row.middles[c])) continue;
            column_middles[c] += row.middles[c];
            ++seen[c];
        }
    }
    for (std::size_t c = 0; c < GRID_COLUMNS; ++c) {
        if (seen[c] == 0) return std::nullopt;
        column_middles[c] /= seen[c];
    }
    if (!evenly_spaced(row_middles) || !evenly_spaced(column_middles)) return std::nullopt;

    const double pitch =
        std::min(row_middles[1] - row_middles[0], column_middles[1] - column_middles[0]);
    const int reach = static_cast<int>(pitch * 0.15);
    VisibleBoxes boxes{};
    int hidden = 0;
    for (int c = 0; c < GRID_COLUMNS; ++c) {
        for (int r = 0; r < VISIBLE_ROWS; ++r) {
            const int index = colour_near(image, column_middles[c], row_middles[r], reach);
            if (!map_colour(index) && ++hidden > MOST_HIDDEN_BOXES) return std::nullopt;
            boxes[static_cast<std::size_t>(c * VISIBLE_ROWS + r)] =
                map_colour(index) ? static_cast<std::uint8_t>(index) : HIDDEN_BOX;
        }
    }
    return boxes;
}

}  // namespace mapgen
