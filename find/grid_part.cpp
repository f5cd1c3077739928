#include "find/grid_part.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <map>
#include <numbers>

#include "find/box_rows.h"

namespace mapgen {

namespace {

// Boxes one after another that tell where a grid cut off or covered lies.
constexpr std::size_t FEWEST_OF_A_PART = 5;
// A grid turned less than this is read as straight: rounding and blur
// move a box's edge by a pixel at most over the height of an image.
constexpr double LEAST_TURN_DEGREES = 0.3;
// Boxes not read fill at least this part of the rectangle round them
// when something covers them, rather than blur spreading them.
constexpr double COVERED_SHARE = 0.8;
// The part of a pitch a row's last box may lie off the grid's columns.
constexpr double ALIGNED_SHARE = 0.25;
// The part of the pitch a box's inside fills: 9 pixels of 10.
constexpr double INSIDE_SHARE = 0.9;
// A pixel this dark or darker is of the black strip right of the grid.
constexpr int BLACK_LEVEL = 48;

// Columns from 48 left of the grid's last box seen to 48 right of it.
constexpr int COLUMN_REACH = GRID_COLUMNS - 1;
using SeenColumns = std::bitset<2 * COLUMN_REACH + 1>;

// What the rows of pixels through one grid show, gathered row by row.
struct GridStretch {
    int rows = 0;
    double pitch_sum = 0, last_sum = 0;
    int top = 0;
};

// How the grid's columns move across from one row of pixels to the next:
// the line fitted through where each row puts them, a pitch taken off
// where they come round. Blur and compression move them either way, a
// turned image one way alone.
class Drift {
  public:
    void add(std::size_t y, const std::vector<BoxRow>& rows) {
        if (rows.empty()) return;
        const auto longest = std::max_element(
            rows.begin(), rows.end(),
            [](const BoxRow& a, const BoxRow& b) { return a.middles.size() < b.middles.size(); });
        const double pitch = longest->pitch;
        // Where the columns lie within a pitch: the mean of the middles'
        // places round the circle of one pitch.
        double across = 0, down = 0;
        for (const BoxRow& row : rows) {
            if (!close_to(row.pitch, pitch)) continue;
            for (const double middle : row.middles) {
                if (std::isnan(middle)) continue;
                across += std::cos(2 * std::numbers::pi * middle / pitch);
                down += std::sin(2 * std::numbers::pi * middle / pitch);
            }
        }
        double phase = std::atan2(down, across) * pitch / (2 * std::numbers::pi);
        if (count_ > 0) phase = last_ + wrapped(phase - last_, pitch);
        last_ = phase;
        const double at = static_cast<double>(y);
        sum_y_ += at;
        sum_phase_ += phase;
        sum_yy_ += at * at;
        sum_y_phase_ += at * phase;
        ++count_;
    }
    double degrees() const {
        if (count_ < 2) return 0;
        const double n = double(count_);
        const double variance = sum_yy_ - sum_y_ * sum_y_ / n;
        if (variance <= 0) return 0;
        const double slope = (sum_y_phase_ - sum_y_ * sum_phase_ / n) / variance;
        return std::atan(slope) * 180 / std::numbers::pi;
    }

  private:
    static double wrapped(double step, double pitch) {
        return step - pitch * std::round(step / pitch);
    }
    double last_ = 0;
    double sum_y_ = 0, sum_phase_ = 0, sum_yy_ = 0, sum_y_phase_ = 0;
    long count_ = 0;
};

// From a box's middle pixel to its inside's edge.
double inside_half(double pitch) {
    return (INSIDE_SHARE * pitch - 1) / 2;
}

// The boxes of a grid not read that lie within the image, by column and
// row: together under something, or spread.
class MissingBoxes {
  public:
    void add(int column, int row) {
        left_ = std::min(left_, column);
        right_ = std::max(right_, column);
        top_ = std::min(top_, row);
        bottom_ = std::max(bottom_, row);
        ++count_;
    }
    // Sets where they lie, the pixels of a box's column and row given.
    template <typename ColumnX, typename RowY>
    void tell(GridPart& part, ColumnX column_x, RowY row_y) const {
        if (count_ == 0) return;
        const double around = double(right_ - left_ + 1) * double(bottom_ - top_ + 1);
        if (count_ < COVERED_SHARE * around) {
            part.spread = count_;
            return;
        }
        const double half = inside_half(part.pitch);
        part.covered = PixelArea{static_cast<int>(std::lround(column_x(left_) - half)),
                                 static_cast<int>(std::lround(row_y(top_) - half)),
                                 static_cast<int>(std::lround(column_x(right_) + half)),
                                 static_cast<int>(std::lround(row_y(bottom_) + half))};
    }

  private:
    int left_ = 1 << 30, right_ = -(1 << 30), top_ = 1 << 30, bottom_ = -(1 << 30);
    int count_ = 0;
};

PixelArea within(const RgbPicture& image, PixelArea area) {
    area.left = std::max(area.left, 0);
    area.top = std::max(area.top, 0);
    area.right = std::min(area.right, static_cast<int>(image.width) - 1);
    area.bottom = std::min(area.bottom, static_cast<int>(image.height) - 1);
    return area;
}

// Whether the grid's last box seen is its last of all: the picture's black
// strip lies right of it, as far as a box and a half or the image's edge.
bool black_right_of(const RgbPicture& image, double last_middle, double pitch, int y) {
    const auto from = static_cast<long>(std::lround(last_middle + pitch / 2 + 2));
    const long to = std::min(static_cast<long>(image.width) - 1,
                             static_cast<long>(std::lround(last_middle + pitch * 2)));
    if (from > to) return false;
    for (long x = from; x <= to; ++x) {
        const std::uint8_t* rgb =
            image.at(static_cast<std::size_t>(x), static_cast<std::size_t>(y));
        if (std::max({rgb[0], rgb[1], rgb[2]}) > BLACK_LEVEL) return false;
    }
    return true;
}

// The grid most rows of pixels show: how far apart its boxes are, where
// its last box seen is, and its first row of pixels.
struct Lattice {
    double pitch, last;
    int top;
};

std::optional<Lattice> most_shown(const RgbPicture& image, Drift& drift) {
    std::map<GridKey, GridStretch> stretches;
    for (std::size_t y = 0; y < image.height; ++y) {
        const std::vector<BoxRow> rows = box_rows(image, y, FEWEST_OF_A_PART);
        drift.add(y, rows);
        for (const BoxRow& row : rows) {
            if (std::isnan(row.middles.back())) continue;
            GridStretch& s = stretches[key_of(row)];
            if (s.rows == 0) s.top = row.y;
            ++s.rows;
            s.pitch_sum += row.pitch;
            s.last_sum += row.middles.back();
        }
    }
    if (stretches.empty()) return std::nullopt;
    const GridStretch& most =
        std::max_element(stretches.begin(), stretches.end(), [](const auto& a, const auto& b) {
            return a.second.rows < b.second.rows;
        })->second;
    return Lattice{most.pitch_sum / most.rows, most.last_sum / most.rows, most.top};
}

// The boxes each row of boxes shows on the grid's columns, from every row
// of pixels through it: memory bounded by the image's height.
using BoxesSeen = std::map<long, SeenColumns>;

BoxesSeen boxes_seen(const RgbPicture& image, const Lattice& grid) {
    BoxesSeen seen;
    for (std::size_t y = 0; y < image.height; ++y) {
        for (const BoxRow& row : box_rows(image, y, FEWEST_OF_A_PART)) {
            const double off = row.middles.back() - grid.last;
            const long last_column = std::lround(off / grid.pitch);
            if (std::fabs(row.pitch - grid.pitch) > grid.pitch * 0.1 ||
                std::fabs(off - double(last_column) * grid.pitch) > grid.pitch * ALIGNED_SHARE) {
                continue;
            }
            SeenColumns& columns =
                seen[static_cast<long>(std::floor((double(y) - grid.top) / grid.pitch + 0.05))];
            for (std::size_t i = 0; i < row.middles.size(); ++i) {
                const long column =
                    last_column - static_cast<long>(row.middles.size() - 1 - i) + COLUMN_REACH;
                if (!std::isnan(row.middles[i]) && column >= 0 && column <= 2 * COLUMN_REACH) {
                    columns.set(static_cast<std::size_t>(column));
                }
            }
        }
    }
    return seen;
}

// The first of the 48 rows of boxes that show the most, and how many; of
// rows seen.
std::pair<long, std::size_t> busiest_rows(const BoxesSeen& seen) {
    std::pair<long, std::size_t> busiest{seen.begin()->first, 0};
    for (const auto& [row, columns] : seen) {
        std::size_t boxes = 0;
        for (long r = row; r < row + VISIBLE_ROWS; ++r) {
            if (const auto it = seen.find(r); it != seen.end()) boxes += it->second.count();
        }
        if (boxes > busiest.second) busiest = {row, boxes};
    }
    return busiest;
}

}  // namespace

std::optional<GridPart> biggest_part(const RgbPicture& image) {
    Drift drift;
    const std::optional<Lattice> grid = most_shown(image, drift);
    if (!grid) return std::nullopt;
    const double pitch = grid->pitch, last = grid->last;
    const BoxesSeen seen = boxes_seen(image, *grid);
    // Rows whose last boxes lie apart by a few pixels give a mean on none
    // of them.
    if (seen.empty()) return std::nullopt;
    const auto [first_row, most_boxes] = busiest_rows(seen);
    SeenColumns any;
    long top_row = first_row + VISIBLE_ROWS, bottom_row = first_row;
    int rows = 0;
    for (long r = first_row; r < first_row + VISIBLE_ROWS; ++r) {
        const auto it = seen.find(r);
        if (it == seen.end() || it->second.none()) continue;
        any |= it->second;
        top_row = std::min(top_row, r);
        bottom_row = std::max(bottom_row, r);
        ++rows;
    }
    int left_seen = 0, right_seen = 0;
    for (int c = 2 * COLUMN_REACH; c >= 0; --c) {
        if (any.test(static_cast<std::size_t>(c))) left_seen = c - COLUMN_REACH;
    }
    for (int c = 0; c <= 2 * COLUMN_REACH; ++c) {
        if (any.test(static_cast<std::size_t>(c))) right_seen = c - COLUMN_REACH;
    }

    const auto column_x = [&](int column) { return last + column * pitch; };
    const auto row_y = [&](long row) {
        return grid->top + double(row) * pitch + inside_half(pitch);
    };
    const double half = inside_half(pitch);
    GridPart part;
    part.columns = static_cast<int>(any.count());
    part.rows = rows;
    part.boxes = static_cast<int>(most_boxes);
    part.pitch = pitch;
    part.area = within(image, {static_cast<int>(std::lround(column_x(left_seen) - half)),
                               static_cast<int>(std::lround(row_y(top_row) - half)),
                               static_cast<int>(std::lround(column_x(right_seen) + half)),
                               static_cast<int>(std::lround(row_y(bottom_row) + half))});
    part.turned_degrees = drift.degrees();
    if (std::fabs(part.turned_degrees) < LEAST_TURN_DEGREES) part.turned_degrees = 0;

    // Where the grid's 49 columns lie: left of its last box, where black
    // follows; else from the first one seen.
    const int middle_y = static_cast<int>(std::lround(row_y((top_row + bottom_row) / 2)));
    const bool last_known = black_right_of(image, column_x(right_seen), pitch,
                                           std::clamp(middle_y, 0, int(image.height) - 1));
    const int first_column = last_known ? right_seen - COLUMN_REACH : left_seen;
    // The rows missing lie beyond the edge the grid reaches, else above or
    // below it.
    const int missing_rows = VISIBLE_ROWS - static_cast<int>(bottom_row - top_row + 1);
    // A grid reaches the top edge when its boxes begin there with no line
    // above, the bottom edge when they end there, as the picture's last
    // row does.
    const bool at_top = part.area.top == 0;
    const bool at_bottom = part.area.bottom + 1 >= static_cast<int>(image.height);
    part.cut_top = missing_rows > 0 && at_top;
    part.cut_bottom = missing_rows > 0 && at_bottom;
    part.rows_above_or_below = missing_rows > 0 && !at_top && !at_bottom;

    MissingBoxes missing;
    const double width = static_cast<double>(image.width);
    for (int c = first_column; c <= first_column + COLUMN_REACH; ++c) {
        // A box the edge cuts is beyond it, as it cannot be read.
        const double x = column_x(c);
        if (x - pitch / 2 < -1 || x + pitch / 2 > width - 0.5) {
            (x < 0 ? part.cut_left : part.cut_right) = true;
            continue;
        }
        for (long r = top_row; r <= bottom_row; ++r) {
            const auto it = seen.find(r);
            const bool shown = it != seen.end() && c >= -COLUMN_REACH && c <= COLUMN_REACH &&
                               it->second.test(static_cast<std::size_t>(c + COLUMN_REACH));
            if (!shown) missing.add(c, static_cast<int>(r));
        }
    }
    missing.tell(part, column_x, row_y);
    if (part.covered) part.covered = within(image, *part.covered);
    return part;
}

GridPart covered_grid(const VisibleBoxes& boxes, const PixelArea& area) {
    const double across = (area.right - area.left + 1) / double(GRID_COLUMNS);
    const double down = (area.bottom - area.top + 1) / double(VISIBLE_ROWS);
    GridPart part;
    part.columns = GRID_COLUMNS;
    part.rows = VISIBLE_ROWS;
    part.pitch = across;
    part.area = area;
    MissingBoxes missing;
    for (int c = 0; c < GRID_COLUMNS; ++c) {
        for (int r = 0; r < VISIBLE_ROWS; ++r) {
            if (boxes[static_cast<std::size_t>(c * VISIBLE_ROWS + r)] == HIDDEN_BOX) {
                missing.add(c, r);
                ++part.hidden;
            }
        }
    }
    part.boxes = GRID_COLUMNS * VISIBLE_ROWS - part.hidden;
    missing.tell(
        part, [&](int c) { return area.left + (c + 0.5) * across; },
        [&](int r) { return area.top + (r + 0.5) * down; });
    return part;
}

std::optional<SmallBoxes> small_boxes(const RgbPicture& image) {
    // Runs counted by their pitch to a 32nd of a pixel, so that memory
    // does not grow with the image's rows.
    constexpr int PER_PIXEL = 32;
    std::array<long, static_cast<std::size_t>(TOO_SMALL_PITCH * PER_PIXEL) + 1> runs{};
    long count = 0;
    double boxes = 0;
    for (std::size_t y = 0; y < image.height; ++y) {
        for (const BoxRow& row : box_rows(image, y, GRID_COLUMNS - MOST_HIDDEN_TOGETHER, 1)) {
            if (row.pitch >= TOO_SMALL_PITCH) continue;
            ++runs[static_cast<std::size_t>(row.pitch * PER_PIXEL)];
            ++count;
            // A box is crossed by about as many rows of pixels as its pitch.
            boxes += double(row.middles.size()) / row.pitch;
        }
    }
    if (count == 0) return std::nullopt;
    long below = 0;
    std::size_t median = 0;
    while (below + runs[median] <= count / 2) below += runs[median++];
    return SmallBoxes{(double(median) + 0.5) / PER_PIXEL, static_cast<int>(boxes)};
}

}  // namespace mapgen
