#include "tools/picture_grid.h"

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

// The 49 boxes of one row of pixels through a row of boxes, left to right.
struct BoxRow {
    int y;
    std::vector<double> middles;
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

// The last 49 gaps in a row that follow each other like the boxes of the
// grid: alike in width, evenly spaced, thin white between them, each of a
// map colour in its middle. The black strip right of the grid ends them.
std::optional<BoxRow> box_row(const RgbPicture& image, std::size_t y) {
    const std::vector<Gap> gaps = gaps_between_white(image, y);
    std::optional<BoxRow> found;
    std::size_t chain_start = 0;
    auto close_chain = [&](std::size_t end) {
        if (end - chain_start < GRID_COLUMNS) return;
        BoxRow row{static_cast<int>(y), {}};
        for (std::size_t i = end - GRID_COLUMNS; i < end; ++i)
            row.middles.push_back(gaps[i].middle());
        found = std::move(row);
    };
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        const Gap& gap = gaps[i];
        const auto middle_x = static_cast<std::size_t>(std::lround(gap.middle()));
        const bool box = gap.width() >= SMALLEST_BOX && shows_map_colour(image.at(middle_x, y));
        bool continues = box && i > chain_start;
        if (continues) {
            const Gap& first = gaps[chain_start];
            const Gap& before = gaps[i - 1];
            const double pitch = i - chain_start > 1 ? (before.middle() - first.middle()) /
                                                           double(i - 1 - chain_start)
                                                     : gap.middle() - before.middle();
            continues = close_to(gap.width(), first.width()) &&
                        close_to(gap.middle() - before.middle(), pitch) &&
                        gap.start - before.end - 1 <= std::max(2, gap.width() / 2);
        }
        if (!continues) {
            close_chain(i);
            chain_start = box ? i : i + 1;
        }
    }
    close_chain(gaps.size());
    return found;
}

// Rows of boxes whose boxes stand where those of one grid do.
std::vector<BoxRow> rows_of_one_grid(std::vector<BoxRow> rows) {
    std::map<std::pair<long, long>, std::size_t> counts;
    auto key = [](const BoxRow& row) {
        // Two pixels either way are the same grid.
        return std::pair{std::lround(row.middles.front() / 4), std::lround(row.middles.back() / 4)};
    };
    for (const BoxRow& row : rows) ++counts[key(row)];
    if (counts.empty()) return {};
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    std::erase_if(rows, [&](const BoxRow& row) {
        const auto k = key(row);
        return std::abs(k.first - most->first.first) > 1 ||
               std::abs(k.second - most->first.second) > 1;
    });
    return rows;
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
    for (long dy = -reach; dy <= reach; ++dy) {
        for (long dx = -reach; dx <= reach; ++dx) {
            const std::uint8_t* rgb =
                image.at(static_cast<std::size_t>(cx + dx), static_cast<std::size_t>(cy + dy));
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
    rows = rows_of_one_grid(std::move(rows));
    const auto groups = rows_of_boxes(rows);
    if (groups.size() != VISIBLE_ROWS) return std::nullopt;

    std::vector<double> row_middles;
    for (const auto& group : groups)
        row_middles.push_back((group.front()->y + group.back()->y) / 2.0);
    std::vector<double> column_middles(GRID_COLUMNS, 0.0);
    for (const BoxRow& row : rows) {
        for (int c = 0; c < GRID_COLUMNS; ++c)
            column_middles[c] += row.middles[c] / double(rows.size());
    }
    if (!evenly_spaced(row_middles) || !evenly_spaced(column_middles)) return std::nullopt;

    const double pitch =
        std::min(row_middles[1] - row_middles[0], column_middles[1] - column_middles[0]);
    const int reach = static_cast<int>(pitch * 0.15);
    VisibleBoxes boxes{};
    for (int c = 0; c < GRID_COLUMNS; ++c) {
        for (int r = 0; r < VISIBLE_ROWS; ++r) {
            const int index = colour_near(image, column_middles[c], row_middles[r], reach);
            if (!map_colour(index)) return std::nullopt;
            boxes[static_cast<std::size_t>(c * VISIBLE_ROWS + r)] =
                static_cast<std::uint8_t>(index);
        }
    }
    return boxes;
}

}  // namespace mapgen
