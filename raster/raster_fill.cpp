// Raster::boundary_fill as a scanline seed fill. Its painted pixels first
// get a marker (bit 4, above the palette range) so that it can tell where it
// has been even where the fill colour was there before; the markers are
// dropped at the end. Rows are scanned eight pixels at a time.
#include <algorithm>

#include "raster/raster.h"

namespace mapgen {

namespace {

using Line = const Word*;

constexpr std::uint64_t PALETTE_BITS = EVERY_BYTE * 0x0F;
constexpr std::uint8_t MARK_BIT = 0x10;

// Finds the pixels a fill may enter: neither the border colour nor marked.
class OpenPixels {
  public:
    explicit OpenPixels(std::uint64_t border) : border_(border) {}

    // The top bit of every open pixel of the word.
    std::uint64_t in(const Word& word) const {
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

}  // namespace

void Raster::boundary_fill(int x, int y, int fill, int border) {
    if (!FULL_SCREEN.contains(x, y)) return;
    const std::uint8_t border_index = palette_index(border);
    if (at(x, y) == border_index) return;
    const OpenPixels open(EVERY_BYTE * border_index);
    const std::uint64_t mark = EVERY_BYTE * (palette_index(fill) | MARK_BIT);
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
        Word* words = row(r);
        for (int w = word_of(touched.x0); w <= word_of(touched.x1); ++w) {
            words[w].store(read_word(words[w]) & PALETTE_BITS, std::memory_order_relaxed);
        }
    }
    painted(touched);
    announce();
}

}  // namespace mapgen
