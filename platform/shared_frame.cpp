#include "platform/shared_frame.h"

#include <chrono>
#include <thread>

void SharedFrame::publish(const Raster& raster, const Rect& area) {
    if (area.empty()) return;
    const int first = area.x0 / PIXELS_PER_WORD;
    const int last = area.x1 / PIXELS_PER_WORD;
    for (int y = area.y0; y <= area.y1; ++y) {
        const std::uint8_t* pixels = raster.row(y);
        auto* out = &words_[static_cast<std::size_t>(y) * WORDS_PER_ROW];
        for (int w = first; w <= last; ++w) {
            out[w].store(load_word(pixels + w * PIXELS_PER_WORD), std::memory_order_relaxed);
        }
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
