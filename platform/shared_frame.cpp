/*
 * Copies a changed rectangle of the raster into atomic words for the display thread, then raises
 * the version so that thread knows to look. A separate handshake stops the display: the program
 * thread stores REQUESTED and waits, pause_requested on the display thread answers PAUSED, and
 * storing RUNNING lets it go on.
 */
#include "platform/shared_frame.h"

#include <chrono>
#include <thread>
#include <utility>

namespace {

// Words W... of one row, written out without a loop.
template <std::size_t... W>
void copy_words(const std::uint8_t* pixels, std::atomic<std::uint64_t>* words,
                std::index_sequence<W...>) {
    (words[W].store(load_word(pixels + W * PIXELS_PER_WORD), std::memory_order_relaxed), ...);
}

// The raster's rows and the frame's are both SCREEN_WIDTH bytes apart, so
// the two pointers move together.
template <std::size_t COUNT>
void copy_rows(const std::uint8_t* pixels, std::atomic<std::uint64_t>* words, int rows) {
    for (; rows > 0; --rows, pixels += SCREEN_WIDTH, words += SharedFrame::WORDS_PER_ROW) {
        copy_words(pixels, words, std::make_index_sequence<COUNT>{});
    }
}

void copy_rows(const std::uint8_t* pixels, std::atomic<std::uint64_t>* words, int rows, int count) {
    // Whole chunks go first and single words finish the row: a count of 7 is one chunk of four,
    // then three words.
    constexpr int CHUNK = 4;
    for (; rows > 0; --rows, pixels += SCREEN_WIDTH, words += SharedFrame::WORDS_PER_ROW) {
        int w = 0;
        for (; w + CHUNK <= count; w += CHUNK) {
            copy_words(pixels + w * PIXELS_PER_WORD, words + w, std::make_index_sequence<CHUNK>{});
        }
        for (; w < count; ++w) {
            copy_words(pixels + w * PIXELS_PER_WORD, words + w, std::make_index_sequence<1>{});
        }
    }
}

}  // namespace

void SharedFrame::publish(const Raster& raster, const Rect& area) {
    if (area.empty()) return;
    // Widens the area to whole words: x 10 to 17 gives first 1 and count 2, so pixels 8 to 23 are
    // copied.
    const int first = area.x0 / PIXELS_PER_WORD;
    const int count = area.x1 / PIXELS_PER_WORD - first + 1;
    const int rows = area.y1 - area.y0 + 1;
    const std::uint8_t* pixels = raster.row(area.y0) + first * PIXELS_PER_WORD;
    std::atomic<std::uint64_t>* words =
        &words_[static_cast<std::size_t>(area.y0) * WORDS_PER_ROW + first];
    // A box's sides and its inside span two or three words.
    switch (count) {
        case 2:
            copy_rows<2>(pixels, words, rows);
            break;
        case 3:
            copy_rows<3>(pixels, words, rows);
            break;
        default:
            copy_rows(pixels, words, rows, count);
            break;
    }
    // The release comes after the relaxed stores and pairs with the acquire in version(): a
    // display that sees the new number also sees these words.
    version_.fetch_add(1, std::memory_order_release);
}

bool SharedFrame::pause_requested() {
    // The exchange succeeds on REQUESTED alone, so RUNNING stays as it is and a pause already
    // granted stays granted.
    int expected = REQUESTED;
    handshake_.compare_exchange_strong(expected, PAUSED, std::memory_order_acq_rel);
    return handshake_.load(std::memory_order_acquire) != RUNNING;
}

void SharedFrame::wait_until_paused() {
    // Ends only when the display thread calls pause_requested, so that thread must still be
    // presenting.
    while (handshake_.load(std::memory_order_acquire) != PAUSED) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
