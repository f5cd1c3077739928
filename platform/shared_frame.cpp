#include "platform/shared_frame.h"

#include <chrono>
#include <thread>
#include <type_traits>

namespace {

// Copies `count` words from each of `rows` rows. The raster's rows and the
// frame's are both SCREEN_WIDTH bytes apart, so the two pointers move
// together. With a fixed count the compiler writes each row out in full.
template <typename Count>
void copy_rows(const std::uint8_t* pixels, std::atomic<std::uint64_t>* words, int rows,
               Count count) {
    for (int row = 0; row < rows; ++row) {
        for (int w = 0; w < count; ++w) {
            words[w].store(load_word(pixels + w * PIXELS_PER_WORD), std::memory_order_relaxed);
        }
        pixels += SCREEN_WIDTH;
        words += SharedFrame::WORDS_PER_ROW;
    }
}

template <int N>
constexpr std::integral_constant<int, N> WORDS{};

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
            copy_rows(pixels, words, rows, WORDS<2>);
            break;
        case 3:
            copy_rows(pixels, words, rows, WORDS<3>);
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
