#include "raster/raster.h"

#include <cstring>
#include <utility>

namespace mapgen {

namespace {

template <std::size_t... I>
void store_each(Word* words, std::uint64_t colour, std::index_sequence<I...>) {
    (words[I].store(colour, std::memory_order_relaxed), ...);
}

// Whole rows lie end to end. Atomic stores are neither merged nor unrolled
// by the compiler, so they go sixteen to a turn; a row holds five turns.
constexpr int WORDS_PER_TURN = 16;
static_assert(Raster::WORDS_PER_ROW % WORDS_PER_TURN == 0);

void paint_whole_rows(Word* from, Word* to, std::uint64_t colour) {
    for (; from != to; from += WORDS_PER_TURN) {
        store_each(from, colour, std::make_index_sequence<WORDS_PER_TURN>{});
    }
}

}  // namespace

// The words start at zero, so all pixels are black, as the default blank_ claims.
Raster::Raster() : words_(static_cast<std::size_t>(WORDS_PER_ROW) * SCREEN_HEIGHT) {}

std::vector<std::uint8_t> Raster::pixels() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT);
    // A word's bytes are its pixels in order.
    std::uint8_t* to = pixels.data();
    for (const Word& w : words_) {
        const std::uint64_t value = w.load(std::memory_order_relaxed);
        std::memcpy(to, &value, sizeof value);
        to += sizeof value;
    }
    return pixels;
}

void Raster::fill_rect(const Rect& area, int colour) {
    const Rect inside = area.intersected(FULL_SCREEN);
    if (inside.empty()) return;
    const std::uint64_t c = colour_word(colour);
    if (inside.x0 == 0 && inside.x1 == SCREEN_WIDTH - 1) {
        // For a bottom row of 479 the end is row 480, which is compared with but not written.
        paint_whole_rows(row(inside.y0), row(inside.y1 + 1), c);
    } else {
        const WordSpan span(inside.x0, inside.x1);
        Word* line = row(inside.y0);
        for (int y = inside.y0; y <= inside.y1; ++y, line += WORDS_PER_ROW) span.paint(line, c);
    }
    if (c == 0 && inside.x0 == 0 && inside.y0 == 0 && inside.x1 == FULL_SCREEN.x1 &&
        inside.y1 == FULL_SCREEN.y1) {
        blank_ = {};
    } else {
        // Black short of the whole screen shrinks the blank area too, which may understate what is
        // black but not overstate it.
        painted(inside);
    }
    announce();
}

void Raster::draw_box(int x1, int y1, int x2, int y2, int colour) {
    const Rect box = BoxSides{x1, y1, x2, y2, colour}.rect();
    const Rect inside = box.intersected(FULL_SCREEN);
    if (inside.empty()) return;
    // The sides that lie on the raster.
    const bool top = inside.y0 == box.y0, bottom = inside.y1 == box.y1;
    const bool left = inside.x0 == box.x0, right = inside.x1 == box.x1;
    // A box that surrounds the screen has no side on it, so the version stays as it is.
    if (!top && !bottom && !left && !right) return;

    const std::uint64_t c = colour_word(colour);
    const WordSpan across(inside.x0, inside.x1);
    if (top) across.paint(row(box.y0), c);
    if (bottom) across.paint(row(box.y1), c);
    // Both columns in one pass between the rows just painted; one off the
    // raster becomes a copy of the other.
    if (left || right) {
        const int column0 = left ? box.x0 : box.x1, column1 = right ? box.x1 : box.x0;
        const int w0 = word_of(column0), w1 = word_of(column1);
        const std::uint64_t mask0 = byte_mask(byte_of(column0));
        const std::uint64_t mask1 = byte_mask(byte_of(column1));
        Word* const end = row(inside.y1 + (bottom ? 0 : 1));
        // Rows 10..20 leave 11..19 here. A box one row high starts past its end, hence < and not
        // !=.
        for (Word* line = row(inside.y0 + (top ? 1 : 0)); line < end; line += WORDS_PER_ROW) {
            merge(line[w0], mask0, c);
            // Reads the word afresh, so the left side survives when both share a word.
            merge(line[w1], mask1, c);
        }
    }
    painted(inside);
    announce();
}

}  // namespace mapgen
