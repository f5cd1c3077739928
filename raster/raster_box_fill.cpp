// Raster::fill_in_one_pass, the usual way of draw_box_then_fill: a box,
// then a fill seeded inside it and bounded by its colour. When the box's
// sides are on the raster, two or three words hold its width, the seed's row
// has no border pixel inside it, and the other inside rows are alike in
// those words, the fill's region is the whole inside: the box and its
// inside are painted in one pass over its rows, a few words each.
#include <array>
#include <utility>

#include "raster/raster.h"

namespace mapgen {

namespace {

// f(0) && ... && f(N - 1), written out: loops over a box's few words, which
// the compiler would leave as loops, with their words in memory.
template <int N, typename F>
bool all_words(F&& f) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return (f(static_cast<int>(I)) && ...);
    }
    (std::make_index_sequence<N>{});
}

template <int N, typename F>
void each_word(F&& f) {
    all_words<N>([&](int i) {
        f(i);
        return true;
    });
}

}  // namespace

template <int WORDS>
bool Raster::fill_in_one_pass(const Rect& box, int box_colour, int x, int y, int fill, int border) {
    const std::uint8_t colour = palette_index(border);
    // Rows painted in the border colour would stop the boundary_fill that
    // follows when the one pass is given up half way.
    if (palette_index(box_colour) != colour || palette_index(fill) == colour || box.x0 < 0 ||
        box.x1 >= SCREEN_WIDTH || x <= box.x0 || x >= box.x1 || y <= box.y0 || y >= box.y1 ||
        y < 0 || y >= SCREEN_HEIGHT) {
        return false;
    }
    const std::uint64_t c = EVERY_BYTE * colour, f = colour_word(fill);
    // In each word: the box's bytes, and those of its inside.
    std::array<std::uint64_t, WORDS> across, inside;
    across.fill(~std::uint64_t{0});
    inside.fill(~std::uint64_t{0});
    across.front() = bytes_from(byte_of(box.x0));
    inside.front() = across.front() << 8;
    across.back() = bytes_up_to(byte_of(box.x1));
    inside.back() = across.back() >> 8;

    // The seed's row: its words as they are, and as box and fill leave them
    // when it has no border pixel inside the box.
    const int first = word_of(box.x0);
    Word* const seed_row = row(y) + first;
    std::array<std::uint64_t, WORDS> looked, painted;
    const bool open_inside = all_words<WORDS>([&](int i) {
        looked[i] = read_word(seed_row[i]);
        const std::uint64_t inside_tops = inside[i] & TOP_BITS;
        const std::uint64_t side = across[i] & ~inside[i];
        painted[i] = (looked[i] & ~across[i]) | (c & side) | (f & inside[i]);
        return (differing_bytes(looked[i], c) & inside_tops) == inside_tops;
    });
    if (!open_inside) return false;
    auto paint = [&](Word* line) {
        each_word<WORDS>([&](int i) { line[i].store(painted[i], std::memory_order_relaxed); });
    };
    auto alike = [&](const Word* line) {
        return all_words<WORDS>([&](int i) { return read_word(line[i]) == looked[i]; });
    };

    // Outwards from the seed's row, so that every row painted is joined to it.
    paint(seed_row);
    Word* top = seed_row;
    for (int above = y - std::max(box.y0 + 1, 0); above > 0; --above) {
        if (!alike(top -= WORDS_PER_ROW)) return false;
        paint(top);
    }
    Word* bottom = seed_row;
    for (int below = std::min(box.y1 - 1, SCREEN_HEIGHT - 1) - y; below > 0; --below) {
        if (!alike(bottom += WORDS_PER_ROW)) return false;
        paint(bottom);
    }
    // The top and bottom sides, next to those rows where the raster has them.
    for (Word* const side_line : {box.y0 >= 0 ? top - WORDS_PER_ROW : nullptr,
                                  box.y1 < SCREEN_HEIGHT ? bottom + WORDS_PER_ROW : nullptr}) {
        if (side_line == nullptr) continue;
        each_word<WORDS>([&](int i) { merge(side_line[i], across[i], c); });
    }
    announce();
    return true;
}

template bool Raster::fill_in_one_pass<2>(const Rect&, int, int, int, int, int);
template bool Raster::fill_in_one_pass<3>(const Rect&, int, int, int, int, int);

}  // namespace mapgen
