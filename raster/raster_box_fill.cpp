// Raster::box_on_blank, the usual way of draw_box_then_fill: a box, then a
// fill seeded inside it and bounded by its colour. When the raster knows the
// box's inside to be black and the border is another colour, the box's sides
// alone bound the fill, so its region is the whole inside: box and inside
// are painted together row by row, a few words each, and only the pixels
// left of the box in its first word are read, to be kept.
#include <array>
#include <utility>

#include "interfaces/palette.h"
#include "raster/raster.h"

namespace mapgen {

namespace {

// f(0), ..., f(N - 1), written out: a box's few words and rows, which the
// compiler would leave as loops, with their words in memory.
template <int N, typename F>
void each(F&& f) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (f(static_cast<int>(I)), ...);
    }
    (std::make_index_sequence<N>{});
}

// The bytes of a word from byte `offset` on, up to it, and it alone, looked
// up rather than shifted: a box needs a dozen of them.
template <typename F>
constexpr std::array<std::uint64_t, PIXELS_PER_WORD> per_byte(F&& f) {
    std::array<std::uint64_t, PIXELS_PER_WORD> masks{};
    for (int offset = 0; offset < PIXELS_PER_WORD; ++offset) masks[offset] = f(offset);
    return masks;
}
constexpr auto FROM = per_byte([](int offset) { return ~std::uint64_t{0} << (8 * offset); });
constexpr auto UP_TO = per_byte([](int offset) { return ~std::uint64_t{0} >> (8 * (7 - offset)); });
constexpr auto ONLY = per_byte([](int offset) { return std::uint64_t{0xFF} << (8 * offset); });

// The inside rows of the map's boxes, written out.
constexpr int BOX_INSIDE_ROWS = 9;

// A box's rows from its top side on (the sides where they are on the
// raster), its first inside row's first word at `line`: each row's words
// but the first are written whole, the first keeps its `kept` pixels.
template <int WORDS>
void paint_box(Word* line, bool top_side, int inside_rows, bool bottom_side, std::uint64_t kept,
               const std::uint64_t* side, const std::uint64_t* inside) {
    auto paint = [&](Word* words, const std::uint64_t* values) {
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

}  // namespace

Raster::BoxColumns Raster::box_columns(int x1, int x2, int x, int colour, int border) {
    BoxColumns k;
    k.x1 = x1, k.x2 = x2, k.x = x, k.colour = colour, k.border = border;
    k.left = std::min(x1, x2), k.right = std::max(x1, x2);
    k.border_index = palette_index(border);
    // Both sides on the raster, the seed between them; blank pixels are
    // black, so with any other border the sides alone bound the fill.
    const int words = word_of(k.right) - word_of(k.left) + 1;
    if (k.border_index == COLOR_BLACK || palette_index(colour) != k.border_index || k.left < 0 ||
        k.right >= SCREEN_WIDTH || x <= k.left || x >= k.right || words < 2 || words > 3) {
        return k;
    }
    k.words = words;
    k.first_word = word_of(k.left);
    k.inside_left = k.left + 1;
    k.beyond = k.right + 1;
    const std::uint64_t sides = EVERY_BYTE * k.border_index;
    const int head = byte_of(k.left), tail = byte_of(k.right), last = words - 1;
    k.kept = ~FROM[head];
    k.side.fill(sides);
    k.inside_fill.fill(~std::uint64_t{0});
    k.side[0] = sides & FROM[head];
    k.inside_sides[0] = sides & ONLY[head];
    k.inside_fill[0] = FROM[head] << 8;
    k.side[last] = sides & UP_TO[tail];
    k.inside_sides[last] = sides & ONLY[tail];
    k.inside_fill[last] = UP_TO[tail] >> 8;
    return k;
}

inline bool Raster::box_on_blank(const BoxColumns& k, int y1, int y2, int y, int fill) {
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    // The seed inside the box and on the raster.
    if (k.words == 0 || palette_index(fill) == k.border_index || y <= top || y >= bottom || y < 0 ||
        y >= SCREEN_HEIGHT) {
        return false;
    }
    // The inside's first row on the raster.
    const int first_row = std::max(top + 1, 0);
    const bool inside_blank = (k.inside_left >= blank_.corner_x && first_row >= blank_.corner_y) ||
                              k.inside_left >= blank_.x;
    // The last word's pixels right of the box are blank too, so it is
    // written whole.
    if (!inside_blank || k.beyond < blank_.x) return false;

    const std::uint64_t f = colour_word(fill);
    std::array<std::uint64_t, 3> inside;
    each<3>([&](int i) { inside[i] = k.inside_sides[i] | (f & k.inside_fill[i]); });
    Word* const line = row(first_row) + k.first_word;
    const int inside_rows = std::min(bottom - 1, SCREEN_HEIGHT - 1) - first_row + 1;
    const bool top_side = top >= 0, bottom_side = bottom < SCREEN_HEIGHT;
    if (k.words == 2) {
        paint_box<2>(line, top_side, inside_rows, bottom_side, k.kept, k.side.data(),
                     inside.data());
    } else {
        paint_box<3>(line, top_side, inside_rows, bottom_side, k.kept, k.side.data(),
                     inside.data());
    }
    // Below the box, right of its left side, is as blank as it was: the
    // inside was blank there, or right of all that is not.
    blank_.x = std::max(blank_.x, k.beyond);
    blank_.corner_x = k.inside_left;
    blank_.corner_y = bottom + 1;
    announce();
    return true;
}

void Raster::draw_column_box_then_fill(const BoxColumns& columns, int y1, int y2, int y, int fill) {
    if (!box_on_blank(columns, y1, y2, y, fill)) [[unlikely]] {
        draw_box_then_boundary_fill(columns, y1, y2, y, fill);
    }
}

void Raster::draw_box_then_boundary_fill(const BoxColumns& columns, int y1, int y2, int y,
                                         int fill) {
    draw_box(columns.x1, y1, columns.x2, y2, columns.colour);
    boundary_fill(columns.x, y, fill, columns.border);
}

}  // namespace mapgen
