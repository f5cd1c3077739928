#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace mapgen {

inline constexpr int ICON_SIZE = 32;

// The window icon: palette indices, row-major.
std::array<std::uint8_t, ICON_SIZE * ICON_SIZE> icon_pixels();

// The icon `times` as wide and high, each of its pixels a square of the
// same colour: what the desktop's larger icons are drawn from.
std::vector<std::uint8_t> scaled_icon_pixels(int times);

// The pointer's width and height; SDL 1.2 takes a width of whole bytes.
inline constexpr int POINTER_SIZE = 32;

// A two-colour pointer in the bit layout SDL_CreateCursor takes: most
// significant bit first; data 1 is black, mask 0 is transparent.
struct PointerImage {
    std::array<std::uint8_t, POINTER_SIZE * POINTER_SIZE / 8> data{};
    std::array<std::uint8_t, POINTER_SIZE * POINTER_SIZE / 8> mask{};
    int hot_x = 0;
    int hot_y = 0;
};

PointerImage arrow_pointer();

}  // namespace mapgen
