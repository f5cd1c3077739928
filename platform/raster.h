#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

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

// 640x480 palette indices, row-major from the top-left. Owned by one thread;
// every operation returns the pixels it may have changed so that a caller can
// pass just those on.
class Raster {
  public:
    Raster();

    std::uint8_t at(int x, int y) const { return pixels_[index(x, y)]; }
    const std::uint8_t* row(int y) const { return &pixels_[index(0, y)]; }

    Rect fill_rect(const Rect& area, int colour);
    // The four one-pixel sides, corners included, clipped to the raster.
    Rect draw_box(int x1, int y1, int x2, int y2, int colour);
    // Paints the seed and everything 4-connected to it through pixels not of
    // the border colour, passing through pixels already of the fill colour.
    Rect boundary_fill(int x, int y, int fill, int border);

    // A run of pixels still to be looked at by a fill: row y over x0..x1,
    // next to pixels painted in row y - dy.
    struct FillSegment {
        int y, x0, x1, dy;
    };

  private:
    static std::size_t index(int x, int y) {
        return static_cast<std::size_t>(y) * SCREEN_WIDTH + static_cast<std::size_t>(x);
    }
    std::uint8_t* row(int y) { return &pixels_[index(0, y)]; }

    // The box drawn last, as long as nothing else has been drawn since: its
    // sides are all there, so a fill inside it knows where it ends.
    struct DrawnBox {
        Rect area;  // unclipped
        std::uint8_t colour;
    };
    // A fill of the whole inside of `box`, when that is the fill's region;
    // else nothing.
    Rect fill_box_inside(const DrawnBox& box, int x, int y, std::uint8_t fill, std::uint8_t border);

    std::vector<std::uint8_t> pixels_;
    std::vector<FillSegment> pending_;  // kept between fills to avoid reallocating
    std::optional<DrawnBox> last_box_;
};

// Colour arguments are taken modulo 16, negative ones included.
inline std::uint8_t palette_index(int colour) {
    return static_cast<std::uint8_t>(colour & 15);
}
