#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "interfaces/palette.h"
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

    // A box's left and right sides, its fill's seed x and its colours,
    // the same for a column of boxes, and what they tell draw_box_then_fill
    // to paint box and fill in one pass.
    struct BoxColumns {
        int x1 = 0, x2 = 0, x = 0, colour = 0, border = 0;  // as given
        int left = 0, right = 0;
        // 2 or 3 for a box of that many words that the one pass can paint,
        // else 0; then the first of them, and the first x inside the box
        // and beyond it.
        int words = 0, first_word = 0, inside_left = 0, beyond = 0;
        std::uint8_t border_index = 0;
        // Tells these columns from others that the one pass paints; 0 for
        // those it cannot.
        std::uint64_t key = 0;
        std::uint64_t kept = 0;  // the first word's pixels left of the box
        // Each word of a row with a side across it, and of an inside row for
        // each fill colour.
        std::array<std::uint64_t, 3> side{};
        std::array<std::array<std::uint64_t, 3>, PALETTE_SIZE> inside{};
    };
    static BoxColumns box_columns(int x1, int x2, int x, int colour, int border);
    // draw_box_then_fill for the box of those columns from row y1 to row y2,
    // the seed at row y (raster_box_fill.cpp).
    // True when it painted in one pass.
    bool draw_column_box_then_fill(const BoxColumns& columns, int y1, int y2, int y, int fill);
    // draw_column_box_then_fill for the box just below the last one it
    // painted in one pass: the same columns, its top that box's bottom, as
    // high, the seed inside it. When nothing was drawn since and the box
    // lies wholly on the raster it paints it in one pass and returns true;
    // else it returns false, painting nothing. Inline, in raster/box_paint.h.
    bool draw_next_box_down(const BoxColumns& columns, int fill);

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
    // The new version.
    std::uint64_t announce() {
        // The only writer: no read-modify-write needed.
        const std::uint64_t next = version_.load(std::memory_order_relaxed) + 1;
        version_.store(next, std::memory_order_release);
        return next;
    }

    // Where the raster is black for certain, without looking at it: every
    // pixel from column x on, and every pixel from column corner_x on in
    // the rows from corner_y on. Each drawing operation shrinks it to stay
    // clear of what it painted; a clear of the whole raster restores it.
    struct Blank {
        int x = 0, corner_x = 0, corner_y = 0;
    };
    // The last box draw_column_box_then_fill painted in one pass, while the
    // raster's version is the one after it.
    struct OnePassBox {
        std::uint64_t version = ~std::uint64_t{0};
        std::uint64_t key = 0;
        int height = 0;
        std::ptrdiff_t words_down = 0;  // the words of `height` rows
        // The next box down: its first inside row's first word, its bottom.
        Word* next_inside = nullptr;
        int next_bottom = 0;
    };
    // The one pass of draw_box_then_fill, when the raster knows the box's
    // inside, and its last word beyond it, to be black: the sides then
    // bound the fill, which covers the inside. False, painting nothing, when
    // it does not know.
    bool box_on_blank(const BoxColumns& columns, int y1, int y2, int y, int fill);
    // draw_box_then_fill the slow way.
    void draw_box_then_boundary_fill(const BoxColumns& columns, int y1, int y2, int y, int fill);
    // What an operation painted within `area` leaves of the blank area.
    void painted(const Rect& area) {
        blank_.x = std::max(blank_.x, area.x1 + 1);
        blank_.corner_y = std::max(blank_.corner_y, area.y1 + 1);
    }

    std::vector<Word> words_;
    std::atomic<std::uint64_t> version_{0};
    Blank blank_;
    OnePassBox last_box_;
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
    draw_column_box_then_fill(box_columns(box.x1, box.x2, x, box.colour, border), box.y1, box.y2, y,
                              fill);
}

}  // namespace mapgen
