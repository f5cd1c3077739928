#pragma once

// A box painted with its fill in one pass, row by row, a few words each
// (raster_box_fill.cpp), and the next box down a column painted so: inline,
// as the screen paints nearly every box of the map this way.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "raster/raster.h"

namespace mapgen {

namespace box_paint {

// f(0), ..., f(N - 1), written out: a box's few words and rows, which the
// compiler would leave as loops, with their words in memory.
template <int N, typename F>
void each(F&& f) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (f(static_cast<int>(I)), ...);
    }
    (std::make_index_sequence<N>{});
}

// The inside rows of the map's boxes, written out.
inline constexpr int BOX_INSIDE_ROWS = 9;

// A box's rows from its top side on (the sides where they are on the
// raster), its first inside row's first word at `line`: each row's words
// but the first are written whole, the first keeps its `kept` pixels. The
// words are copied first: the compiler would read them again after every
// store, which might have changed them.
template <int WORDS>
void paint_rows(Word* line, bool top_side, int inside_rows, bool bottom_side, std::uint64_t kept,
                const std::uint64_t* side_words, const std::uint64_t* inside_words) {
    std::array<std::uint64_t, WORDS> side, inside;
    each<WORDS>([&](int i) {
        side[i] = side_words[i];
        inside[i] = inside_words[i];
    });
    auto paint = [&](Word* words, const std::array<std::uint64_t, WORDS>& values) {
        words[0].store((read_word(words[0]) & kept) | values[0], std::memory_order_relaxed);
        each<WORDS - 1>(
            [&](int i) { words[i + 1].store(values[i + 1], std::memory_order_relaxed); });
    };
    if (top_side) paint(line - Raster::WORDS_PER_ROW, side);
    if (inside_rows == BOX_INSIDE_ROWS) {
        each<BOX_INSIDE_ROWS>([&](int r) { paint(line + r * Raster::WORDS_PER_ROW, inside); });
    } else {
        for (int r = 0; r < inside_rows; ++r) paint(line + r * Raster::WORDS_PER_ROW, inside);
    }
    if (bottom_side) paint(line + inside_rows * Raster::WORDS_PER_ROW, side);
}

inline void paint_box(const Raster::BoxColumns& k, Word* line, bool top_side, int inside_rows,
                      bool bottom_side, int fill) {
    const std::uint64_t* inside = k.inside[palette_index(fill)].data();
    if (k.words == 2) {
        paint_rows<2>(line, top_side, inside_rows, bottom_side, k.kept, k.side.data(), inside);
    } else {
        paint_rows<3>(line, top_side, inside_rows, bottom_side, k.kept, k.side.data(), inside);
    }
}

}  // namespace box_paint

inline bool Raster::draw_next_box_down(const BoxColumns& k, int fill) {
    OnePassBox& last = last_box_;
    // The box below, which the last one left blank; its bottom side on the raster.
    if (last.version != version_.load(std::memory_order_relaxed) || last.key != k.key ||
        palette_index(fill) == k.border_index || last.next_bottom >= SCREEN_HEIGHT) [[unlikely]] {
        return false;
    }
    // Its top side is the last box's bottom, painted already in its colour.
    box_paint::paint_box(k, last.next_inside, false, last.height - 1, true, fill);
    blank_.corner_y = last.next_bottom + 1;
    last.version = announce();
    last.next_inside += last.words_down;
    last.next_bottom += last.height;
    return true;
}

}  // namespace mapgen
