// Raster::boundary_fill. Nearly every fill of the map paints the inside of
// the box drawn just before it: its sides are known to be there, so only the
// inside needs a look. Any other region gets a scanline seed fill, whose
// painted pixels first get a marker value above the palette range so that it
// can tell where it has been even where the fill colour was there before;
// the markers are cleared at the end, a word at a time. Rows are scanned
// eight pixels at a time.
#include <algorithm>
#include <optional>
#include <utility>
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

    // Whether every pixel of x0..x1 is open.
    bool all_open(const std::uint8_t* line, int x0, int x1) const {
        return open(line, x0) && run_end(line, x0) >= x1;
    }
    // Whether all eight pixels of `word` are open.
    bool all_open(std::uint64_t word) const { return closed_pixels(word) == 0; }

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

// Whether every pixel of `area` is open.
bool all_open(const RowScan& scan, const Rect& area) {
    const int length = area.x1 - area.x0 + 1;
    if (length < PIXELS_PER_WORD || length > 2 * PIXELS_PER_WORD) {
        for (int y = area.y0; y <= area.y1; ++y) {
            if (!scan.all_open(scan.row(y), area.x0, area.x1)) return false;
        }
        return true;
    }
    // Two words a row, overlapping unless sixteen long, as inside a box.
    // Rows the same as the first need no closer look.
    const std::uint8_t* first_row = scan.row(area.y0) + area.x0;
    const std::uint8_t* last_row = scan.row(area.y1) + area.x0;
    const int second = length - PIXELS_PER_WORD;
    auto open_row = [&](const std::uint8_t* line) {
        return scan.all_open(load_word(line)) && scan.all_open(load_word(line + second));
    };
    const std::uint64_t first = load_word(first_row), last = load_word(first_row + second);
    std::uint64_t differences = 0;
    for (const std::uint8_t* line = first_row + SCREEN_WIDTH; line <= last_row;
         line += SCREEN_WIDTH) {
        differences |= (load_word(line) ^ first) | (load_word(line + second) ^ last);
    }
    if (!open_row(first_row)) return false;
    if (differences == 0) return true;
    for (const std::uint8_t* line = first_row + SCREEN_WIDTH; line <= last_row;
         line += SCREEN_WIDTH) {
        if (!open_row(line)) return false;
    }
    return true;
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

// The sides of the box drawn last are all there, in its colour, where they
// lie on the raster; elsewhere the raster's edge closes the box. So a fill
// seeded inside it, with its colour as the border, stays inside, and where
// nothing inside has the border colour it fills the whole inside.
Rect Raster::fill_box_inside(const DrawnBox& box, int x, int y, std::uint8_t fill,
                             std::uint8_t border) {
    const Rect inside =
        Rect{box.area.x0 + 1, box.area.y0 + 1, box.area.x1 - 1, box.area.y1 - 1}.intersected(
            FULL_SCREEN);
    if (box.colour != border || !inside.contains(x, y)) return {};
    if (!all_open(RowScan(pixels_.data(), border), inside)) return {};
    fill_block(row(inside.y0), inside.y1 - inside.y0 + 1, inside.x0, inside.x1, fill);
    return inside;
}

Rect Raster::boundary_fill(int x, int y, int fill, int border) {
    // A fill may paint over the last box's sides.
    const std::optional<DrawnBox> last_box = std::exchange(last_box_, std::nullopt);
    if (x < 0 || x >= SCREEN_WIDTH || y < 0 || y >= SCREEN_HEIGHT) return {};
    const std::uint8_t border_index = palette_index(border);
    if (at(x, y) == border_index) return {};
    const std::uint8_t fill_index = palette_index(fill);

    if (last_box) {
        const Rect inside = fill_box_inside(*last_box, x, y, fill_index, border_index);
        if (!inside.empty()) return inside;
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
