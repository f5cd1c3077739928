#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "platform/pixel_words.h"
#include "platform/raster.h"

// The picture as the display thread sees it: the program thread's raster,
// copied in words of eight pixels. Every word is atomic, so the display can
// read while the program draws; it may show a picture half drawn, never a
// torn word. `version` grows after every change, so an unchanged picture
// costs the display one load.
class SharedFrame {
  public:
    static constexpr int PIXELS_PER_WORD = ::PIXELS_PER_WORD;
    static constexpr int WORDS_PER_ROW = SCREEN_WIDTH / PIXELS_PER_WORD;

    // Program thread.
    void publish(const Raster& raster, const Rect& area);
    // Asks the display to stand still, waits until it does, runs `change`,
    // then lets the display go on.
    template <typename Change>
    void while_display_paused(Change&& change);

    // Display thread.
    std::uint32_t version() const { return version_.load(std::memory_order_acquire); }
    std::uint64_t word(int y, int word_x) const {
        return words_[static_cast<std::size_t>(y) * WORDS_PER_ROW + word_x].load(
            std::memory_order_relaxed);
    }
    // Called at the start and end of each presentation; true while a pause is
    // requested, and then the display must not draw.
    bool pause_requested();

  private:
    enum Handshake : int { RUNNING = 0, REQUESTED = 1, PAUSED = 2 };
    void wait_until_paused();

    std::array<std::atomic<std::uint64_t>, WORDS_PER_ROW * SCREEN_HEIGHT> words_{};
    std::atomic<std::uint32_t> version_{0};
    std::atomic<int> handshake_{RUNNING};
};

template <typename Change>
void SharedFrame::while_display_paused(Change&& change) {
    handshake_.store(REQUESTED, std::memory_order_release);
    wait_until_paused();
    change();
    handshake_.store(RUNNING, std::memory_order_release);
}
