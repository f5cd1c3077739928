#include "platform/raster.h"

#include <cstring>

#include "platform/pixel_words.h"

Raster::Raster() : pixels_(static_cast<std::size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT, 0) {}

Rect Raster::fill_rect(const Rect& area, int colour) {
    last_box_.reset();
    const Rect inside = area.intersected(FULL_SCREEN);
    if (inside.empty()) return {};
    const auto width = static_cast<std::size_t>(inside.x1 - inside.x0 + 1);
    for (int y = inside.y0; y <= inside.y1; ++y) {
        std::memset(row(y) + inside.x0, palette_index(colour), width);
    }
    return inside;
}

Rect Raster::draw_box(int x1, int y1, int x2, int y2, int colour) {
    const Rect box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    const std::uint8_t c = palette_index(colour);
    last_box_ = DrawnBox{box, c};
    const Rect inside = box.intersected(FULL_SCREEN);
    if (inside.empty()) return {};
    // The sides that lie on the raster.
    const bool top = inside.y0 == box.y0, bottom = inside.y1 == box.y1;
    const bool left = inside.x0 == box.x0, right = inside.x1 == box.x1;
    const bool rows = top || bottom, columns = left || right;
    if (!rows && !columns) return {};

    if (top) fill_span(row(box.y0), inside.x0, inside.x1, c);
    if (bottom) fill_span(row(box.y1), inside.x0, inside.x1, c);
    // Both columns in one pass; one off the raster becomes a copy of the other.
    const int column0 = left ? box.x0 : box.x1, column1 = right ? box.x1 : box.x0;
    if (columns) {
        std::uint8_t* pixel = row(inside.y0) + column0;
        const int apart = column1 - column0;
        for (int n = inside.y1 - inside.y0 + 1; n > 0; --n, pixel += SCREEN_WIDTH) {
            pixel[0] = c;
            pixel[apart] = c;
        }
    }
    return {rows ? inside.x0 : column0, columns ? inside.y0 : (top ? box.y0 : box.y1),
            rows ? inside.x1 : column1, columns ? inside.y1 : (bottom ? box.y1 : box.y0)};
}
