#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "map/headless_map.h"
#include "tests/window/mapgen_window.h"

// mapgen's window showing its first picture, and the same run's pictures
// drawn without a window to compare it with.
class WindowTest : public ::testing::Test {
  protected:
    using Duration = std::chrono::milliseconds;
    // Drawing takes a few ms and the window is updated every ~32 ms.
    static constexpr Duration PICTURE_LIMIT{2000};

    // Starts mapgen and waits for its first picture; fails the test if that
    // is not the first picture of any seed.
    void start_at_first_picture(
        MapgenWindow::WindowManager window_manager = MapgenWindow::WindowManager::NONE);

    // The picture the window should show now.
    const Raster& expected() const { return pictures_->raster(); }
    // Moves the expected picture on by one and returns it.
    const Raster& next_expected();

    // Succeeds once the window shows `raster`, within `limit`.
    ::testing::AssertionResult shows_within(const Raster& raster, Duration limit = PICTURE_LIMIT);
    // Succeeds if the window shows `raster` all through `span`.
    ::testing::AssertionResult keeps_showing(const Raster& raster, Duration span);
    // Moves the expected pictures on until one matches the window, at most
    // `most` times; the number of moves, or nothing.
    std::optional<int> pictures_until_shown(int most);

    std::optional<MapgenWindow> window_;
    std::optional<HeadlessMap> pictures_;
};
