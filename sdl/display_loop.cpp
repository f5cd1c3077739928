/*
 * Runs the program on a thread of its own while the caller's thread presents the raster and takes
 * events by turns. start_program comes first, then pass is called until it returns true. Once
 * quit_requested is set, by the events or by a window that fails to open, each pass only checks
 * whether the program thread has finished, and closes SDL when it has.
 */
#include "sdl/display_loop.h"

#include <utility>

#include "raster/display_pause.h"
#include "runtime/shared_flags.h"
#include "sdl/sdl_display.h"
#include "sdl/sdl_events.h"

namespace mapgen {

DisplayLoop::DisplayLoop(SharedFlags& flags, DisplayPause& pause, const Raster& raster,
                         SdlDisplay& display, SdlEvents& events)
    : flags_(flags), pause_(pause), raster_(raster), display_(display), events_(events) {}

int DisplayLoop::run_program_thread(void* data) {
    auto& loop = *static_cast<DisplayLoop*>(data);
    try {
        loop.program_();
    } catch (const ProgramEnded&) {
    }
    // Set last, after program_ has returned or unwound, because the display thread then joins this
    // thread and closes SDL.
    set_flag(loop.flags_.program_finished);
    return 0;
}

bool DisplayLoop::start_program(std::function<void()> program) {
    // Stored before the thread exists, as the thread reads it without a lock.
    program_ = std::move(program);
    thread_ = SDL_CreateThread(run_program_thread, this);
    if (thread_ != nullptr) return true;
    // A program that never ran must not report success.
    status_ = STARTUP_FAILED;
    failure_ = std::string("Unable to create thread: ") + SDL_GetError();
    SDL_Quit();
    return false;
}

bool DisplayLoop::pass() {
    if (is_set(flags_.quit_requested)) return ending_pass();
    const bool present = present_pass_;
    // With PASS_MS at 16, presenting falls at 0, 32 and 64 ms, events at 16 and 48.
    present_pass_ = !present;
    if (!present) {
        events_.take_pending();
    } else if (!display_.present_screen(pause_, raster_)) {
        ask_to_end(STARTUP_FAILED, "Unable to open the window: " + display_.window_failure());
        return ending_pass();
    }
    return false;
}

void DisplayLoop::ask_to_end(int status, std::string failure) {
    status_ = status;
    failure_ = std::move(failure);
    set_flag(flags_.quit_requested);
    set_flag(flags_.event_pending);
}

bool DisplayLoop::ending_pass() {
    set_flag(flags_.event_pending);
    // A program thread opening its screen waits for this answer.
    pause_.stand_still_if_asked();
    if (!is_set(flags_.program_finished)) return false;
    SDL_WaitThread(thread_, nullptr);
    display_.hide_pointer();
    SDL_Quit();
    return true;
}

}  // namespace mapgen
