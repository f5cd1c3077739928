#pragma once

#include <atomic>
#include <bit>
#include <cstdint>

namespace mapgen {

// Eight pixels of a row as one word, the first pixel in the lowest byte.
static_assert(std::endian::native == std::endian::little);

inline constexpr int PIXELS_PER_WORD = 8;
// The display thread reads the words while the drawing thread paints them.
using Word = std::atomic<std::uint64_t>;
inline constexpr std::uint64_t EVERY_BYTE = 0x0101010101010101;
inline constexpr std::uint64_t TOP_BITS = EVERY_BYTE * 0x80;

// The word of pixel x >= 0 in its row, and its byte in that word.
inline int word_of(int x) {
    return x >> 3;
}
inline int byte_of(int x) {
    return x & 7;
}

// The byte of pixel `offset` (0..7) in a word; the bytes from it on, and up
// to it.
inline std::uint64_t byte_mask(int offset) {
    return std::uint64_t{0xFF} << (8 * offset);
}
inline std::uint64_t bytes_from(int offset) {
    return ~std::uint64_t{0} << (8 * offset);
}
inline std::uint64_t bytes_up_to(int offset) {
    return ~std::uint64_t{0} >> (8 * (7 - offset));
}

// The top bit of every byte of `word` that differs from the same byte of
// `other`. Pixels stay below 0x80, so no sum carries into the next byte.
inline std::uint64_t differing_bytes(std::uint64_t word, std::uint64_t other) {
    return ((word ^ other) + EVERY_BYTE * 0x7F) & TOP_BITS;
}

// Index of the first and the last byte whose top bit `marks` has set.
inline int first_marked(std::uint64_t marks) {
    return std::countr_zero(marks) / 8;
}
inline int last_marked(std::uint64_t marks) {
    return (63 - std::countl_zero(marks)) / 8;
}

inline std::uint64_t read_word(const Word& word) {
    return word.load(std::memory_order_relaxed);
}

// Sets the bytes of `word` that `mask` covers to those of `colour`. For the
// only thread that writes: nobody else can change the word in between.
inline void merge(Word& word, std::uint64_t mask, std::uint64_t colour) {
    word.store((read_word(word) & ~mask) | (colour & mask), std::memory_order_relaxed);
}

// Pixels x0..x1 of a row, 0 <= x0 <= x1, as the words they lie in.
struct WordSpan {
    WordSpan(int x0, int x1)
        : first(word_of(x0)),
          last(word_of(x1)),
          head(bytes_from(byte_of(x0))),
          tail(bytes_up_to(byte_of(x1))) {
        if (first == last) head &= tail;
    }

    // Sets the span's pixels of `line` to those of `colour`.
    void paint(Word* line, std::uint64_t colour) const {
        merge(line[first], head, colour);
        if (first == last) return;
        for (int w = first + 1; w < last; ++w) line[w].store(colour, std::memory_order_relaxed);
        merge(line[last], tail, colour);
    }

    int first, last;
    // The span's bytes of its first and of its last word; of its one word
    // in `head` alone.
    std::uint64_t head, tail;
};

}  // namespace mapgen
