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

Rect Raster::horizontal_line(int y, int x0, int x1, std::uint8_t colour) {
    const Rect inside = clipped({x0, y, x1, y});
    if (inside.empty()) return {};
    fill_span(row(y), inside.x0, inside.x1, colour);
    return inside;
}

Rect Raster::vertical_line(int x, int y0, int y1, std::uint8_t colour) {
    const Rect inside = clipped({x, y0, x, y1});
    if (inside.empty()) return {};
    std::uint8_t* pixel = row(inside.y0) + x;
    for (int y = inside.y0; y <= inside.y1; ++y, pixel += SCREEN_WIDTH) *pixel = colour;
    return inside;
}

Rect Raster::draw_box(int x1, int y1, int x2, int y2, int colour) {
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    const std::uint8_t c = palette_index(colour);
    return horizontal_line(top, left, right, c)
        .united(horizontal_line(bottom, left, right, c))
        .united(vertical_line(left, top, bottom, c))
        .united(vertical_line(right, top, bottom, c));
}
