// Start-up and the display thread on a desktop: owns SDL and the window,
// starts the program thread, drives the display loop by sleeping between
// its passes, and ends the process with the run's status.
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
#include "sdl/display_loop.h"
#include "sdl/plain_video.h"
#include "sdl/sdl_display.h"
#include "sdl/sdl_events.h"
#include "system/display_lost.h"
#include "system/display_named.h"
#include "system/ending_watch.h"
#include "system/failure_notice.h"
#include "system/program_folder.h"
#include "system/system_calendar.h"
#include "system/system_timer.h"
#include "system/system_yes_no_dialog.h"

namespace mapgen {
namespace {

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

[[noreturn]] void end_run(const DisplayLoop& loop) {
    if (!loop.failure().empty()) tell_failure(loop.failure());
    std::exit(loop.status());
}

// Each pass of the display loop sleeps these two in turn.
constexpr Uint32 PASS_SLEEP_MS = 15;
constexpr Uint32 PASS_SETTLE_MS = 1;
static_assert(PASS_SLEEP_MS + PASS_SETTLE_MS == DisplayLoop::PASS_MS);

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
    end_when_display_lost(STARTUP_FAILED);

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
    DisplayLoop loop(flags, pause, screen.raster(), display, events);
    if (!loop.start_program([] { program.run_program(); })) end_run(loop);
    for (;;) {
        SDL_Delay(PASS_SLEEP_MS);
        SDL_Delay(PASS_SETTLE_MS);
        display_answered();
        if (loop.pass()) end_run(loop);
    }
}
