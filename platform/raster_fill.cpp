// Raster::boundary_fill: a scanline seed fill. Painted pixels first get a
// marker value above the palette range, so the fill can tell where it has
// been even where the fill colour was there before; the markers are cleared
// at the end, a word at a time. Rows are scanned eight pixels at a time.
#include <algorithm>
#include <vector>

#include "platform/pixel_words.h"
#include "platform/raster.h"

namespace {

constexpr std::uint64_t TOP_BITS = EVERY_BYTE * 0x80;
constexpr std::uint8_t MARK_BIT = 0x10;

class SpanFill {
  public:
    SpanFill(std::uint8_t* pixels, std::uint8_t border, std::uint8_t fill,
             std::vector<Raster::FillSegment>& pending)
        : pixels_(pixels),
          border_(border),
          mark_(fill | MARK_BIT),
          border_word_(EVERY_BYTE * border_),
          mark_word_(EVERY_BYTE * mark_),
          pending_(pending) {}

    // Paints the region of the open pixel (x, y) with markers; returns the
    // rectangle around it.
    Rect paint_region(int x, int y) {
        pending_.clear();
        const std::uint8_t* line = row(y);
        const int x0 = run_start(line, x), x1 = run_end(line, x);
        touched_ = {x0, y, x1, y};
        paint(y, x0, x1);
        follow(y, x0, x1, -1);
        follow(y, x0, x1, 1);
        while (!pending_.empty()) {
            const Raster::FillSegment segment = pending_.back();
            pending_.pop_back();
            explore(segment);
        }
        return touched_;
    }

  private:
    std::uint8_t* row(int y) const {
        return pixels_ + static_cast<std::ptrdiff_t>(y) * SCREEN_WIDTH;
    }

    bool open(const std::uint8_t* line, int x) const {
        return x >= 0 && x < SCREEN_WIDTH && line[x] != border_ && line[x] != mark_;
    }
    // The top bit of each of the eight pixels the fill may not enter.
    std::uint64_t closed_pixels(std::uint64_t word) const {
        return zero_bytes(word ^ border_word_) | zero_bytes(word ^ mark_word_);
    }

    // The last x of the open run through open pixel x.
    int run_end(const std::uint8_t* line, int x) const {
        for (; x + PIXELS_PER_WORD <= SCREEN_WIDTH; x += PIXELS_PER_WORD) {
            const std::uint64_t closed = closed_pixels(load_word(line + x));
            if (closed != 0) return x + first_marked(closed) - 1;
        }
        while (open(line, x)) ++x;
        return x - 1;
    }

    // The first x of the open run through open pixel x.
    int run_start(const std::uint8_t* line, int x) const {
        for (; x >= PIXELS_PER_WORD; x -= PIXELS_PER_WORD) {
            const std::uint64_t closed = closed_pixels(load_word(line + x - PIXELS_PER_WORD));
            if (closed != 0) return x - PIXELS_PER_WORD + last_marked(closed) + 1;
        }
        while (open(line, x - 1)) --x;
        return x;
    }

    // The first open x in x..last, or last + 1.
    int next_open(const std::uint8_t* line, int x, int last) const {
        for (; x <= last && x + PIXELS_PER_WORD <= SCREEN_WIDTH; x += PIXELS_PER_WORD) {
            const std::uint64_t opened = closed_pixels(load_word(line + x)) ^ TOP_BITS;
            if (opened != 0) return std::min(x + first_marked(opened), last + 1);
        }
        while (x <= last && !open(line, x)) ++x;
        return std::min(x, last + 1);
    }

    void paint(int y, int x0, int x1) {
        fill_span(row(y), x0, x1, mark_);
        touched_ = touched_.united({x0, y, x1, y});
    }

    // Row y has just been painted over x0..x1. As long as the next row in
    // direction dy is open over exactly x0..x1, as between the sides of a
    // box, it is painted at once; the row after is left to explore.
    void follow(int y, int x0, int x1, int dy) {
        for (int next = y + dy; next >= 0 && next < SCREEN_HEIGHT; next += dy) {
            const std::uint8_t* line = row(next);
            if (open(line, x0 - 1) || !open(line, x0) || run_end(line, x0) != x1) break;
            paint(next, x0, x1);
            y = next;
        }
        pending_.push_back({y + dy, x0, x1, dy});
    }

    // Paints every open run of the segment's row that touches it, and queues
    // what lies next to each run.
    void explore(const Raster::FillSegment& s) {
        if (s.y < 0 || s.y >= SCREEN_HEIGHT) return;
        const std::uint8_t* line = row(s.y);
        int x = next_open(line, s.x0, s.x1);
        while (x <= s.x1) {
            // Only the first run can reach left of the segment.
            const int x0 = x == s.x0 ? run_start(line, x) : x;
            const int x1 = run_end(line, x);
            paint(s.y, x0, x1);
            follow(s.y, x0, x1, s.dy);
            // Where the run overhangs the row it came from, look back there.
            if (x0 < s.x0) pending_.push_back({s.y - s.dy, x0, s.x0 - 1, -s.dy});
            if (x1 > s.x1) pending_.push_back({s.y - s.dy, s.x1 + 1, x1, -s.dy});
            x = next_open(line, x1 + 2, s.x1);
        }
    }

    std::uint8_t* pixels_;
    std::uint8_t border_, mark_;
    std::uint64_t border_word_, mark_word_;
    std::vector<Raster::FillSegment>& pending_;
    Rect touched_;
};

}  // namespace

Rect Raster::boundary_fill(int x, int y, int fill, int border) {
    if (x < 0 || x >= SCREEN_WIDTH || y < 0 || y >= SCREEN_HEIGHT) return {};
    const std::uint8_t border_index = palette_index(border);
    if (at(x, y) == border_index) return {};

    SpanFill span_fill(pixels_.data(), border_index, palette_index(fill), pending_);
    const Rect touched = span_fill.paint_region(x, y);

    // Every pixel is below 0x20, so dropping bit 4 of every byte in the
    // words around the touched area turns markers into the fill colour and
    // leaves every other pixel as it was.
    constexpr std::uint64_t PALETTE_BITS = EVERY_BYTE * 0x0F;
    const int first = touched.x0 / PIXELS_PER_WORD * PIXELS_PER_WORD;
    for (int ty = touched.y0; ty <= touched.y1; ++ty) {
        std::uint8_t* line = row(ty);
        for (int tx = first; tx <= touched.x1; tx += PIXELS_PER_WORD) {
            store_word(line + tx, load_word(line + tx) & PALETTE_BITS);
        }
    }
    return touched;
}
