/*
 * Starts mapgen's window and checks it by comparing screenshots with pictures drawn in this
 * process. start_at_first_picture() recovers the random state from the first finished picture and
 * gives it to drawer_, so expected(), next_expected() and pictures_until_shown() need it to have
 * succeeded first. picture() draws on demand and keeps each result, and shown_ is the index of the
 * picture the window is expected to show.
 */
#include "tests/window/window_fixture.h"

#include <thread>

#include "tests/window/picture_match.h"

namespace mapgen {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto SHOT_INTERVAL = std::chrono::milliseconds(20);
// The clock waits for a new second before the program draws.
constexpr auto FIRST_PICTURE_LIMIT = std::chrono::milliseconds(3000);

}  // namespace

void WindowTest::start_and_wait_for_picture(MapgenWindow::WindowManager window_manager,
                                            const ChildProcess::Environment& environment) {
    window_.emplace(window_manager, environment);
    const auto deadline = Clock::now() + FIRST_PICTURE_LIMIT;
    while (!all_boxes_filled(window_->screenshot()) && Clock::now() < deadline) {
        std::this_thread::sleep_for(SHOT_INTERVAL);
    }
    // The loop also ends at the deadline, so a fresh shot decides whether the picture was
    // finished.
    ASSERT_TRUE(all_boxes_filled(window_->screenshot())) << "no finished picture in the window";
}

void WindowTest::start_at_first_picture(MapgenWindow::WindowManager window_manager,
                                        const ChildProcess::Environment& environment) {
    // A fatal failure in the helper only returns from the helper; without this check the test
    // would go on to read a state from an unfinished picture.
    ASSERT_NO_FATAL_FAILURE(start_and_wait_for_picture(window_manager, environment));
    const std::optional<std::uint32_t> state = first_picture_state(window_->screenshot());
    ASSERT_TRUE(state) << "the window's picture is not a first picture of any seed";
    first_state_ = *state;
    drawer_.emplace(*state);
}

const RasterPixels& WindowTest::picture(int number) {
    // With two pictures kept, asking for number 3 draws numbers 2 and 3, and asking for 0 draws
    // nothing. value() throws if start_at_first_picture() has not set the drawer.
    while (static_cast<int>(pictures_.size()) <= number) {
        drawer_.value().draw_next();
        pictures_.push_back(drawer_.value().raster().pixels());
    }
    return pictures_[static_cast<std::size_t>(number)];
}

::testing::AssertionResult WindowTest::shows_within(const RasterPixels& raster, Duration limit) {
    return shot_shows_within([this] { return window_->screenshot(); }, raster_difference, raster,
                             limit);
}

::testing::AssertionResult WindowTest::shot_shows_within(const std::function<RgbPicture()>& take,
                                                         const Difference& difference,
                                                         const RasterPixels& raster,
                                                         Duration limit) {
    const auto deadline = Clock::now() + limit;
    for (;;) {
        const std::string found = difference(take(), raster);
        if (found.empty()) return ::testing::AssertionSuccess();
        // Tested after the comparison, so even a limit of zero gets one shot.
        if (Clock::now() >= deadline) {
            return ::testing::AssertionFailure() << "after " << limit.count() << " ms " << found;
        }
        std::this_thread::sleep_for(SHOT_INTERVAL);
    }
}

::testing::AssertionResult WindowTest::keeps_showing(const RasterPixels& raster, Duration span) {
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
    // One shot serves the whole search, so a window that moves on meanwhile does not disturb it.
    // If no picture matches, shown_ stays as it was.
    const RgbPicture shot = window_->screenshot();
    for (int moves = 0; moves <= most; ++moves) {
        if (shows_raster(shot, picture(shown_ + moves))) {
            shown_ += moves;
            return moves;
        }
    }
    return std::nullopt;
}

}  // namespace mapgen
