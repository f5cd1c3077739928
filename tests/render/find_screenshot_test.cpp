// --find on screenshots of the real window: the window alone, the whole
// screen with the window away from its corner, and full screen under a
// window manager, where the picture is stretched.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "runs/run_start.h"
#include "tests/render/find_answers.h"
#include "tests/render/tool_process.h"
#include "tests/support/png_writing.h"
#include "tests/support/temporary_folder.h"
#include "tests/window/window_fixture.h"

namespace mapgen {
namespace {

using namespace std::chrono_literals;

class FindScreenshot : public WindowTest {
  protected:
    // The shot as a PNG file: --find's earliest place draws the picture the
    // window showed, and with the window's run its number.
    void expect_found(const RgbPicture& shot, const RasterPixels& shown, int number) {
        ASSERT_FALSE(shot.empty());
        TemporaryFolder folder;
        const std::string file = (folder.path() / "screenshot.png").string();
        write_png(file, shot, PngKind::RGB);

        const ToolRun anywhere = run_render_tool({"--find", file});
        ASSERT_EQ(anywhere.status, 0) << anywhere.err;
        const std::vector<Place> places = places_in(anywhere.out);
        ASSERT_FALSE(places.empty()) << anywhere.out;
        EXPECT_TRUE(rendered_picture(places.front()) == shown) << anywhere.out;

        const std::uint32_t run = run_number(first_random_state());
        const ToolRun in_run = run_render_tool({"--find", file, "--state", std::to_string(run)});
        ASSERT_EQ(in_run.status, 0) << in_run.err;
        EXPECT_EQ(places_in(in_run.out), (std::vector<Place>{{run, number}})) << in_run.out;
    }

    RgbPicture screen() { return window_->x().screenshot(window_->x().root()); }

    // Alt and Return each start a picture, so full screen shows the third.
    void switch_to_full_screen() {
        ASSERT_TRUE(shows_within(expected()));
        window_->x().key_down("Alt_L");
        ASSERT_TRUE(shows_within(next_expected()));
        window_->x().tap({"Return"});
        window_->x().key_up("Alt_L");
        next_expected();
    }
};

// With no window manager the window stands at (192, 144). Each test starts
// the window once, as finding its run is slow under the sanitizers.
TEST_F(FindScreenshot, OfTheWholeScreenThenOfTheWindow) {
    ASSERT_NO_FATAL_FAILURE(start_at_first_picture());
    ASSERT_TRUE(shows_within(expected()));
    const RgbPicture shot = screen();
    ASSERT_EQ(shot.width, std::size_t{XvfbServer::SCREEN_WIDTH});
    expect_found(shot, expected(), 1);
    window_->x().tap({"space"});
    ASSERT_TRUE(shows_within(next_expected()));
    expect_found(window_->screenshot(), expected(), 2);
}

// Under a window manager the whole screen shows its frame and title bar
// round the window; full screen stretches the picture.
TEST_F(FindScreenshot, OfTheWholeScreenUnderTheWindowManagerThenOfFullScreen) {
    ASSERT_NO_FATAL_FAILURE(start_at_first_picture(MapgenWindow::WindowManager::OPENBOX));
    ASSERT_TRUE(shows_within(expected()));
    expect_found(screen(), expected(), 1);
    ASSERT_NO_FATAL_FAILURE(switch_to_full_screen());
    ASSERT_TRUE(
        shot_shows_within([this] { return screen(); }, scaled_raster_difference, expected()));
    expect_found(screen(), expected(), 3);
}

// The scaling a user gets who asks the compatibility layer for smooth
// scaling over the program's choice of nearest pixels.
TEST_F(FindScreenshot, OfFullScreenScaledSmoothly) {
    ASSERT_NO_FATAL_FAILURE(start_at_first_picture(MapgenWindow::WindowManager::OPENBOX,
                                                   {{"SDL12COMPAT_SCALE_METHOD", "linear"}}));
    ASSERT_NO_FATAL_FAILURE(switch_to_full_screen());
    // Smooth scaling mixes colours, so no shot equals the picture: wait for
    // the window to fill the screen and the screen to stand still.
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    RgbPicture shot;
    for (;;) {
        const WindowId window = window_->find_window_again();
        const bool full = window_->x().window_size(window) ==
                          XClient::Size{XvfbServer::SCREEN_WIDTH, XvfbServer::SCREEN_HEIGHT};
        RgbPicture again = screen();
        if ((full && again.bytes == shot.bytes) || std::chrono::steady_clock::now() > deadline) {
            break;
        }
        shot = std::move(again);
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_FALSE(scaled_raster_difference(shot, expected()).empty()) << "not scaled smoothly";
    expect_found(shot, expected(), 3);
}

}  // namespace
}  // namespace mapgen
