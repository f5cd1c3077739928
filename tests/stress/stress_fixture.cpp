/*
 * Runs mapgen in a window and follows its pictures without keeping them. Screenshots are polled
 * until a whole picture has stayed long enough, then a HeadlessMap started from shown_state_
 * replays the sequence until it draws the same one. start_at_first_picture has to come before
 * steps_to, as it finds the state the counting starts from.
 */
#include "tests/stress/stress_fixture.h"

#include <fstream>
#include <string>
#include <thread>

#include "headless/headless_map.h"
#include "tests/window/picture_match.h"

namespace mapgen {

namespace {

constexpr auto SHOT_INTERVAL = std::chrono::milliseconds(20);
// The clock waits for a new second before the program draws.
constexpr auto FIRST_PICTURE_LIMIT = std::chrono::milliseconds(3000);

}  // namespace

void StressTest::start_and_wait_for_picture() {
    window_.emplace();
    // With a settle time of 0 the first whole picture seen is enough.
    ASSERT_FALSE(settled_picture(Duration(0), FIRST_PICTURE_LIMIT).empty())
        << "no finished picture in the window";
}

void StressTest::start_at_first_picture() {
    ASSERT_NO_FATAL_FAILURE(start_and_wait_for_picture());
    const std::optional<std::uint32_t> state = first_picture_state(window_->screenshot());
    ASSERT_TRUE(state) << "the window's picture is not a first picture of any seed";
    shown_state_ = *state;
}

RgbPicture StressTest::settled_picture(Duration settle, Duration limit) {
    const auto deadline = Clock::now() + limit;
    RgbPicture kept;
    settled_since_ = Clock::now();
    while (Clock::now() < deadline) {
        RgbPicture shot = window_->screenshot();
        if (!all_boxes_filled(shot)) {
            // A picture seen unfinished drops the one kept, so the next whole one starts its time
            // anew, even if it is the same.
            kept = {};
        } else if (kept.empty() || shot.bytes != kept.bytes) {
            kept = std::move(shot);
            settled_since_ = Clock::now();
        }
        if (!kept.empty() && Clock::now() - settled_since_ >= settle) return kept;
        std::this_thread::sleep_for(SHOT_INTERVAL);
    }
    return {};
}

std::optional<int> StressTest::steps_to(const RgbPicture& shot, int most) {
    HeadlessMap sequence(shown_state_);
    for (int steps = 0; steps <= most; ++steps) {
        // Each picture starts from the state the one before left.
        const std::uint32_t start = sequence.random_state();
        sequence.draw_next();
        if (shows_raster(shot, sequence.raster().pixels())) {
            // This is the state before the match was drawn, so the next call draws that picture
            // again as step 0: an unchanged window gives 0, the picture after it 1.
            shown_state_ = start;
            return steps;
        }
    }
    return std::nullopt;
}

StressTest::Duration StressTest::close_and_expect_clean_exit() {
    const auto requested = Clock::now();
    window_->x().request_close(window_->window());
    const std::optional<ChildProcess::Exit> exit =
        window_->program().wait_for_exit(std::chrono::seconds(1), requested);
    if (!exit) {
        ADD_FAILURE() << "still running a second after the close request";
        return std::chrono::seconds(1);
    }
    EXPECT_TRUE(exit->exited() && exit->exit_code() == 0) << exit->describe();
    const auto after = std::chrono::duration_cast<Duration>(exit->after);
    EXPECT_EQ(window_->program().captured_stderr(), "");
    return after;
}

long StressTest::resident_kib() {
    std::ifstream status("/proc/" + std::to_string(window_->program().pid()) + "/status");
    std::string field;
    // Reads word by word, so the number is the word right after the label.
    while (status >> field) {
        if (field == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    ADD_FAILURE() << "no VmRSS for mapgen";
    return 0;
}

}  // namespace mapgen
