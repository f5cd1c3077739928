#include "find/picture_grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "find/box_rows.h"
#include "find/palette_match.h"
#include "find/rows_of_boxes.h"

namespace mapgen {

namespace {

// Boxes of another colour at their middle, taken for hidden: what a mouse
// pointer covers.
constexpr int MOST_HIDDEN_BOXES = 24;
// A row of pixels through a grid shows this many of its boxes at least,
// those at either end may be hidden.
constexpr std::size_t FEWEST_IN_A_ROW = GRID_COLUMNS - MOST_HIDDEN_TOGETHER;
// More pictures than any screen shows side by side and stacked.
constexpr int MOST_GRIDS_TRIED = 64;
// The part of the pitch a row's or column's middle, as the pixels seen
// through it tell, may lie off the grid's even spacing.
constexpr double MOST_SHIFT_SHARE = 0.3;
// Rows or columns whose middle may lie further off, as where a JPEG's
// blocks blur most of a row's pixels.
constexpr int MOST_FAR_OFF = 4;

// Where a grid's last box is, and how far apart its boxes are.
struct GridColumns {
    double last_middle;
    double pitch;
};

// The rows of pixels by the grid they show, and the grid most of them show.
std::map<GridKey, std::vector<const BoxRow*>> rows_by_grid(const std::vector<BoxRow>& rows,
                                                           std::size_t fewest) {
    std::map<GridKey, std::vector<const BoxRow*>> grids;
    for (const BoxRow& row : rows) {
        // A grid's last box is always seen: the black strip of the picture
        // lies right of it.
        if (row.middles.size() >= fewest && !std::isnan(row.middles.back())) {
            grids[key_of(row)].push_back(&row);
        }
    }
    return grids;
}

std::optional<std::pair<GridKey, GridColumns>> most_shown_grid(const std::vector<BoxRow>& rows) {
    const auto grids = rows_by_grid(rows, GRID_COLUMNS);
    if (grids.empty()) return std::nullopt;
    const auto most = std::max_element(grids.begin(), grids.end(), [](auto& a, auto& b) {
        return a.second.size() < b.second.size();
    });
    GridColumns grid{0, 0};
    for (const BoxRow* row : most->second) {
        grid.last_middle += row->middles.back() / double(most->second.size());
        grid.pitch += row->pitch / double(most->second.size());
    }
    return std::pair{most->first, grid};
}

// The row's 49 boxes where they stand in the grid, those hidden at either
// end added; nothing if the row is not one of the grid's.
std::optional<BoxRow> in_grid(const BoxRow& seen, const GridColumns& grid) {
    const double short_of_last = grid.last_middle - seen.middles.back();
    const long hidden_after = std::lround(short_of_last / grid.pitch);
    if (hidden_after < 0 || hidden_after > MOST_HIDDEN_TOGETHER ||
        !close_to(short_of_last, static_cast<double>(hidden_after) * grid.pitch) ||
        !close_to(seen.pitch, grid.pitch)) {
        return std::nullopt;
    }
    // Copied only when it is the grid's, as every grid tried looks at
    // every row left.
    BoxRow row = seen;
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

// The rows of pixels of each grid, the grid most of them show first, each
// in order from the top.
std::vector<std::vector<BoxRow>> rows_of_each_grid(std::vector<BoxRow> rows) {
    std::vector<std::vector<BoxRow>> grids;
    // Each grid tried walks every row left, so a crafted image of many
    // small grids is bounded here.
    for (int tried = 0; tried < MOST_GRIDS_TRIED; ++tried) {
        const auto grid = most_shown_grid(rows);
        if (!grid) break;
        std::vector<BoxRow> kept, rest;
        for (BoxRow& row : rows) {
            if (auto placed = in_grid(row, grid->second)) {
                kept.push_back(std::move(*placed));
            } else if (row.middles.size() < GRID_COLUMNS || key_of(row) != grid->first) {
                rest.push_back(std::move(row));
            }
        }
        if (!kept.empty()) grids.push_back(std::move(kept));
        rows = std::move(rest);
    }
    return grids;
}

// The line through the middles kept, from the first one's index: where it
// starts and how far apart it puts them.
struct Spacing {
    double start, pitch;
    double at(std::size_t i) const { return start + double(i) * pitch; }
};

Spacing fitted(const std::vector<double>& middles, const std::vector<bool>& kept) {
    double count = 0, mean_index = 0, mean = 0;
    for (std::size_t i = 0; i < middles.size(); ++i) {
        if (!kept[i]) continue;
        ++count;
        mean_index += double(i);
        mean += middles[i];
    }
    mean_index /= count;
    mean /= count;
    double covariance = 0, variance = 0;
    for (std::size_t i = 0; i < middles.size(); ++i) {
        if (!kept[i]) continue;
        covariance += (double(i) - mean_index) * (middles[i] - mean);
        variance += (double(i) - mean_index) * (double(i) - mean_index);
    }
    const double pitch = covariance / variance;
    return {mean - mean_index * pitch, pitch};
}

// Whether the middles are evenly spaced, give or take what blur and JPEG's
// blocks shift each by, a few aside that they shift further: each then
// put where the line through the others puts it, so that a box is read
// about its true middle.
bool evenly_spaced(std::vector<double>& middles) {
    std::vector<bool> kept(middles.size(), true);
    for (int aside = 0;; ++aside) {
        const Spacing line = fitted(middles, kept);
        // Half a pixel short of the smallest pitch is scaling's rounding.
        if (line.pitch < SMALLEST_BOX + 0.5) return false;
        std::size_t worst = 0;
        double worst_off = -1;
        for (std::size_t i = 0; i < middles.size(); ++i) {
            const double off = std::fabs(middles[i] - line.at(i));
            if (kept[i] && off > worst_off) {
                worst = i;
                worst_off = off;
            }
        }
        if (worst_off <= MOST_SHIFT_SHARE * line.pitch + 0.5) {
            for (std::size_t i = 0; i < middles.size(); ++i) middles[i] = line.at(i);
            return true;
        }
        if (aside == MOST_FAR_OFF) return false;
        kept[worst] = false;
    }
}

// The palette colour around (x, y): the map colour most of the pixels
// there are nearest, so that a blend at a box's edge or a thin line across
// it does not count; else the colour nearest their mean.
int colour_near(const RgbPicture& image, double x, double y, int reach) {
    int sums[3] = {0, 0, 0};
    int count = 0;
    std::array<int, PALETTE_SIZE> votes{};
    std::uint8_t last_rgb[3] = {0, 0, 0};
    int last_nearest = nearest_palette_index(last_rgb);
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
            // Pixels of a box are mostly alike: each colour looked up once.
            if (!std::equal(rgb, rgb + 3, last_rgb)) {
                std::copy(rgb, rgb + 3, last_rgb);
                last_nearest = nearest_palette_index(rgb);
            }
            if (map_colour(last_nearest)) ++votes[static_cast<std::size_t>(last_nearest)];
        }
    }
    const auto most = std::max_element(votes.begin(), votes.end());
    if (*most * 2 > count) return static_cast<int>(most - votes.begin());
    const std::uint8_t mean[3] = {static_cast<std::uint8_t>(sums[0] / count),
                                  static_cast<std::uint8_t>(sums[1] / count),
                                  static_cast<std::uint8_t>(sums[2] / count)};
    return nearest_palette_index(mean);
}

// The picture whose rows of boxes these are, 48 of them evenly spaced:
// its boxes and where it lies, and how many of them are hidden; nothing if
// they are no grid.
std::optional<std::pair<FoundPicture, int>> picture_of(const RgbPicture& image,
                                                       std::span<const RowOfBoxes> rows) {
    std::vector<double> row_middles;
    for (const RowOfBoxes& row : rows) row_middles.push_back(row.middle);
    std::vector<double> column_middles(GRID_COLUMNS, 0.0);
    std::vector<int> seen(GRID_COLUMNS, 0);
    for (const RowOfBoxes& boxes : rows) {
        for (const BoxRow* row : boxes.pixel_rows) {
            for (std::size_t c = 0; c < GRID_COLUMNS; ++c) {
                if (std::isnan(row->middles[c])) continue;
                column_middles[c] += row->middles[c];
                ++seen[c];
            }
        }
    }
    for (std::size_t c = 0; c < GRID_COLUMNS; ++c) {
        if (seen[c] == 0) return std::nullopt;
        column_middles[c] /= seen[c];
    }
    if (!evenly_spaced(row_middles) || !evenly_spaced(column_middles)) return std::nullopt;

    const double pitch =
        std::min(row_middles[1] - row_middles[0], column_middles[1] - column_middles[0]);
    // At least the pixels around the middle, as the smallest boxes are 3
    // across, so that one pixel crossed by a line does not decide.
    const int reach = std::max(1, static_cast<int>(pitch * 0.15));
    const double half_across = (column_middles[1] - column_middles[0]) / 2;
    const double half_down = (row_middles[1] - row_middles[0]) / 2;
    FoundPicture found{{},
                       {static_cast<int>(std::lround(column_middles.front() - half_across)),
                        static_cast<int>(std::lround(row_middles.front() - half_down)),
                        static_cast<int>(std::lround(column_middles.back() + half_across)),
                        static_cast<int>(std::lround(row_middles.back() + half_down))}};
    int hidden = 0;
    for (int c = 0; c < GRID_COLUMNS; ++c) {
        for (int r = 0; r < VISIBLE_ROWS; ++r) {
            const int index = colour_near(image, column_middles[c], row_middles[r], reach);
            hidden += map_colour(index) ? 0 : 1;
            found.boxes[static_cast<std::size_t>(c * VISIBLE_ROWS + r)] =
                map_colour(index) ? static_cast<std::uint8_t>(index) : HIDDEN_BOX;
        }
    }
    return std::pair{found, hidden};
}

std::vector<BoxRow> rows_of_image(const RgbPicture& image, std::size_t fewest, int smallest_box) {
    std::vector<BoxRow> rows;
    for (std::size_t y = 0; y < image.height; ++y) {
        for (BoxRow& row : box_rows(image, y, fewest, smallest_box)) rows.push_back(std::move(row));
    }
    return rows;
}

// Whether boxes that far apart are boxes this far apart joined, as a
// scaling too small to keep every line leaves them.
bool lines_lost(double pitch, double small_pitch) {
    const double boxes = pitch / small_pitch;
    return boxes > 1.5 && std::fabs(boxes - std::round(boxes)) < 0.15;
}

// The pictures of 48 rows of boxes at a time, evenly spaced, added to the
// reading, and the first grid read whole whose boxes too many hide; how
// many pictures.
std::size_t read_rows(const RgbPicture& image, const std::vector<RowOfBoxes>& groups,
                      GridReading& reading) {
    std::size_t found_here = 0;
    for (std::size_t first = 0; first + VISIBLE_ROWS <= groups.size();) {
        const auto found =
            picture_of(image, std::span(groups).subspan(first, std::size_t{VISIBLE_ROWS}));
        if (!found) {
            ++first;
            continue;
        }
        const auto& [picture, hidden] = *found;
        if (hidden <= MOST_HIDDEN_BOXES) {
            reading.pictures.push_back(picture);
            ++found_here;
            first += VISIBLE_ROWS;
            continue;
        }
        if (!reading.part) reading.part = covered_grid(picture.boxes, picture.area);
        // Rows put in over what lies between two pictures one above the
        // other show no map colour: the next picture may begin a row on.
        ++first;
    }
    return found_here;
}

}  // namespace

GridReading read_pictures(const RgbPicture& image) {
    GridReading reading;
    for (const std::vector<BoxRow>& grid :
         rows_of_each_grid(rows_of_image(image, FEWEST_IN_A_ROW, SMALLEST_BOX))) {
        if (read_rows(image, rows_of_boxes(grid), reading) == 0) {
            read_rows(image, rows_on_lattice(grid), reading);
        }
    }
    std::sort(reading.pictures.begin(), reading.pictures.end(),
              [](const FoundPicture& a, const FoundPicture& b) {
                  return std::pair{a.area.top, a.area.left} < std::pair{b.area.top, b.area.left};
              });
    if (reading.pictures.empty() && !reading.part) {
        // Boxes too small to read leave the odd run of boxes wide enough,
        // which seem a part of a grid; half a grid's boxes read are not
        // that, nor worth another look at every row.
        const auto part = biggest_part(image);
        const bool most_read = part && part->boxes * 2 >= GRID_COLUMNS * VISIBLE_ROWS;
        const auto small = most_read ? std::nullopt : small_boxes(image);
        if (small && (!part || small->boxes > part->boxes || part->pitch < TOO_SMALL_PITCH ||
                      lines_lost(part->pitch, small->pitch))) {
            reading.too_small_pitch = small->pitch;
        } else {
            reading.part = part;
        }
    }
    return reading;
}

}  // namespace mapgen
