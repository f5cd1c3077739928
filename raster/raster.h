#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <vector>

#include "raster/pixel_words.h"

namespace mapgen {

inline constexpr int SCREEN_WIDTH = 640;
inline constexpr int SCREEN_HEIGHT = 480;

// Inclusive pixel rectangle; empty when x0 > x1 or y0 > y1.
struct Rect {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;

    bool empty() const { return x0 > x1 || y0 > y1; }
    Rect united(const Rect& other) const {
        if (empty()) return other;
        if (other.empty()) return *this;
        return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1),
                std::max(y1, other.y1)};
    }
    Rect intersected(const Rect& other) const {
        return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1),
                std::min(y1, other.y1)};
    }
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

inline constexpr Rect FULL_SCREEN{0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1};

// What draw_box is given: two opposite corners and a colour.
struct BoxSides {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, colour = 0;

    Rect rect() const {
        return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    }
};

// 640x480 palette indices in atomic words of eight, so that the display
// thread can read them while the program thread draws: it may see a picture
// half drawn, never a torn word. Only one thread draws, so it merges its
// pixels into a word with a plain load and store. After each drawing
// operation `version` grows; a reader that sees it change sees the drawing.
class Raster {
  public:
    static constexpr int WORDS_PER_ROW = SCREEN_WIDTH / PIXELS_PER_WORD;

    Raster();
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;

    // Any thread.
    std::uint8_t at(int x, int y) const {
        return static_cast<std::uint8_t>(word(y, word_of(x)) >> (8 * byte_of(x)));
    }
    std::uint64_t word(int y, int word_x) const {
        return words_[index(y, word_x)].load(std::memory_order_relaxed);
    }
    std::uint64_t version() const { return version_.load(std::memory_order_acquire); }
    // Every pixel, row-major from the top-left.
    std::vector<std::uint8_t> pixels() const;

    // The drawing thread. An operation that paints any pixel, even in the
    // colour it had, grows `version`.
    void fill_rect(const Rect& area, int colour);
    // The four one-pixel sides, corners included, clipped to the raster.
    void draw_box(int x1, int y1, int x2, int y2, int colour);
    // Paints the seed and everything 4-connected to it through pixels not of
    // the border colour, passing through pixels already of the fill colour.
    void boundary_fill(int x, int y, int fill, int border);
    // draw_box(box...), then boundary_fill(x, y, fill, border).
    void draw_box_then_fill(const BoxSides& box, int x, int y, int fill, int border);

  private:
    // A run of pixels still to be looked at by a fill: row y over x0..x1,
    // next to pixels painted in row y - dy.
    struct FillSegment {
        int y, x0, x1, dy;
    };
    static std::size_t index(int y, int word_x) {
        return static_cast<std::size_t>(y) * WORDS_PER_ROW + static_cast<std::size_t>(word_x);
    }
    // Row 0..480, 480 being the end of the raster.
    Word* row(int y) { return words_.data() + index(y, 0); }
    // Lets readers know that what was painted is there to see.
    void announce() {
        // The only writer: no read-modify-write needed.
        version_.store(version_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    }

    // draw_box_then_fill in one pass over a box WORDS words wide
    // (raster_box_fill.cpp); false where it finds that it cannot be.
    template <int WORDS>
    bool fill_in_one_pass(const Rect& box, int colour, int x, int y, int fill, int border);

    std::vector<Word> words_;
    std::atomic<std::uint64_t> version_{0};
    std::vector<FillSegment> pending_;  // kept between fills to avoid reallocating
};

// Colour arguments are taken modulo 16, negative ones included.
inline std::uint8_t palette_index(int colour) {
    return static_cast<std::uint8_t>(colour & 15);
}

// A word of eight pixels of one colour.
inline std::uint64_t colour_word(int colour) {
    return EVERY_BYTE * palette_index(colour);
}

inline void Raster::draw_box_then_fill(const BoxSides& box, int x, int y, int fill, int border) {
    const Rect r = box.rect();
    // Every box of the map is two or three words wide.
    const int span = word_of(r.x1) - word_of(r.x0);
    if (span == 1 ? fill_in_one_pass<2>(r, box.colour, x, y, fill, border)
                  : span == 2 && fill_in_one_pass<3>(r, box.colour, x, y, fill, border)) {
        return;
    }
    // Any rows the one pass painted are joined to the seed, as the fill
    // would have painted them, and the fill passes over them.
    draw_box(box.x1, box.y1, box.x2, box.y2, box.colour);
    boundary_fill(x, y, fill, border);
}

}  // namespace mapgen
