#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "raster/raster.h"
#include "tests/window/picture_match.h"
#include "tests/window/window_fixture.h"

namespace mapgen {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto WINDOW_MANAGER_LIMIT = 3s;
// No palette colour: where it shows in mapgen's window, the window shows
// another program's pixels.
constexpr unsigned long COVER_RGB = 0x123456;
constexpr XClient::Size COVER_SIZE{400, 300};
constexpr XClient::Point COVER_OFFSET{100, 80};

::testing::AssertionResult eventually(const std::function<bool()>& done, const char* what) {
    const auto deadline = Clock::now() + WINDOW_MANAGER_LIMIT;
    while (!done()) {
        if (Clock::now() >= deadline) return ::testing::AssertionFailure() << "never " << what;
        std::this_thread::sleep_for(10ms);
    }
    return ::testing::AssertionSuccess();
}

// Another program's window over part of mapgen's, with its own pixels there.
WindowId cover_part(XClient& cover_client, MapgenWindow& mapgen) {
    const XClient::Point at = mapgen.x().position(mapgen.window());
    return cover_client.open_cover(at.x + COVER_OFFSET.x, at.y + COVER_OFFSET.y, COVER_SIZE.width,
                                   COVER_SIZE.height, COVER_RGB);
}

::testing::AssertionResult covered_and_closed(MapgenWindow& mapgen) {
    XClient other_program(mapgen.display_name());
    const WindowId cover = cover_part(other_program, mapgen);
    // Xvfb reads a window's covered part back as black; the screen holds
    // what the user sees.
    const XClient::Point at = mapgen.x().position(mapgen.window());
    const RgbPicture screen = mapgen.x().screenshot(mapgen.x().root());
    const Rgb seen = screen.pixel(static_cast<std::size_t>(at.x + COVER_OFFSET.x),
                                  static_cast<std::size_t>(at.y + COVER_OFFSET.y));
    if (palette_index_of(seen)) return ::testing::AssertionFailure() << "the cover is not over";
    other_program.close_own_window(cover);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult minimised_and_restored(MapgenWindow& mapgen) {
    XClient& x = mapgen.x();
    x.minimise(mapgen.window());
    ::testing::AssertionResult hidden =
        eventually([&] { return !x.viewable(mapgen.window()); }, "minimised");
    if (!hidden) return hidden;
    x.restore(mapgen.window());
    return eventually([&] { return x.viewable(mapgen.window()); }, "restored");
}

::testing::AssertionResult moved_half_off_screen_and_back(MapgenWindow& mapgen) {
    XClient& x = mapgen.x();
    const XClient::Point start = x.position(mapgen.window());
    x.move_window(mapgen.window(), XvfbServer::SCREEN_WIDTH - SCREEN_WIDTH / 2, start.y);
    ::testing::AssertionResult off = eventually(
        [&] { return x.position(mapgen.window()).x + SCREEN_WIDTH > XvfbServer::SCREEN_WIDTH; },
        "half off the screen");
    if (!off) return off;
    x.move_window(mapgen.window(), start.x, start.y);
    return eventually(
        [&] {
            const XClient::Point at = x.position(mapgen.window());
            return at.x >= 0 && at.x + SCREEN_WIDTH <= XvfbServer::SCREEN_WIDTH && at.y >= 0 &&
                   at.y + SCREEN_HEIGHT <= XvfbServer::SCREEN_HEIGHT;
        },
        "back on the screen");
}

struct Exposure {
    const char* name;
    ::testing::AssertionResult (*happen)(MapgenWindow&);
};

void PrintTo(const Exposure& exposure, std::ostream* out) {
    *out << exposure.name;
}

}  // namespace

// Over SDL2 nothing repaints a window from what was drawn in it: whatever
// lays part of it bare again, the program shows its picture there again,
// with no key pressed.
class ExposeTest : public WindowTest, public ::testing::WithParamInterface<Exposure> {};

TEST_P(ExposeTest, WindowShowsThePictureAgain) {
    ASSERT_NO_FATAL_FAILURE(start_at_first_picture(MapgenWindow::WindowManager::OPENBOX));
    ASSERT_TRUE(shows_within(expected()));
    ASSERT_TRUE(GetParam().happen(*window_));
    EXPECT_TRUE(shows_within(expected()));
}

INSTANTIATE_TEST_SUITE_P(
    Exposures, ExposeTest,
    ::testing::Values(Exposure{"CoveredAndClosed", covered_and_closed},
                      Exposure{"MinimisedAndRestored", minimised_and_restored},
                      Exposure{"MovedHalfOffScreenAndBack", moved_half_off_screen_and_back}),
    [](const ::testing::TestParamInfo<Exposure>& info) { return std::string(info.param.name); });

// Exposed over and over from the key press on, through the drawing and past
// it: each finished picture is shown whole, none left as it was when
// exposed. Drawing takes a few ms, so some exposures meet it, not all.
class ExposedWhileDrawingTest : public WindowTest {};

TEST_F(ExposedWhileDrawingTest, EachFinishedPictureShowsWhole) {
    constexpr int PICTURES = 4;
    // Longer than the key's way to the program thread and its drawing.
    constexpr auto EXPOSING = 300ms;
    ASSERT_NO_FATAL_FAILURE(start_at_first_picture(MapgenWindow::WindowManager::OPENBOX));
    ASSERT_TRUE(shows_within(expected()));
    XClient other_program(window_->display_name());
    const WindowId cover = cover_part(other_program, *window_);
    for (int picture = 0; picture < PICTURES; ++picture) {
        window_->x().tap({"a"});
        const auto end = Clock::now() + EXPOSING;
        do {
            other_program.unmap(cover);
            std::this_thread::sleep_for(2ms);
            other_program.map(cover);
            std::this_thread::sleep_for(2ms);
        } while (Clock::now() < end);
        other_program.unmap(cover);
        EXPECT_TRUE(shows_within(next_expected())) << "picture " << picture + 1;
    }
}

}  // namespace mapgen
