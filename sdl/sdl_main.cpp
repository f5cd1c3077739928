// Start-up and the display thread: owns SDL and the window, starts the
// program thread, and ends the process when asked.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "map/map_program.h"
#include "raster/display_pause.h"
#include "raster/raster_screen.h"
#include "runtime/day_clock_start.h"
#include "runtime/live_run_time.h"
#include "runtime/shared_flags.h"
#include "sdl/plain_video.h"
#include "sdl/sdl_display.h"
#include "sdl/sdl_events.h"
#include "system/display_named.h"
#include "system/ending_watch.h"
#include "system/failure_notice.h"
#include "system/program_folder.h"
#include "system/system_calendar.h"
#include "system/system_timer.h"
#include "system/system_yes_no_dialog.h"

namespace mapgen {
namespace {

constexpr int STARTUP_FAILED = 100;

// SDL falls back to an invisible driver when no display can be reached;
// that is a failure unless the user asked for it.
const char* missing_display() {
    char name[32] = "";
    if (SDL_VideoDriverName(name, sizeof name) == nullptr) return "no video driver";
    const bool invisible = std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0;
    if (invisible && SDL_getenv("SDL_VIDEODRIVER") == nullptr) return "no display available";
    return nullptr;
}

[[noreturn]] void fail_start(const char* what, const char* why) {
    tell_failure(std::string(what) + why);
    std::exit(STARTUP_FAILED);
}

struct ProgramThread {
    MapProgram& program;
    SharedFlags& flags;
};

int run_program_thread(void* data) {
    auto* thread = static_cast<ProgramThread*>(data);
    try {
        thread->program.run_program();
    } catch (const ProgramEnded&) {
    }
    set_flag(thread->flags.program_finished);
    return 0;
}

// Lets the program thread finish what it is doing, then closes everything
// and exits with `status`, after `message` if there is one.
[[noreturn]] void end_display(SharedFlags& flags, DisplayPause& pause, SDL_Thread* thread,
                              SdlDisplay& display, int status, const std::string& message) {
    set_flag(flags.quit_requested);
    set_flag(flags.event_pending);
    while (!is_set(flags.program_finished)) {
        // A program thread opening its screen waits for this answer.
        pause.stand_still_if_asked();
        display_answered();
        SDL_Delay(LiveRunTime::END_POLL_MS);
    }
    SDL_WaitThread(thread, nullptr);
    display.hide_pointer();
    SDL_Quit();
    if (!message.empty()) tell_failure(message);
    std::exit(status);
}

// A pass of the display loop sleeps these two in turn, 16 ms in all;
// presenting and taking events alternate, so each comes about every 32 ms,
// the pace the program thread polls at while it waits for a key.
constexpr Uint32 PASS_SLEEP_MS = 15;
constexpr Uint32 PASS_SETTLE_MS = 1;
static_assert((PASS_SLEEP_MS + PASS_SETTLE_MS) * 2 == LiveRunTime::KEY_POLL_MS);

[[noreturn]] void display_loop(SharedFlags& flags, DisplayPause& pause, const Raster& raster,
                               SDL_Thread* thread, SdlDisplay& display, SdlEvents& events) {
    for (bool present_pass = true;; present_pass = !present_pass) {
        SDL_Delay(PASS_SLEEP_MS);
        SDL_Delay(PASS_SETTLE_MS);
        display_answered();
        if (is_set(flags.quit_requested)) end_display(flags, pause, thread, display, 0, {});
        if (!present_pass) {
            events.take_pending();
        } else if (!display.present_screen(pause, raster)) {
            end_display(flags, pause, thread, display, STARTUP_FAILED,
                        "Unable to open the window: " + display.window_failure());
        }
    }
}

}  // namespace
}  // namespace mapgen

int main(int argc, char* argv[]) {
    using namespace mapgen;
    // Static: the program thread shares them for the whole run.
    static SharedFlags flags;
    start_ending_watch(flags, STARTUP_FAILED);
    enter_program_folder(argc > 0 ? argv[0] : nullptr);

    const ReachableDisplays displays = reachable_displays();
    if (displays == ReachableDisplays::NONE)
        fail_start("Unable to init SDL: ", "no display available");
    // SDL would try Wayland after X11 fails, and libwayland print a line.
    static char x11_only[] = "SDL_VIDEODRIVER=x11";
    if (displays == ReachableDisplays::X11_ONLY) SDL_putenv(x11_only);
    prefer_plain_video();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail_start("Unable to init SDL: ", SDL_GetError());
    display_answered();
    if (const char* why = missing_display()) {
        SDL_Quit();
        fail_start("Unable to init SDL: ", why);
    }

    // Static for the same reason, and the raster's 300 KB stay off the main
    // thread's stack, small on some systems.
    static SystemTimer timer;
    static SystemCalendar calendar;
    const DayClock clock = start_day_clock(timer, calendar);

    SdlDisplay display;
    SdlEvents events(flags, display);
    display.dress_window();

    static DisplayPause pause;
    static SystemYesNoDialog dialog;
    static RasterScreen screen(&pause);
    static LiveRunTime run_time(flags, clock, timer, dialog, screen);
    static MapProgram program(screen, run_time);
    static ProgramThread program_thread{program, flags};

    SDL_Thread* thread = SDL_CreateThread(run_program_thread, &program_thread);
    if (thread == nullptr) {
        // Exits with the start-up failure status: a program that never ran
        // must not report success.
        tell_failure(std::string("Unable to create thread: ") + SDL_GetError());
        SDL_Quit();
        return STARTUP_FAILED;
    }
    display_loop(flags, pause, screen.raster(), thread, display, events);
}
