#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/pixel_words.h"

class OpenPixels;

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
    bool operator==(const Rect&) const = default;
};

inline constexpr Rect FULL_SCREEN{0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1};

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
    std::uint32_t version() const { return version_.load(std::memory_order_acquire); }
    // Every pixel, row-major from the top-left.
    std::vector<std::uint8_t> pixels() const;

    // The drawing thread. Each operation returns the pixels it may have
    // changed.
    Rect fill_rect(const Rect& area, int colour);
    // The four one-pixel sides, corners included, clipped to the raster.
    Rect draw_box(int x1, int y1, int x2, int y2, int colour);
    // Paints the seed and everything 4-connected to it through pixels not of
    // the border colour, passing through pixels already of the fill colour.
    Rect boundary_fill(int x, int y, int fill, int border);

  private:
    // A run of pixels still to be looked at by a fill: row y over x0..x1,
    // next to pixels painted in row y - dy.
    struct FillSegment {
        int y, x0, x1, dy;
    };

    static std::size_t index(int y, int word_x) {
        return static_cast<std::size_t>(y) * WORDS_PER_ROW + static_cast<std::size_t>(word_x);
    }
    std::atomic<std::uint64_t>* row(int y) { return &words_[index(y, 0)]; }
    // Clips `area` and paints it; returns what it painted.
    Rect paint(const Rect& area, std::uint64_t colour);
    // Lets readers know `changed` is drawn; returns it.
    Rect announced(const Rect& changed);

    // Parts of boundary_fill (raster_fill.cpp).
    Rect fill_rows_like_seed(const OpenPixels& open, int x, int y, std::uint64_t fill);
    Rect fill_any_region(const OpenPixels& open, int x, int y, std::uint8_t fill);

    std::vector<std::atomic<std::uint64_t>> words_;
    std::atomic<std::uint32_t> version_{0};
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
