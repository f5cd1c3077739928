/*
 * Provides the picture comparisons and a simple reference fill that the raster tests measure the
 * real drawing code against. A Picture holds its own copy of the pixels, so one taken before an
 * operation can be compared with the raster after it. The ASSERTs here end only the helper itself;
 * a caller that must stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
 */
#include "tests/unit/raster_pictures.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>

namespace mapgen {

Picture::Picture(const Raster& raster) : pixels_(raster.pixels()) {}

void expect_same_picture(const Raster& raster, const Picture& expected) {
    const Picture actual(raster);
    int differing = 0, first_x = -1, first_y = -1;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            if (actual.at(x, y) == expected.at(x, y)) continue;
            if (differing++ == 0) first_x = x, first_y = y;
        }
    }
    // The message is built only on failure, so the pixel at (-1, -1) is never read. int{} prints
    // the colour as a number instead of a character.
    ASSERT_EQ(differing, 0) << "first at (" << first_x << ", " << first_y
                            << "): " << int{actual.at(first_x, first_y)} << " instead of "
                            << int{expected.at(first_x, first_y)};
}

void expect_version_moved_on_change(const Picture& before, std::uint64_t version_before,
                                    const Raster& after) {
    const Picture now(after);
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            if (before.at(x, y) == now.at(x, y)) continue;
            ASSERT_NE(after.version(), version_before)
                << "pixel (" << x << ", " << y << ") changed, the version did not";
            // One changed pixel settles the question. A version that moves without a change passes
            // too.
            return;
        }
    }
}

void reference_flood_fill(Picture& picture, int x, int y, int fill, int border) {
    auto inside = [](int px, int py) {
        return px >= 0 && px < SCREEN_WIDTH && py >= 0 && py < SCREEN_HEIGHT;
    };
    // The border is brought to the form in which pixels are stored, so colours outside the palette
    // compare correctly.
    const std::uint8_t border_index = palette_index(border);
    if (!inside(x, y) || picture.at(x, y) == border_index) return;
    // Colour can't tell where the fill has been, because the fill colour may already lie inside
    // the area.
    std::vector<bool> visited(static_cast<std::size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT, false);
    std::deque<std::pair<int, int>> queue{{x, y}};
    visited[static_cast<std::size_t>(y) * SCREEN_WIDTH + x] = true;
    while (!queue.empty()) {
        const auto [px, py] = queue.front();
        queue.pop_front();
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = px + dx, ny = py + dy;
            if (!inside(nx, ny) || picture.at(nx, ny) == border_index) continue;
            const std::size_t seen = static_cast<std::size_t>(ny) * SCREEN_WIDTH + nx;
            if (visited[seen]) continue;
            // Marked when queued, not when painted, so a pixel reached from two neighbours enters
            // the queue once.
            visited[seen] = true;
            queue.push_back({nx, ny});
        }
        // Painting comes after the pixel passed its border test, so a fill in the border colour
        // still spreads over the whole area.
        picture.set(px, py, fill);
    }
}

void set_pixel(Raster& raster, int x, int y, int colour) {
    // Both corners of the rectangle are included, so equal corners mean one pixel.
    raster.fill_rect({x, y, x, y}, colour);
}

void horizontal(Raster& raster, int y, int x0, int x1, int colour) {
    raster.fill_rect({x0, y, x1, y}, colour);
}

void vertical(Raster& raster, int x, int y0, int y1, int colour) {
    raster.fill_rect({x, y0, x, y1}, colour);
}

}  // namespace mapgen
