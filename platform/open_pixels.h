#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "platform/pixel_words.h"
#include "platform/raster.h"

// Finds the pixels a fill may enter: neither the border colour nor marked.
class OpenPixels {
  public:
    using Line = const std::atomic<std::uint64_t>*;

    explicit OpenPixels(std::uint64_t border) : border_(border) {}

    // The top bit of every open pixel of the word.
    std::uint64_t in(const std::atomic<std::uint64_t>& word) const {
        const std::uint64_t pixels = read_word(word);
        // The marker bit, shifted up to the top of its byte, closes a pixel.
        return differing_bytes(pixels, border_) & ~(pixels << 3);
    }

    // The last x of the open run through open pixel x.
    int run_end(Line line, int x) const {
        int w = word_of(x);
        std::uint64_t closed = ~in(line[w]) & TOP_BITS & bytes_from(byte_of(x));
        while (closed == 0) {
            if (++w == Raster::WORDS_PER_ROW) return SCREEN_WIDTH - 1;
            closed = ~in(line[w]) & TOP_BITS;
        }
        return w * PIXELS_PER_WORD + first_marked(closed) - 1;
    }

    // The first x of the open run through open pixel x.
    int run_start(Line line, int x) const {
        int w = word_of(x);
        std::uint64_t closed = ~in(line[w]) & TOP_BITS & bytes_up_to(byte_of(x));
        while (closed == 0) {
            if (--w < 0) return 0;
            closed = ~in(line[w]) & TOP_BITS;
        }
        return w * PIXELS_PER_WORD + last_marked(closed) + 1;
    }

    // The first open x in x..last, or last + 1.
    int next_open(Line line, int x, int last) const {
        if (x > last) return last + 1;
        int w = word_of(x);
        std::uint64_t open = in(line[w]) & bytes_from(byte_of(x));
        while (open == 0) {
            if (++w > word_of(last)) return last + 1;
            open = in(line[w]);
        }
        return std::min(w * PIXELS_PER_WORD + first_marked(open), last + 1);
    }

  private:
    std::uint64_t border_;
};
