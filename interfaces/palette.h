/*
 * Gives each palette index its RGB colour; the named constants are positions in PALETTE, so the
 * order of its entries must not change.
 */
#pragma once

#include <array>
#include <cstdint>

namespace mapgen {

// The 16-colour palette the raster's bytes index into.
inline constexpr int COLOR_BLACK = 0;
inline constexpr int COLOR_BLUE = 1;
inline constexpr int COLOR_GREEN = 2;
inline constexpr int COLOR_BROWN = 6;
inline constexpr int COLOR_YELLOW = 14;
inline constexpr int COLOR_WHITE = 15;

inline constexpr int PALETTE_SIZE = 16;

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Entries 8 to 15 are entries 0 to 7 with 85 added to each channel, except yellow: brown is 170,
// 85, 0, which would give 255, 170, 85, but entry 14 is 255, 255, 85.
inline constexpr std::array<Rgb, PALETTE_SIZE> PALETTE = {{
    {0, 0, 0},
    {0, 0, 170},
    {0, 170, 0},
    {0, 170, 170},
    {170, 0, 0},
    {170, 0, 170},
    {170, 85, 0},
    {170, 170, 170},
    {85, 85, 85},
    {85, 85, 255},
    {85, 255, 85},
    {85, 255, 255},
    {255, 85, 85},
    {255, 85, 255},
    {255, 255, 85},
    {255, 255, 255},
}};

}  // namespace mapgen
