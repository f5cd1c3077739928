#include "tests/window/window_fixture.h"

#include <thread>

#include "tests/window/picture_match.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto SHOT_INTERVAL = std::chrono::milliseconds(20);

}  // namespace

void WindowTest::start_at_first_picture(MapgenWindow::WindowManager window_manager) {
    window_.emplace(window_manager);
    // The clock waits for a new second before the program starts drawing.
    const auto deadline = Clock::now() + Duration(3000) + PICTURE_LIMIT;
    RgbImage shot = window_->screenshot();
    while (!all_boxes_filled(shot) && Clock::now() < deadline) {
        std::this_thread::sleep_for(SHOT_INTERVAL);
        shot = window_->screenshot();
    }
    ASSERT_TRUE(all_boxes_filled(shot)) << "no finished picture in the window";
    const std::optional<std::uint32_t> state = first_picture_state(shot);
    ASSERT_TRUE(state) << "the window's picture is not a first picture of any seed";
    pictures_.emplace(*state);
    pictures_->draw_next();
}

const Raster& WindowTest::next_expected() {
    pictures_->draw_next();
    return pictures_->raster();
}

::testing::AssertionResult WindowTest::shows_within(const Raster& raster, Duration limit) {
    const auto deadline = Clock::now() + limit;
    for (;;) {
        const std::string difference = raster_difference(window_->screenshot(), raster);
        if (difference.empty())
            return ::testing::AssertionSuccess();
        if (Clock::now() >= deadline) {
            return ::testing::AssertionFailure()
                   << "after " << limit.count() << " ms " << difference;
        }
        std::this_thread::sleep_for(SHOT_INTERVAL);
    }
}

::testing::AssertionResult WindowTest::keeps_showing(const Raster& raster, Duration span) {
    const auto start = Clock::now();
    const auto end = start + span;
    do {
        const std::string difference = raster_difference(window_->screenshot(), raster);
        if (!difference.empty()) {
            const auto after = std::chrono::duration_cast<Duration>(Clock::now() - start);
            return ::testing::AssertionFailure()
                   << "after " << after.count() << " ms " << difference;
        }
        std::this_thread::sleep_for(SHOT_INTERVAL);
    } while (Clock::now() < end);
    return ::testing::AssertionSuccess();
}

std::optional<int> WindowTest::pictures_until_shown(int most) {
    const RgbImage shot = window_->screenshot();
    for (int moves = 0; moves <= most; ++moves) {
        if (shows_raster(shot, expected()))
            return moves;
        next_expected();
    }
    return std::nullopt;
}
