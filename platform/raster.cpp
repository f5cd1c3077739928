/*
 * Paints rectangles and box outlines into words of eight pixels. Each operation clips to the
 * screen first, writes its pixels and then raises the version, which is how a reader on another
 * thread learns of them. The returned rectangle covers what may have changed, and is empty if
 * nothing was painted.
 */
#include "platform/raster.h"

Raster::Raster() : words_(static_cast<std::size_t>(WORDS_PER_ROW) * SCREEN_HEIGHT) {}

std::vector<std::uint8_t> Raster::pixels() const {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT);
    for (const std::atomic<std::uint64_t>& w : words_) {
        const std::uint64_t value = w.load(std::memory_order_relaxed);
        for (int b = 0; b < PIXELS_PER_WORD; ++b) {
            // The lowest byte is the leftmost pixel, so shifting upwards gives the row in order.
            pixels.push_back(static_cast<std::uint8_t>(value >> (8 * b)));
        }
    }
    return pixels;
}

// Leaves the version alone; the caller must pass the result to announced.
Rect Raster::paint(const Rect& area, std::uint64_t colour) {
    const Rect inside = area.intersected(FULL_SCREEN);
    if (inside.empty()) return {};
    const WordSpan span(inside.x0, inside.x1);
    std::atomic<std::uint64_t>* line = row(inside.y0);
    for (int y = inside.y0; y <= inside.y1; ++y, line += WORDS_PER_ROW) span.paint(line, colour);
    return inside;
}

Rect Raster::announced(const Rect& changed) {
    // The only writer: no read-modify-write needed.
    if (!changed.empty()) {
        // The release store comes after the pixel writes, so a reader that acquires the new
        // version sees them too.
        version_.store(version_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    }
    return changed;
}

Rect Raster::fill_rect(const Rect& area, int colour) {
    return announced(paint(area, colour_word(colour)));
}

Rect Raster::draw_box(int x1, int y1, int x2, int y2, int colour) {
    // The corners may come in any order.
    const Rect box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    const Rect inside = box.intersected(FULL_SCREEN);
    if (inside.empty()) return {};
    // The sides that lie on the raster.
    const bool top = inside.y0 == box.y0, bottom = inside.y1 == box.y1;
    // A side cut off by clipping is not drawn at the screen's edge: a box from x = 630 to 650 has
    // a left side but no right one.
    const bool left = inside.x0 == box.x0, right = inside.x1 == box.x1;
    const bool rows = top || bottom, columns = left || right;
    // A box wholly around the screen has no side to draw.
    if (!rows && !columns) return {};

    const std::uint64_t c = colour_word(colour);
    const WordSpan across(inside.x0, inside.x1);
    if (top) across.paint(row(box.y0), c);
    if (bottom) across.paint(row(box.y1), c);
    // Both columns in one pass; one off the raster becomes a copy of the other.
    const int column0 = left ? box.x0 : box.x1, column1 = right ? box.x1 : box.x0;
    if (columns) {
        const int w0 = word_of(column0), w1 = word_of(column1);
        const std::uint64_t mask0 = byte_mask(byte_of(column0));
        const std::uint64_t mask1 = byte_mask(byte_of(column1));
        std::atomic<std::uint64_t>* line = row(inside.y0);
        for (int n = inside.y1 - inside.y0 + 1; n > 0; --n, line += WORDS_PER_ROW) {
            // Merged one after the other because both columns may share a word, as x = 0 and 7 do;
            // the second must keep the first's pixel.
            merge(line[w0], mask0, c);
            merge(line[w1], mask1, c);
        }
    }
    // With no column on the raster the height shrinks to the rows drawn, and with no row the width
    // shrinks to the columns, so the area isn't larger than needed.
    return announced({rows ? inside.x0 : column0, columns ? inside.y0 : (top ? box.y0 : box.y1),
                      rows ? inside.x1 : column1,
                      columns ? inside.y1 : (bottom ? box.y1 : box.y0)});
}
