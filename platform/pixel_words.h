#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// Eight pixels of a row read or written as one word, the first pixel in the
// lowest byte.
static_assert(std::endian::native == std::endian::little);

inline constexpr int PIXELS_PER_WORD = 8;
inline constexpr std::uint64_t EVERY_BYTE = 0x0101010101010101;

inline std::uint64_t load_word(const std::uint8_t* pixels) {
    std::uint64_t word;
    std::memcpy(&word, pixels, sizeof word);
    return word;
}

inline void store_word(std::uint8_t* pixels, std::uint64_t word) {
    std::memcpy(pixels, &word, sizeof word);
}

// The top bit of every zero byte of `word` and no other bit. Unlike the
// shorter (word - EVERY_BYTE) & ~word trick, no borrow runs into the next
// byte, so the highest bit found is as true as the lowest.
inline std::uint64_t zero_bytes(std::uint64_t word) {
    constexpr std::uint64_t LOW_BITS = EVERY_BYTE * 0x7F;
    return ~(((word & LOW_BITS) + LOW_BITS) | word | LOW_BITS);
}

// Index of the first and the last byte whose top bit `marks` has set.
inline int first_marked(std::uint64_t marks) {
    return std::countr_zero(marks) / 8;
}
inline int last_marked(std::uint64_t marks) {
    return (63 - std::countl_zero(marks)) / 8;
}

// Sets line[x0..x1] to `colour`; for the short runs of lines and fills, where
// a call of memset costs more than the stores.
inline void fill_span(std::uint8_t* line, int x0, int x1, std::uint8_t colour) {
    if (x1 - x0 + 1 < PIXELS_PER_WORD) {
        for (int x = x0; x <= x1; ++x) line[x] = colour;
        return;
    }
    // Whole words; the last one may overlap the one before it.
    const std::uint64_t word = EVERY_BYTE * colour;
    for (int x = x0; x + PIXELS_PER_WORD <= x1; x += PIXELS_PER_WORD) store_word(line + x, word);
    store_word(line + x1 + 1 - PIXELS_PER_WORD, word);
}
