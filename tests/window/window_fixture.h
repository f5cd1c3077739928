#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "headless/headless_map.h"
#include "tests/window/mapgen_window.h"
#include "tests/window/picture_match.h"

namespace mapgen {

// mapgen's window, and the same run's pictures drawn without a window to
// compare it with.
class WindowTest : public ::testing::Test {
  protected:
    using Duration = std::chrono::milliseconds;
    // How a screenshot differs from a picture; empty if it shows it.
    using Difference = std::function<std::string(const RgbPicture&, const RasterPixels&)>;
    // Drawing takes a few ms and the window is updated every ~32 ms.
    static constexpr Duration PICTURE_LIMIT{2000};

    // Starts mapgen and waits until its first picture is drawn to the end.
    void start_and_wait_for_picture(
        MapgenWindow::WindowManager window_manager = MapgenWindow::WindowManager::NONE,
        const ChildProcess::Environment& environment = {});
    // The same, then finds the run's random state from the picture; fails the
    // test if it is not the first picture of any seed.
    void start_at_first_picture(
        MapgenWindow::WindowManager window_manager = MapgenWindow::WindowManager::NONE,
        const ChildProcess::Environment& environment = {});

    // The random state the run's first picture was drawn from.
    std::uint32_t first_random_state() const { return first_state_; }
    // The picture the window should show now.
    const RasterPixels& expected() { return picture(shown_); }
    // Moves the expected picture on by one and returns it.
    const RasterPixels& next_expected() { return picture(++shown_); }

    // Succeeds once the window shows `raster`, within `limit`.
    ::testing::AssertionResult shows_within(const RasterPixels& raster,
                                            Duration limit = PICTURE_LIMIT);
    // Succeeds once a shot from `take` shows `raster` as `difference` judges,
    // within `limit`.
    ::testing::AssertionResult shot_shows_within(const std::function<RgbPicture()>& take,
                                                 const Difference& difference,
                                                 const RasterPixels& raster,
                                                 Duration limit = PICTURE_LIMIT);
    // Succeeds if the window shows `raster` all through `span`.
    ::testing::AssertionResult keeps_showing(const RasterPixels& raster, Duration span);
    // Moves the expected picture on until it is the window's, at most `most`
    // times; how many moves that took, or nothing.
    std::optional<int> pictures_until_shown(int most);

    std::optional<MapgenWindow> window_;

  private:
    // Picture `number` of the run, 0 the first.
    const RasterPixels& picture(int number);

    std::uint32_t first_state_ = 0;
    std::optional<HeadlessMap> drawer_;
    std::deque<RasterPixels> pictures_;  // a deque keeps references to its pictures valid
    int shown_ = 0;
};

// Names a test by its parameter, a keysym name.
inline std::string key_name(const ::testing::TestParamInfo<const char*>& info) {
    return info.param;
}

}  // namespace mapgen
