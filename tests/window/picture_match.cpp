/*
 * Turns screenshots into verdicts a test can wait on: palette lookup, comparison with a raster,
 * and recovery of the random state behind a first picture. Both comparisons end in one pixel loop,
 * which returns an empty string for a match and otherwise describes the first mismatch in row
 * order. The state search reads the boxes from the shot, takes the states that would draw them as
 * candidates, and redraws each one to compare it pixel by pixel.
 */
#include "tests/window/picture_match.h"

#include "find/picture_grid.h"
#include "find/state_search.h"
#include "headless/headless_map.h"
#include "interfaces/palette.h"
#include "runs/run_start.h"

namespace mapgen {

namespace {

bool full_size(const RgbPicture& shot) {
    return shot.width == SCREEN_WIDTH && shot.height == SCREEN_HEIGHT;
}

std::string size_of(const RgbPicture& shot) {
    return std::to_string(shot.width) + "x" + std::to_string(shot.height);
}

// The source pixel SDL's nearest stretch takes for pixel `at` of `to`: the
// middle of each, in SDL's 16.16 fixed point.
std::size_t nearest_source(std::size_t at, std::size_t from, std::size_t to) {
    // From 640 to 1024 the step is 40960, or 0.625 of a pixel, so pixels 0 and 1 take source 0 and
    // pixel 2 takes source 1. With equal sizes the step is 65536 and each pixel maps to itself.
    const std::size_t step = (from << 16) / to;
    return (step / 2 + at * step) >> 16;
}

}  // namespace

std::optional<int> palette_index_of(const Rgb& pixel) {
    for (int i = 0; i < PALETTE_SIZE; ++i) {
        if (pixel == PALETTE[static_cast<std::size_t>(i)]) return i;
    }
    return std::nullopt;
}

std::string scaled_raster_difference(const RgbPicture& shot, const RasterPixels& raster) {
    // The loops below would find nothing to compare in an empty shot and report a match.
    if (shot.empty()) return "screenshot is empty";
    // The largest 4:3 part of the screen, in its middle; black around it.
    const bool wider = shot.width * SCREEN_HEIGHT > shot.height * SCREEN_WIDTH;
    // A 1920x1080 shot gives a 1440x1080 picture with 240 black columns on either side; 1024x768
    // is 4:3 already and has no border.
    const std::size_t width = wider ? shot.height * SCREEN_WIDTH / SCREEN_HEIGHT : shot.width;
    const std::size_t height = wider ? shot.height : shot.width * SCREEN_HEIGHT / SCREEN_WIDTH;
    const std::size_t left = (shot.width - width) / 2;
    const std::size_t top = (shot.height - height) / 2;
    for (std::size_t y = 0; y < shot.height; ++y) {
        for (std::size_t x = 0; x < shot.width; ++x) {
            const bool inside = x >= left && x < left + width && y >= top && y < top + height;
            // Outside the picture the unsigned x - left could wrap, so 0 stands in and is not
            // used.
            const std::size_t raster_x = inside ? nearest_source(x - left, SCREEN_WIDTH, width) : 0;
            const std::size_t raster_y =
                inside ? nearest_source(y - top, SCREEN_HEIGHT, height) : 0;
            const std::optional<int> seen = palette_index_of(shot.pixel(x, y));
            const int expected = inside ? raster[raster_y * SCREEN_WIDTH + raster_x] : COLOR_BLACK;
            // An empty `seen` is unequal to every int, so a colour outside the palette is a
            // mismatch too.
            if (seen != expected) {
                return "pixel (" + std::to_string(x) + "," + std::to_string(y) + ") shows " +
                       (seen ? "colour " + std::to_string(*seen) : "no palette colour") +
                       (inside ? ", raster pixel (" + std::to_string(raster_x) + "," +
                                     std::to_string(raster_y) + ") has "
                               : ", outside the picture, should be ") +
                       std::to_string(expected);
            }
        }
    }
    return {};
}

std::string raster_difference(const RgbPicture& shot, const RasterPixels& raster) {
    // The scaled comparison accepts other sizes, so the size is checked here; at 640x480 it maps
    // pixels one to one, without borders.
    if (!full_size(shot)) return "screenshot is " + size_of(shot);
    return scaled_raster_difference(shot, raster);
}

bool all_boxes_filled(const RgbPicture& shot) {
    if (!full_size(shot)) return false;
    const std::vector<FoundPicture> pictures = read_pictures(shot).pictures;
    if (pictures.empty()) return false;
    for (const std::uint8_t box : pictures.front().boxes) {
        if (box == HIDDEN_BOX) return false;
    }
    return true;
}

std::optional<std::uint32_t> first_picture_state(const RgbPicture& shot) {
    // Also ensures that front() below has a picture to return.
    if (!all_boxes_filled(shot)) return std::nullopt;
    for (const std::uint32_t state : states_drawing(read_pictures(shot).pictures.front().boxes)) {
        // Only the states a time of day can seed start a run's first picture.
        if (start_random_state(RunNumber{run_number(state)}) != state) continue;
        HeadlessMap map(state);
        map.draw_next();
        if (shows_raster(shot, map.raster().pixels())) return state;
    }
    return std::nullopt;
}

}  // namespace mapgen
