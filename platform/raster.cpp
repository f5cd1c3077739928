#include "platform/raster.h"

#include <cstring>

#include "platform/pixel_words.h"

namespace {

Rect clipped(const Rect& area) {
    return {std::max(area.x0, 0), std::max(area.y0, 0), std::min(area.x1, SCREEN_WIDTH - 1),
            std::min(area.y1, SCREEN_HEIGHT - 1)};
}

}  // namespace

Raster::Raster() : pixels_(static_cast<std::size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT, 0) {}

Rect Raster::fill_rect(const Rect& area, int colour) {
    const Rect inside = clipped(area);
    if (inside.empty()) return {};
    const auto width = static_cast<std::size_t>(inside.x1 - inside.x0 + 1);
    for (int y = inside.y0; y <= inside.y1; ++y) {
        std::memset(row(y) + inside.x0, palette_index(colour), width);
    }
    return inside;
}

Rect Raster::horizontal_line(int y, const Rect& inside, std::uint8_t colour) {
    if (y < 0 || y >= SCREEN_HEIGHT || inside.x0 > inside.x1) return {};
    fill_span(row(y), inside.x0, inside.x1, colour);
    return {inside.x0, y, inside.x1, y};
}

Rect Raster::vertical_sides(int left, int right, const Rect& inside, std::uint8_t colour) {
    const bool left_on = left >= 0 && left < SCREEN_WIDTH;
    const bool right_on = right >= 0 && right < SCREEN_WIDTH;
    if (!(left_on || right_on) || inside.y0 > inside.y1) return {};
    // Both sides in one pass down the rows; a side off the raster becomes a
    // second copy of the other.
    const int x0 = left_on ? left : right, x1 = right_on ? right : left;
    std::uint8_t* line = row(inside.y0);
    for (int rows = inside.y1 - inside.y0 + 1; rows > 0; --rows, line += SCREEN_WIDTH) {
        line[x0] = colour;
        line[x1] = colour;
    }
    return {x0, inside.y0, x1, inside.y1};
}

Rect Raster::draw_box(int x1, int y1, int x2, int y2, int colour) {
    const Rect box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    const Rect inside = clipped(box);
    const std::uint8_t c = palette_index(colour);
    return horizontal_line(box.y0, inside, c)
        .united(horizontal_line(box.y1, inside, c))
        .united(vertical_sides(box.x0, box.x1, inside, c));
}
