#include "platform/raster.h"

#include <algorithm>
#include <cstring>

Rect Rect::united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1),
            std::max(y1, other.y1)};
}

Raster::Raster() : pixels_(static_cast<std::size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT, 0) {}

Rect Raster::fill_rect(const Rect& area, int colour) {
    Rect clipped{std::max(area.x0, 0), std::max(area.y0, 0), std::min(area.x1, SCREEN_WIDTH - 1),
                 std::min(area.y1, SCREEN_HEIGHT - 1)};
    if (clipped.empty()) return {};
    const auto width = static_cast<std::size_t>(clipped.x1 - clipped.x0 + 1);
    for (int y = clipped.y0; y <= clipped.y1; ++y) {
        std::memset(row(y) + clipped.x0, palette_index(colour), width);
    }
    return clipped;
}

Rect Raster::horizontal_line(int y, int x0, int x1, std::uint8_t colour) {
    return fill_rect({x0, y, x1, y}, colour);
}

Rect Raster::vertical_line(int x, int y0, int y1, std::uint8_t colour) {
    return fill_rect({x, y0, x, y1}, colour);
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

// Scanline seed fill. Painted pixels first get a marker value above the
// palette range, so the fill can tell where it has been even where the
// fill colour was there before; the markers are folded back at the end.
Rect Raster::boundary_fill(int x, int y, int fill, int border) {
    if (x < 0 || x >= SCREEN_WIDTH || y < 0 || y >= SCREEN_HEIGHT) return {};
    const std::uint8_t border_index = palette_index(border);
    const std::uint8_t mark = static_cast<std::uint8_t>(palette_index(fill) | 0x10);
    if (at(x, y) == border_index) return {};

    auto inside = [&](const std::uint8_t* line, int at_x) {
        return line[at_x] != border_index && line[at_x] != mark;
    };
    Rect touched{x, y, x, y};
    pending_.clear();
    if (y + 1 < SCREEN_HEIGHT) pending_.push_back({y + 1, x, x, 1});
    pending_.push_back({y, x, x, -1});

    // Each segment says: row y - dy was painted over x0..x1; explore row y.
    while (!pending_.empty()) {
        const Segment seg = pending_.back();
        pending_.pop_back();
        if (seg.y < 0 || seg.y >= SCREEN_HEIGHT) continue;
        std::uint8_t* line = row(seg.y);
        int cx = seg.x0;
        while (cx >= 0 && inside(line, cx)) line[cx--] = mark;
        bool in_run = cx < seg.x0;
        int run_start = cx + 1;
        if (in_run) {
            if (run_start < seg.x0) pending_.push_back({seg.y - seg.dy, run_start, seg.x0 - 1, -seg.dy});
            cx = seg.x0 + 1;
        }
        for (;;) {
            if (in_run) {
                while (cx < SCREEN_WIDTH && inside(line, cx)) line[cx++] = mark;
                pending_.push_back({seg.y + seg.dy, run_start, cx - 1, seg.dy});
                if (cx > seg.x1 + 1) pending_.push_back({seg.y - seg.dy, seg.x1 + 1, cx - 1, -seg.dy});
                touched = touched.united({run_start, seg.y, cx - 1, seg.y});
            }
            for (++cx; cx <= seg.x1 && !inside(line, cx); ++cx) {
            }
            if (cx > seg.x1) break;
            run_start = cx;
            in_run = true;
        }
    }

    for (int ty = touched.y0; ty <= touched.y1; ++ty) {
        std::uint8_t* line = row(ty);
        for (int tx = touched.x0; tx <= touched.x1; ++tx) line[tx] &= 0x0F;
    }
    return touched;
}
