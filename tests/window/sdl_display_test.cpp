/*
 * Runs SdlDisplay on SDL's dummy video driver and reads the outcome back from SDL's own video
 * surface. The fixture starts SDL before a test body and quits it afterwards. One test presents
 * while another thread asks for the display through the same DisplayPause. The other pushes key
 * events into SDL's queue, lets SdlEvents take them, and presents again before looking at the
 * full-screen flag.
 */
#include "sdl/sdl_display.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "raster/display_pause.h"
#include "raster/raster.h"
#include "runtime/shared_flags.h"
#include "sdl/sdl_events.h"

namespace mapgen {
namespace {

using namespace std::chrono_literals;

// SDL's invisible driver: the window's surface and its flags, without X.
class SdlDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL picks its video driver inside SDL_Init, so the variable has to be set first.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_Quit(); }

    static bool full_screen() {
        // Until a video mode is set there is no surface, which counts as not full screen.
        const SDL_Surface* surface = SDL_GetVideoSurface();
        return surface != nullptr && (surface->flags & SDL_FULLSCREEN) != 0;
    }

    Raster raster_;
    DisplayPause pause_;
    SdlDisplay display_;
};

TEST_F(SdlDisplayTest, WindowOpensAtTheFirstPresentationThoughTheProgramHoldsTheDisplay) {
    std::atomic<bool> held{false};
    std::thread program([&] {
        pause_.hold_display();
        held.store(true, std::memory_order_release);
    });
    // Time for the program thread to ask before the display looks.
    std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(display_.present_screen(pause_, raster_));
    EXPECT_NE(SDL_GetVideoSurface(), nullptr) << "no window after the first presentation";
    program.join();
    EXPECT_TRUE(held.load(std::memory_order_acquire)) << "the hold was not answered";
    pause_.release_display();
}

// The invisible driver lists no modes, so full screen has one: window, full
// screen, window.
TEST_F(SdlDisplayTest, EachAltEnterOfOneEventPassIsAStep) {
    SharedFlags flags;
    SdlEvents events(flags, display_);
    ASSERT_TRUE(display_.present_screen(pause_, raster_));
    bool expected_full = false;
    // An odd number of presses flips the mode and an even number leaves it: from a window, 1, 2, 3
    // and 1 presses end in full, full, window, full.
    for (const int presses : {1, 2, 3, 1}) {
        for (int i = 0; i < presses; ++i) {
            SDL_Event event{};
            event.type = SDL_KEYDOWN;
            event.key.type = SDL_KEYDOWN;
            event.key.state = SDL_PRESSED;
            event.key.keysym.sym = SDLK_RETURN;
            event.key.keysym.mod = KMOD_LALT;
            ASSERT_EQ(SDL_PushEvent(&event), 0) << SDL_GetError();
        }
        events.take_pending();
        ASSERT_TRUE(display_.present_screen(pause_, raster_));
        if (presses % 2 == 1) expected_full = !expected_full;
        EXPECT_EQ(full_screen(), expected_full) << presses << " presses in one pass";
    }
}

}  // namespace
}  // namespace mapgen
