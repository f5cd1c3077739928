#include "platform/shared_frame.h"

#include <chrono>
#include <thread>
#include <utility>

namespace {

// The raster's rows and the frame's are both SCREEN_WIDTH bytes apart, so
// the two pointers move together.
void copy_rows(const std::uint8_t* pixels, std::atomic<std::uint64_t>* words, int rows, int count) {
    for (; rows > 0; --rows, pixels += SCREEN_WIDTH, words += SharedFrame::WORDS_PER_ROW) {
        for (int w = 0; w < count; ++w) {
            words[w].store(load_word(pixels + w * PIXELS_PER_WORD), std::memory_order_relaxed);
        }
    }
}

// The same for a count known when compiling: each row is written out in
// full, without a loop.
template <std::size_t... W>
void copy_rows(const std::uint8_t* pixels, std::atomic<std::uint64_t>* words, int rows,
               std::index_sequence<W...>) {
    for (; rows > 0; --rows, pixels += SCREEN_WIDTH, words += SharedFrame::WORDS_PER_ROW) {
        (words[W].store(load_word(pixels + W * PIXELS_PER_WORD), std::memory_order_relaxed), ...);
    }
}

}  // namespace

void SharedFrame::publish(const Raster& raster, const Rect& area) {
    if (area.empty()) return;
    const int first = area.x0 / PIXELS_PER_WORD;
    const int count = area.x1 / PIXELS_PER_WORD - first + 1;
    const int rows = area.y1 - area.y0 + 1;
    const std::uint8_t* pixels = raster.row(area.y0) + first * PIXELS_PER_WORD;
    std::atomic<std::uint64_t>* words =
        &words_[static_cast<std::size_t>(area.y0) * WORDS_PER_ROW + first];
    // A box's sides and its inside span two or three words.
    switch (count) {
        case 2:
            copy_rows(pixels, words, rows, std::make_index_sequence<2>{});
            break;
        case 3:
            copy_rows(pixels, words, rows, std::make_index_sequence<3>{});
            break;
        default:
            copy_rows(pixels, words, rows, count);
            break;
    }
    version_.fetch_add(1, std::memory_order_release);
}

bool SharedFrame::pause_requested() {
    int expected = REQUESTED;
    handshake_.compare_exchange_strong(expected, PAUSED, std::memory_order_acq_rel);
    return handshake_.load(std::memory_order_acquire) != RUNNING;
}

void SharedFrame::wait_until_paused() {
    while (handshake_.load(std::memory_order_acquire) != PAUSED) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
