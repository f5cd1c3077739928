#include "find/rows_of_boxes.h"

#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace mapgen {

namespace {

// The part of the pitch a box's inside fills, short of the line between.
constexpr double BOX_SHARE = 0.95;
// Far more than the mean of a pitch over an image's rows is off by, far
// less than a pixel.
constexpr double PITCH_ROUNDING = 1e-6;

double middle_of(const BoxRowGroup& group) {
    return (group.front()->y + group.back()->y) / 2.0;
}

}  // namespace

std::vector<RowOfBoxes> rows_of_boxes(const std::vector<BoxRow>& rows) {
    std::vector<BoxRowGroup> groups;
    for (const BoxRow& row : rows) {
        if (groups.empty() || groups.back().back()->y + 1 != row.y) groups.emplace_back();
        groups.back().push_back(&row);
    }
    std::vector<BoxRowGroup> joined;
    for (BoxRowGroup& group : groups) {
        if (!joined.empty() &&
            group.back()->y - joined.back().front()->y + 1 <= group.back()->pitch * BOX_SHARE) {
            joined.back().insert(joined.back().end(), group.begin(), group.end());
        } else {
            joined.push_back(std::move(group));
        }
    }
    std::vector<RowOfBoxes> boxes;
    for (BoxRowGroup& group : joined) {
        const double middle = middle_of(group);
        if (!boxes.empty()) {
            const double last = boxes.back().middle, apart = middle - last;
            const double pitch = group.front()->pitch;
            const long steps = std::lround(apart / pitch);
            if (steps >= 2 && steps <= MOST_HIDDEN_TOGETHER + 1 &&
                close_to(apart, static_cast<double>(steps) * pitch)) {
                for (long step = 1; step < steps; ++step) {
                    boxes.push_back({last + apart * static_cast<double>(step) / steps, {}});
                }
            }
        }
        boxes.push_back({middle, std::move(group)});
    }
    return boxes;
}

std::vector<RowOfBoxes> rows_on_lattice(const std::vector<BoxRow>& rows) {
    double pitch = 0;
    for (const BoxRow& row : rows) pitch += row.pitch / double(rows.size());
    // The rows read lie about the middles of the boxes: their mean place
    // round the circle of one pitch.
    double across = 0, down = 0;
    for (const BoxRow& row : rows) {
        across += std::cos(2 * std::numbers::pi * row.y / pitch);
        down += std::sin(2 * std::numbers::pi * row.y / pitch);
    }
    const double phase = std::atan2(down, across) * pitch / (2 * std::numbers::pi);
    std::map<long, BoxRowGroup> by_row;
    for (const BoxRow& row : rows) by_row[std::lround((row.y - phase) / pitch)].push_back(&row);
    std::vector<RowOfBoxes> boxes;
    for (auto& [index, group] : by_row) {
        // Every row of pixels a pitch down read as boxes: no line parts
        // them from the next, so they are no grid's. The pitch, a mean of
        // many, lies a rounding off a whole one.
        if (static_cast<double>(group.size()) >= pitch - PITCH_ROUNDING) continue;
        const double middle = phase + double(index) * pitch;
        if (!boxes.empty()) {
            const long after = std::lround((boxes.back().middle - phase) / pitch);
            for (long put = after + 1; put < index && index - after <= MOST_HIDDEN_TOGETHER + 1;
                 ++put) {
                boxes.push_back({phase + double(put) * pitch, {}});
            }
        }
        boxes.push_back({middle, std::move(group)});
    }
    return boxes;
}

}  // namespace mapgen
