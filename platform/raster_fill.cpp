// Raster::boundary_fill. Nearly every fill of the map paints the inside of a
// box, a rectangle: the seed's run and the rows above and below it that look
// just like the seed's row are painted at once, and when the rows beyond are
// closed along the run that was the whole region. Any other region then gets
// a scanline seed fill, whose painted pixels first get a marker (bit 4, above
// the palette range) so that it can tell where it has been even where the
// fill colour was there before; the markers are dropped at the end. Rows are
// scanned eight pixels at a time.
#include <algorithm>
#include <array>

#include "platform/raster.h"

namespace {

using Line = const std::atomic<std::uint64_t>*;

constexpr std::uint64_t PALETTE_BITS = EVERY_BYTE * 0x0F;
constexpr std::uint8_t MARK_BIT = 0x10;

}  // namespace

// Finds the pixels a fill may enter: neither the border colour nor marked.
class OpenPixels {
  public:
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

Rect Raster::boundary_fill(int x, int y, int fill, int border) {
    if (!FULL_SCREEN.contains(x, y)) return {};
    const std::uint8_t border_index = palette_index(border);
    if (at(x, y) == border_index) return {};
    const std::uint8_t fill_index = palette_index(fill);
    const OpenPixels open(EVERY_BYTE * border_index);
    // Rows painted at once stay open for a scanline fill that follows,
    // unless they were painted in the border colour.
    const Rect rows = fill_index == border_index
                          ? Rect{}
                          : fill_rows_like_seed(open, x, y, EVERY_BYTE * fill_index);
    auto closed_along = [&](int beyond) {
        return beyond < 0 || beyond >= SCREEN_HEIGHT ||
               open.next_open(row(beyond), rows.x0, rows.x1) > rows.x1;
    };
    if (!rows.empty() && closed_along(rows.y0 - 1) && closed_along(rows.y1 + 1)) {
        return announced(rows);
    }
    return announced(rows.united(fill_any_region(open, x, y, fill_index)));
}

// Paints the seed's run and, above and below it, the rows whose words
// around the run and the closed pixel either side are the same as the seed
// row's: they all belong to the seed's region, and take the same painted
// words.
Rect Raster::fill_rows_like_seed(const OpenPixels& open, int x, int y, std::uint64_t fill) {
    std::atomic<std::uint64_t>* const seed_line = row(y);
    const int x0 = open.run_start(seed_line, x), x1 = open.run_end(seed_line, x);
    // The words of the run and the closed pixel either side of it. A box's
    // inside and its sides lie within three words, which are compared and
    // painted without a loop.
    int first = word_of(std::max(x0 - 1, 0)), last = word_of(std::min(x1 + 1, SCREEN_WIDTH - 1));
    const bool three = last - first < 3;
    if (three) {
        first = std::min(first, WORDS_PER_ROW - 3);
        last = first + 2;
    }
    const WordSpan run(x0, x1);
    std::array<std::uint64_t, WORDS_PER_ROW> seed_words, painted;
    for (int w = first; w <= last; ++w) {
        seed_words[w] = read_word(seed_line[w]);
        const std::uint64_t mask = w >= run.first && w <= run.last ? run.mask(w) : 0;
        painted[w] = (seed_words[w] & ~mask) | (fill & mask);
    }
    auto like_seed = [&](Line line) {
        auto same = [&](int w) { return read_word(line[w]) == seed_words[w]; };
        if (three) return same(first) && same(first + 1) && same(first + 2);
        for (int w = first; w <= last; ++w) {
            if (!same(w)) return false;
        }
        return true;
    };
    // Words outside the run get their own value again.
    auto paint = [&](std::atomic<std::uint64_t>* line) {
        auto store = [&](int w) { line[w].store(painted[w], std::memory_order_relaxed); };
        if (three) {
            store(first), store(first + 1), store(first + 2);
            return;
        }
        for (int w = first; w <= last; ++w) store(w);
    };
    paint(seed_line);
    int top = y, bottom = y;
    for (auto* line = seed_line; top > 0 && like_seed(line - WORDS_PER_ROW); --top) {
        line -= WORDS_PER_ROW;
        paint(line);
    }
    for (auto* line = seed_line; bottom < SCREEN_HEIGHT - 1 && like_seed(line + WORDS_PER_ROW);
         ++bottom) {
        line += WORDS_PER_ROW;
        paint(line);
    }
    return {x0, top, x1, bottom};
}

Rect Raster::fill_any_region(const OpenPixels& open, int x, int y, std::uint8_t fill) {
    const std::uint64_t mark = EVERY_BYTE * (fill | MARK_BIT);
    Rect touched;
    auto paint_run = [&](int r, int x0, int x1) {
        WordSpan(x0, x1).paint(row(r), mark);
        touched = touched.united({x0, r, x1, r});
    };
    pending_.clear();
    const int x0 = open.run_start(row(y), x), x1 = open.run_end(row(y), x);
    paint_run(y, x0, x1);
    pending_.push_back({y - 1, x0, x1, -1});
    pending_.push_back({y + 1, x0, x1, 1});
    while (!pending_.empty()) {
        const FillSegment s = pending_.back();
        pending_.pop_back();
        if (s.y < 0 || s.y >= SCREEN_HEIGHT) continue;
        // Paints every open run of the row that touches the segment, and
        // queues what lies next to each.
        const Line line = row(s.y);
        for (int at = open.next_open(line, s.x0, s.x1); at <= s.x1;) {
            // Only the first run can reach left of the segment.
            const int run0 = at == s.x0 ? open.run_start(line, at) : at;
            const int run1 = open.run_end(line, at);
            paint_run(s.y, run0, run1);
            pending_.push_back({s.y + s.dy, run0, run1, s.dy});
            // Where the run overhangs the row it came from, look back there.
            if (run0 < s.x0) pending_.push_back({s.y - s.dy, run0, s.x0 - 1, -s.dy});
            if (run1 > s.x1) pending_.push_back({s.y - s.dy, s.x1 + 1, run1, -s.dy});
            at = open.next_open(line, run1 + 2, s.x1);
        }
    }
    // Every pixel is below 0x20, so dropping bit 4 of every byte turns
    // markers into the fill colour and leaves every other pixel as it was.
    for (int r = touched.y0; r <= touched.y1; ++r) {
        std::atomic<std::uint64_t>* words = row(r);
        for (int w = word_of(touched.x0); w <= word_of(touched.x1); ++w) {
            words[w].store(read_word(words[w]) & PALETTE_BITS, std::memory_order_relaxed);
        }
    }
    return touched;
}
