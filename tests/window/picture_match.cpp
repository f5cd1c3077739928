#include "tests/window/picture_match.h"

#include <array>

#include "headless/headless_map.h"
#include "headless/program_generator.h"
#include "interfaces/palette.h"
#include "map/map_program.h"
#include "runtime/random_source.h"

namespace mapgen {

namespace {

constexpr int GRID_SIZE = 49;
constexpr int VISIBLE_ROWS = 48;
constexpr int CELL_PITCH = 10;
// seed_random keeps 16 bits of the time above the state's low byte.
constexpr std::uint32_t SEEDED_STATES = 1u << 16;
constexpr int SEED_SHIFT = 8;
constexpr std::uint32_t UNSEEDED_BITS = RandomSource::INITIAL_STATE & 0xFF;

struct VisibleCell {
    std::size_t number;
    float colour;
};

// Cell numbers run down each column of boxes.
std::size_t cell_number(int column, int row) {
    return static_cast<std::size_t>(column * GRID_SIZE + row + 1);
}

RgbPixel box_centre(const RgbImage& shot, int column, int row) {
    return shot.at(column * CELL_PITCH + CELL_PITCH / 2, row * CELL_PITCH + CELL_PITCH / 2);
}

bool map_colour(int index) {
    return index == COLOR_BLUE || index == COLOR_GREEN || index == COLOR_BROWN ||
           index == COLOR_YELLOW;
}

bool full_size(const RgbImage& shot) {
    return shot.width == SCREEN_WIDTH && shot.height == SCREEN_HEIGHT;
}

}  // namespace

std::optional<int> palette_index_of(const RgbPixel& pixel) {
    for (int i = 0; i < PALETTE_SIZE; ++i) {
        const Rgb& c = PALETTE[static_cast<std::size_t>(i)];
        if (pixel == RgbPixel{c.r, c.g, c.b}) return i;
    }
    return std::nullopt;
}

std::string scaled_raster_difference(const RgbImage& shot, const RasterPixels& raster) {
    if (shot.empty() || static_cast<long>(shot.width) * SCREEN_HEIGHT !=
                            static_cast<long>(shot.height) * SCREEN_WIDTH) {
        return "screenshot is " + std::to_string(shot.width) + "x" + std::to_string(shot.height) +
               ", not 4:3";
    }
    for (int y = 0; y < shot.height; ++y) {
        const int raster_y = y * SCREEN_HEIGHT / shot.height;
        for (int x = 0; x < shot.width; ++x) {
            const int raster_x = x * SCREEN_WIDTH / shot.width;
            const std::optional<int> seen = palette_index_of(shot.at(x, y));
            const int expected =
                raster[static_cast<std::size_t>(raster_y) * SCREEN_WIDTH + raster_x];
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

std::string raster_difference(const RgbImage& shot, const RasterPixels& raster) {
    if (!full_size(shot)) {
        return "screenshot is " + std::to_string(shot.width) + "x" + std::to_string(shot.height);
    }
    return scaled_raster_difference(shot, raster);
}

bool all_boxes_filled(const RgbImage& shot) {
    if (!full_size(shot)) return false;
    for (int column = 0; column < GRID_SIZE; ++column) {
        for (int row = 0; row < VISIBLE_ROWS; ++row) {
            const std::optional<int> index = palette_index_of(box_centre(shot, column, row));
            if (!index || !map_colour(*index)) return false;
        }
    }
    return true;
}

std::optional<std::uint32_t> first_picture_state(const RgbImage& shot) {
    if (!all_boxes_filled(shot)) return std::nullopt;
    std::vector<VisibleCell> cells;
    for (int column = 0; column < GRID_SIZE; ++column) {
        for (int row = 0; row < VISIBLE_ROWS; ++row) {
            const int index = *palette_index_of(box_centre(shot, column, row));
            cells.push_back({cell_number(column, row), static_cast<float>(index)});
        }
    }

    // Generating alone is cheap; only a state whose cells match is drawn.
    ProgramGenerator generator;
    for (std::uint32_t seed = 0; seed < SEEDED_STATES; ++seed) {
        const std::uint32_t state = seed << SEED_SHIFT | UNSEEDED_BITS;
        const CellMap& generated = generator.generate(state);
        bool same = true;
        for (const VisibleCell& cell : cells) {
            if (generated[cell.number] != cell.colour) {
                same = false;
                break;
            }
        }
        if (!same) continue;
        HeadlessMap map(state);
        map.draw_next();
        if (shows_raster(shot, map.raster().pixels())) return state;
    }
    return std::nullopt;
}

}  // namespace mapgen
