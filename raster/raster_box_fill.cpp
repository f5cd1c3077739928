// Raster::box_on_blank, the usual way of draw_box_then_fill: a box, then a
// fill seeded inside it and bounded by its colour. When the raster knows the
// box's inside to be black and the border is another colour, the box's sides
// alone bound the fill, so its region is the whole inside: box and inside
// are painted together row by row, a few words each, and only the pixels
// left of the box in its first word are read, to be kept.
#include <array>

#include "interfaces/palette.h"
#include "raster/box_paint.h"
#include "raster/raster.h"

namespace mapgen {

namespace {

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
    k.key = static_cast<std::uint64_t>(k.left) | static_cast<std::uint64_t>(k.right) << 16 |
            static_cast<std::uint64_t>(k.border_index) << 32;
    k.first_word = word_of(k.left);
    k.inside_left = k.left + 1;
    k.beyond = k.right + 1;
    const std::uint64_t sides = EVERY_BYTE * k.border_index;
    const int head = byte_of(k.left), tail = byte_of(k.right), last = words - 1;
    k.kept = ~FROM[head];
    k.side.fill(sides);
    k.side[0] = sides & FROM[head];
    k.side[last] = sides & UP_TO[tail];
    // An inside row's sides, and where it takes the fill.
    std::array<std::uint64_t, 3> inside_sides{}, inside_fill;
    inside_fill.fill(~std::uint64_t{0});
    inside_sides[0] = sides & ONLY[head];
    inside_fill[0] = FROM[head] << 8;
    inside_sides[last] = sides & ONLY[tail];
    inside_fill[last] = UP_TO[tail] >> 8;
    for (int fill = 0; fill < PALETTE_SIZE; ++fill) {
        for (int i = 0; i < 3; ++i) {
            k.inside[fill][i] = inside_sides[i] | (colour_word(fill) & inside_fill[i]);
        }
    }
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

    const int inside_rows = std::min(bottom - 1, SCREEN_HEIGHT - 1) - first_row + 1;
    box_paint::paint_box(k, row(first_row) + k.first_word, top >= 0, inside_rows,
                         bottom < SCREEN_HEIGHT, fill);
    // Below the box, right of its left side, is as blank as it was: the
    // inside was blank there, or right of all that is not.
    blank_.x = std::max(blank_.x, k.beyond);
    blank_.corner_x = k.inside_left;
    blank_.corner_y = bottom + 1;
    // Where the next box down would lie, when it could lie on the raster
    // (the sums stay far from overflowing).
    const int height = bottom - top;
    const bool below = bottom < SCREEN_HEIGHT && height < SCREEN_HEIGHT;
    last_box_ = {announce(),
                 k.key,
                 height,
                 below ? static_cast<std::ptrdiff_t>(height) * WORDS_PER_ROW : 0,
                 below ? row(bottom + 1) + k.first_word : nullptr,
                 below ? bottom + height : SCREEN_HEIGHT};
    return true;
}

bool Raster::draw_column_box_then_fill(const BoxColumns& columns, int y1, int y2, int y, int fill) {
    if (box_on_blank(columns, y1, y2, y, fill)) [[likely]]
        return true;
    draw_box_then_boundary_fill(columns, y1, y2, y, fill);
    return false;
}

void Raster::draw_box_then_boundary_fill(const BoxColumns& columns, int y1, int y2, int y,
                                         int fill) {
    draw_box(columns.x1, y1, columns.x2, y2, columns.colour);
    boundary_fill(columns.x, y, fill, columns.border);
}

}  // namespace mapgen
