// Start-up in a web page. The page's main thread must return to the
// browser, so the display loop's passes are the browser's timer callbacks,
// at the desktop loop's rhythm; the program thread is a worker, and waits
// for the clock's second there.
#include <SDL.h>
#include <emscripten.h>

#include <optional>
#include <string>
#include <variant>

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
#include "system/failure_notice.h"
#include "system/page_calls.h"
#include "system/system_calendar.h"
#include "system/system_timer.h"
#include "system/system_yes_no_dialog.h"
#include "web/page_link.h"
#include "web/page_run_time.h"

namespace mapgen {
namespace {

void tell_page(const PicturePlace& place) {
    page_shows(place.run_number, place.picture, place.start_ms_of_day, place.start_time);
}

// Program thread.
void run_program(SharedFlags& flags, RasterScreen& screen, const std::optional<PageLink>& link) {
    // Static: their memory stays off the worker's small stack.
    static SystemTimer timer;
    static SystemCalendar calendar;
    static SystemYesNoDialog dialog;
    static LiveRunTime live(flags, start_day_clock(timer, calendar), timer, dialog, screen);
    static PageRunTime run_time(live, flags.event_pending, link, tell_page);
    static MapProgram map_program(screen, run_time);
    map_program.run_program();
}

void end_run(const DisplayLoop& loop) {
    emscripten_cancel_main_loop();
    if (!loop.failure().empty()) tell_failure(loop.failure());
    page_ended(loop.status());
}

void display_pass(void* data) {
    auto& loop = *static_cast<DisplayLoop*>(data);
    if (loop.pass()) end_run(loop);
}

std::optional<PageLink> page_link(int argc, char* argv[]) {
    const ParsedLink parsed = parse_page_link(argc > 1 ? argv[1] : "");
    if (const std::string line = link_notice(parsed); !line.empty()) page_bad_link(line);
    if (const auto* link = std::get_if<PageLink>(&parsed)) return *link;
    return std::nullopt;
}

}  // namespace
}  // namespace mapgen

int main(int argc, char* argv[]) {
    using namespace mapgen;
    // The page's canvas, one canvas pixel to a picture pixel: the page
    // itself fits it to the device's pixels. putenv keeps the strings.
    static char web_video[][32] = {"SDL_VIDEODRIVER=emscripten", "SDL12COMPAT_HIGHDPI=0"};
    for (char* setting : web_video) SDL_putenv(setting);
    prefer_plain_video();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        tell_failure(std::string("Unable to init SDL: ") + SDL_GetError());
        page_ended(STARTUP_FAILED);
        return STARTUP_FAILED;
    }
    // Static: the browser calls the passes after main has returned.
    static SharedFlags flags;
    static SdlDisplay display;
    static SdlEvents events(flags, display);
    display.dress_window();

    static DisplayPause pause;
    static RasterScreen screen(&pause);
    static const std::optional<PageLink> link = page_link(argc, argv);
    static DisplayLoop loop(flags, pause, screen.raster(), display, events);
    if (!loop.start_program([] { run_program(flags, screen, link); })) {
        end_run(loop);
        return loop.status();
    }
    emscripten_set_main_loop_arg(display_pass, &loop, 0, 0);
    emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, DisplayLoop::PASS_MS);
    return 0;
}
