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

}  // namespace

std::optional<int> palette_index_of(const Rgb& pixel) {
    for (int i = 0; i < PALETTE_SIZE; ++i) {
        if (pixel == PALETTE[static_cast<std::size_t>(i)]) return i;
    }
    return std::nullopt;
}

std::string scaled_raster_difference(const RgbPicture& shot, const RasterPixels& raster) {
    if (shot.empty() || shot.width * SCREEN_HEIGHT != shot.height * SCREEN_WIDTH) {
        return "screenshot is " + size_of(shot) + ", not 4:3";
    }
    for (std::size_t y = 0; y < shot.height; ++y) {
        const std::size_t raster_y = y * SCREEN_HEIGHT / shot.height;
        for (std::size_t x = 0; x < shot.width; ++x) {
            const std::size_t raster_x = x * SCREEN_WIDTH / shot.width;
            const std::optional<int> seen = palette_index_of(shot.pixel(x, y));
            const int expected = raster[raster_y * SCREEN_WIDTH + raster_x];
            if (seen != expected) {
                return "pixel (" + std::to_string(x) + "," + std::to_string(y) + ") shows " +
                       (seen ? "colour " + std::to_string(*seen) : "no palette colour") +
                       ", raster pixel (" + std::to_string(raster_x) + "," +
                       std::to_string(raster_y) + ") has " + std::to_string(expected);
            }
        }
    }
    return {};
}

std::string raster_difference(const RgbPicture& shot, const RasterPixels& raster) {
    if (!full_size(shot)) return "screenshot is " + size_of(shot);
    return scaled_raster_difference(shot, raster);
}

bool all_boxes_filled(const RgbPicture& shot) {
    if (!full_size(shot)) return false;
    const std::optional<VisibleBoxes> boxes = find_visible_boxes(shot);
    if (!boxes) return false;
    for (const std::uint8_t box : *boxes) {
        if (box == HIDDEN_BOX) return false;
    }
    return true;
}

std::optional<std::uint32_t> first_picture_state(const RgbPicture& shot) {
    if (!all_boxes_filled(shot)) return std::nullopt;
    for (const std::uint32_t state : states_drawing(*find_visible_boxes(shot))) {
        // Only the states a time of day can seed start a run's first picture.
        if (start_random_state(RunNumber{run_number(state)}) != state) continue;
        HeadlessMap map(state);
        map.draw_next();
        if (shows_raster(shot, map.raster().pixels())) return state;
    }
    return std::nullopt;
}

}  // namespace mapgen
