#include "find/box_rows.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "find/palette_match.h"

namespace mapgen {

namespace {

// Half-way between white and the lightest map colour's darkest channel
// (yellow's 85): a line as wide as a pixel or more.
constexpr int WHITE_LEVEL = 128;
// A line thinner than a pixel, scaled down smoothly, only lightens the
// pixel it falls in: a pixel lighter than the boxes on either side by this
// part of what white would add is taken for a line.
constexpr int LINE_RISE_PERCENT = 10;
// The boxes either side of a line lie this far from its middle, past the
// blend of a smooth filter.
constexpr long BLEND_REACH = 3;

// How light the pixel is as a line would make it: its darkest channel,
// which white raises in every map colour.
int lightness(const RgbPicture& image, std::size_t x, std::size_t y) {
    const std::uint8_t* rgb = image.at(x, y);
    return std::min({rgb[0], rgb[1], rgb[2]});
}

// The darkest of the pixels `from` to `to` of a row, or -1 where they lie
// beyond its ends.
int darkest(const std::vector<int>& light, long from, long to) {
    if (from < 0 || to >= static_cast<long>(light.size())) return -1;
    return std::min(light[static_cast<std::size_t>(from)], light[static_cast<std::size_t>(to)]);
}

// Which pixels of row y are of a white line between boxes: white, or a
// peak of lightness well above the boxes beside it (on the one side there
// is, at the image's edge).
std::vector<bool> line_pixels(const RgbPicture& image, std::size_t y) {
    std::vector<int> light(image.width);
    for (std::size_t x = 0; x < image.width; ++x) light[x] = lightness(image, x, y);
    std::vector<bool> line(image.width);
    const long width = static_cast<long>(image.width);
    for (long x = 0; x < width; ++x) {
        const int here = light[static_cast<std::size_t>(x)];
        line[static_cast<std::size_t>(x)] = here >= WHITE_LEVEL;
        if (here >= WHITE_LEVEL) continue;
        // A line blended over two pixels alike is the first of them, so
        // that the box beside keeps its width.
        if ((x > 0 && here <= light[static_cast<std::size_t>(x - 1)]) ||
            (x + 1 < width && here < light[static_cast<std::size_t>(x + 1)])) {
            continue;
        }
        const int beside = std::max(darkest(light, x - BLEND_REACH, x - 2),
                                    darkest(light, x + 2, x + BLEND_REACH));
        line[static_cast<std::size_t>(x)] =
            beside >= 0 && (here - beside) * 100 >= LINE_RISE_PERCENT * (255 - beside);
    }
    return line;
}

// A run of pixels in a row between two white ones: a box's inside, if it
// is of a map colour.
struct Gap {
    int start, end;  // inclusive
    double middle() const { return (start + end) / 2.0; }
    int width() const { return end - start + 1; }
};

std::vector<Gap> gaps_between_white(const RgbPicture& image, std::size_t y) {
    const std::vector<bool> line = line_pixels(image, y);
    std::vector<Gap> gaps;
    int start = -1;  // the first pixel after white, while in a gap
    bool after_white = false;
    for (std::size_t x = 0; x < image.width; ++x) {
        const bool white = line[x];
        const int here = static_cast<int>(x);
        if (white && start >= 0) gaps.push_back({start, here - 1});
        if (white) start = -1;
        if (!white && after_white) start = here;
        after_white = white;
    }
    return gaps;
}

// Boxes one after another like those of the grid; a few may be hidden
// between two that are seen.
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
    // The boxes, if there are at least `fewest` of them.
    std::optional<BoxRow> row(int y, std::size_t fewest) const {
        if (middles_.size() < fewest || boxes_ < 2) return std::nullopt;
        // A grid's row ends at its last box, the black strip right of it:
        // of a longer run only the last boxes can be one, and memory stays
        // bounded whatever the image's rows hold.
        const std::size_t kept = std::min<std::size_t>(middles_.size(), GRID_COLUMNS);
        return BoxRow{y,
                      std::vector<double>(middles_.end() - static_cast<long>(kept), middles_.end()),
                      pitch_};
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

}  // namespace

GridKey key_of(const BoxRow& row) {
    return {std::lround(row.middles.back() / 4), std::lround(row.pitch * 4)};
}

bool close_to(double value, double expected) {
    return std::fabs(value - expected) <= 2.0 + expected / 20.0;
}

std::vector<BoxRow> box_rows(const RgbPicture& image, std::size_t y, std::size_t fewest,
                             int smallest_box) {
    std::vector<BoxRow> rows;
    BoxChain chain;
    const int row_y = static_cast<int>(y);
    for (const Gap& gap : gaps_between_white(image, y)) {
        const auto middle_x = static_cast<std::size_t>(std::lround(gap.middle()));
        const bool box = gap.width() >= smallest_box && shows_map_colour(image.at(middle_x, y));
        if ((box && chain.take(gap)) || chain.within_reach(gap)) continue;
        if (auto row = chain.row(row_y, fewest)) rows.push_back(std::move(*row));
        if (box) {
            chain.start(gap);
        } else {
            chain = BoxChain();
        }
    }
    if (auto row = chain.row(row_y, fewest)) rows.push_back(std::move(*row));
    return rows;
}

}  // namespace mapgen
