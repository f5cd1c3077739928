#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>

#include "tests/window/mapgen_window.h"

namespace mapgen {

// mapgen's window for runs too long to keep every picture: the run's
// sequence is followed by the random state its shown picture started from.
class StressTest : public ::testing::Test {
  protected:
    using Clock = std::chrono::steady_clock;
    using Duration = std::chrono::milliseconds;

    // Starts mapgen and waits until its first picture is drawn to the end.
    void start_and_wait_for_picture();
    // The same, then finds the random state the picture was drawn from.
    void start_at_first_picture();
    // A screenshot of a whole picture once the window has kept it for
    // `settle`; empty if that does not happen within `limit`. `settled_since_`
    // is then the first moment it was seen.
    RgbPicture settled_picture(Duration settle = Duration(200), Duration limit = Duration(5000));
    // Steps the sequence on from the picture shown last until it draws
    // `shot`, at most `most` times; how many steps that took. Stays where it
    // was if no picture does.
    std::optional<int> steps_to(const RgbPicture& shot, int most);
    // Asks the window to close and checks that mapgen ends with status 0 and
    // nothing on standard error within a second; the time it took, which
    // bench/close_exit measures against its aim.
    Duration close_and_expect_clean_exit();
    // mapgen's resident set size.
    long resident_kib();

    std::optional<MapgenWindow> window_;
    std::uint32_t shown_state_ = 0;
    Clock::time_point settled_since_;
};

}  // namespace mapgen
