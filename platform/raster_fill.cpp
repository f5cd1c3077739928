// Raster::boundary_fill. Most fills of the map are box interiors: a
// rectangle of open pixels (not of the border colour) closed in on all four
// sides. Those are recognised and painted directly. Any other region gets a
// scanline seed fill, whose painted pixels first get a marker value above the
// palette range so that it can tell where it has been even where the fill
// colour was there before; the markers are cleared at the end, a word at a
// time. Rows are scanned eight pixels at a time.
#include <algorithm>
#include <vector>

#include "platform/pixel_words.h"
#include "platform/raster.h"

namespace {

constexpr std::uint64_t TOP_BITS = EVERY_BYTE * 0x80;
constexpr std::uint8_t MARK_BIT = 0x10;

// Sets x0..x1 of `rows` rows from `line` on, rows SCREEN_WIDTH apart.
inline void fill_block(std::uint8_t* line, int rows, int x0, int x1, std::uint8_t colour) {
    const int length = x1 - x0 + 1;
    if (length >= PIXELS_PER_WORD && length <= 2 * PIXELS_PER_WORD) {
        // The inside of a box: two words a row, overlapping unless 16 long.
        const std::uint64_t word = EVERY_BYTE * colour;
        for (; rows > 0; --rows, line += SCREEN_WIDTH) {
            store_word(line + x0, word);
            store_word(line + x1 + 1 - PIXELS_PER_WORD, word);
        }
        return;
    }
    for (; rows > 0; --rows, line += SCREEN_WIDTH) fill_span(line, x0, x1, colour);
}

// Finds runs of open pixels in rows. Closed are the border colour and the
// marker; there are markers only while a scanline fill is painting.
class RowScan {
  public:
    // Without markers.
    RowScan(std::uint8_t* pixels, std::uint8_t border) : RowScan(pixels, border, border) {}
    RowScan(std::uint8_t* pixels, std::uint8_t border, std::uint8_t mark)
        : pixels_(pixels),
          border_(border),
          mark_(mark),
          border_word_(EVERY_BYTE * border),
          mark_word_(EVERY_BYTE * mark),
          with_marks_(mark != border) {}

    std::uint8_t* row(int y) const {
        return pixels_ + static_cast<std::ptrdiff_t>(y) * SCREEN_WIDTH;
    }

    bool open(const std::uint8_t* line, int x) const {
        return x >= 0 && x < SCREEN_WIDTH && line[x] != border_ && line[x] != mark_;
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

    // Whether the open run through x0 is exactly x0..x1.
    bool open_exactly(const std::uint8_t* line, int x0, int x1) const {
        return !open(line, x0 - 1) && open(line, x0) && run_end(line, x0) == x1;
    }

  private:
    // The top bit of each of the eight pixels that are closed.
    std::uint64_t closed_pixels(std::uint64_t word) const {
        const std::uint64_t borders = zero_bytes(word ^ border_word_);
        return with_marks_ ? borders | zero_bytes(word ^ mark_word_) : borders;
    }

    std::uint8_t* pixels_;
    std::uint8_t border_, mark_;
    std::uint64_t border_word_, mark_word_;
    bool with_marks_;
};

// Going from row y, open over exactly x0..x1, in direction dy: the last row
// of a closed-in rectangle, when the rows on are open over exactly x0..x1
// until one closed all along or the raster's edge; -1 when the region goes
// on otherwise. A row whose pixels over the run and its two ends are the
// same as the row before needs no closer look; two words hold them when the
// run is 7 to 14 pixels long, as in a box.
int box_end(const RowScan& scan, int y, int dy, int x0, int x1) {
    const int with_ends = x1 - x0 + 3;
    const bool two_words = x0 > 0 && x1 < SCREEN_WIDTH - 1 && with_ends > PIXELS_PER_WORD &&
                           with_ends <= 2 * PIXELS_PER_WORD;
    const int first_word = x0 - 1, last_word = x1 + 2 - PIXELS_PER_WORD;
    const std::ptrdiff_t step = dy * SCREEN_WIDTH;
    for (;;) {
        const std::uint8_t* known = scan.row(y);
        if (two_words) {
            const std::uint64_t first = load_word(known + first_word);
            const std::uint64_t last = load_word(known + last_word);
            for (int rows_on = dy > 0 ? SCREEN_HEIGHT - 1 - y : y;
                 rows_on > 0 && load_word(known + step + first_word) == first &&
                 load_word(known + step + last_word) == last;
                 --rows_on) {
                y += dy;
                known += step;
            }
        }
        const int next = y + dy;
        if (next < 0 || next >= SCREEN_HEIGHT) return y;
        const std::uint8_t* line = scan.row(next);
        if (scan.next_open(line, x0, x1) > x1) return y;
        if (!scan.open_exactly(line, x0, x1)) return -1;
        y = next;
    }
}

// The region of open pixel (x, y) when it is a closed-in rectangle, else
// nothing. Before any painting the only closed pixels are the border's.
Rect open_box(const RowScan& scan, int x, int y) {
    const std::uint8_t* line = scan.row(y);
    const int x0 = scan.run_start(line, x), x1 = scan.run_end(line, x);
    const int top = box_end(scan, y, -1, x0, x1);
    const int bottom = box_end(scan, y, 1, x0, x1);
    if (top < 0 || bottom < 0) return {};
    return {x0, top, x1, bottom};
}

class ScanlineFill {
  public:
    ScanlineFill(const RowScan& scan, std::uint8_t mark, std::vector<Raster::FillSegment>& pending)
        : scan_(scan), mark_(mark), pending_(pending) {}

    // Paints the region of open pixel (x, y) with markers; returns the
    // rectangle around it.
    Rect paint_region(int x, int y) {
        pending_.clear();
        const std::uint8_t* line = scan_.row(y);
        const int x0 = scan_.run_start(line, x), x1 = scan_.run_end(line, x);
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
    void paint(int y, int x0, int x1) {
        fill_span(scan_.row(y), x0, x1, mark_);
        touched_ = touched_.united({x0, y, x1, y});
    }

    // Row y has just been painted over x0..x1. As long as the next row in
    // direction dy is open over exactly x0..x1 it is painted at once; the
    // row after is left to explore.
    void follow(int y, int x0, int x1, int dy) {
        for (int next = y + dy; next >= 0 && next < SCREEN_HEIGHT; next += dy) {
            if (!scan_.open_exactly(scan_.row(next), x0, x1)) break;
            paint(next, x0, x1);
            y = next;
        }
        pending_.push_back({y + dy, x0, x1, dy});
    }

    // Paints every open run of the segment's row that touches it, and queues
    // what lies next to each run.
    void explore(const Raster::FillSegment& s) {
        if (s.y < 0 || s.y >= SCREEN_HEIGHT) return;
        const std::uint8_t* line = scan_.row(s.y);
        int x = scan_.next_open(line, s.x0, s.x1);
        while (x <= s.x1) {
            // Only the first run can reach left of the segment.
            const int x0 = x == s.x0 ? scan_.run_start(line, x) : x;
            const int x1 = scan_.run_end(line, x);
            paint(s.y, x0, x1);
            follow(s.y, x0, x1, s.dy);
            // Where the run overhangs the row it came from, look back there.
            if (x0 < s.x0) pending_.push_back({s.y - s.dy, x0, s.x0 - 1, -s.dy});
            if (x1 > s.x1) pending_.push_back({s.y - s.dy, s.x1 + 1, x1, -s.dy});
            x = scan_.next_open(line, x1 + 2, s.x1);
        }
    }

    const RowScan& scan_;
    std::uint8_t mark_;
    std::vector<Raster::FillSegment>& pending_;
    Rect touched_;
};

}  // namespace

Rect Raster::boundary_fill(int x, int y, int fill, int border) {
    if (x < 0 || x >= SCREEN_WIDTH || y < 0 || y >= SCREEN_HEIGHT) return {};
    const std::uint8_t border_index = palette_index(border);
    if (at(x, y) == border_index) return {};
    const std::uint8_t fill_index = palette_index(fill);

    if (const Rect box = open_box(RowScan(pixels_.data(), border_index), x, y); !box.empty()) {
        fill_block(row(box.y0), box.y1 - box.y0 + 1, box.x0, box.x1, fill_index);
        return box;
    }

    const auto mark = static_cast<std::uint8_t>(fill_index | MARK_BIT);
    const RowScan scan(pixels_.data(), border_index, mark);
    const Rect touched = ScanlineFill(scan, mark, pending_).paint_region(x, y);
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
