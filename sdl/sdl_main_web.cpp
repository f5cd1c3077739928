// Start-up and the display thread in a web page. The page's main thread
// must return to the browser, so the display loop's passes are the
// browser's timer callbacks, at the desktop loop's rhythm; the program
// thread is a worker, and waits for the clock's second there.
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
#include "sdl/plain_video.h"
#include "sdl/sdl_display.h"
#include "sdl/sdl_events.h"
#include "system/failure_notice.h"
#include "system/system_calendar.h"
#include "system/system_timer.h"
#include "system/system_yes_no_dialog.h"
#include "web/page_link.h"
#include "web/page_run_time.h"

namespace mapgen {
namespace {

// One pass sleeps half the program thread's key poll, as on the desktop.
constexpr int PASS_MS = LiveRunTime::KEY_POLL_MS / 2;

struct Program {
    SharedFlags& flags;
    RasterScreen& screen;
    std::optional<PageLink> link;
};

// Waits for the page, which reads the time's text.
void tell_page(const PicturePlace& place) {
    MAIN_THREAD_EM_ASM({ Module.mapgenShows($0, $1, $2, UTF8ToString($3)); }, place.run_number,
                       place.picture, static_cast<double>(place.start_ms_of_day),
                       place.start_time.c_str());
}

int run_program_thread(void* data) {
    auto* program = static_cast<Program*>(data);
    // Static: their memory stays off the worker's small stack.
    static SystemTimer timer;
    static SystemCalendar calendar;
    static SystemYesNoDialog dialog;
    static LiveRunTime live(program->flags, start_day_clock(timer, calendar), timer, dialog,
                            program->screen);
    static PageRunTime run_time(live, program->flags.event_pending, program->link, tell_page);
    static MapProgram map_program(program->screen, run_time);
    try {
        map_program.run_program();
    } catch (const ProgramEnded&) {
    }
    set_flag(program->flags.program_finished);
    return 0;
}

struct Display {
    SharedFlags& flags;
    DisplayPause& pause;
    const Raster& raster;
    SDL_Thread* thread;
    SdlDisplay& display;
    SdlEvents& events;
    bool present_pass = true;
};

// The program thread finishes what it is doing; then the page is told.
void end_pass(Display& loop) {
    set_flag(loop.flags.event_pending);
    loop.pause.stand_still_if_asked();
    if (!is_set(loop.flags.program_finished)) return;
    emscripten_cancel_main_loop();
    SDL_WaitThread(loop.thread, nullptr);
    loop.display.hide_pointer();
    SDL_Quit();
    EM_ASM({ Module.mapgenEnded(); });
}

void display_pass(void* data) {
    auto& loop = *static_cast<Display*>(data);
    if (is_set(loop.flags.quit_requested)) return end_pass(loop);
    const bool present = loop.present_pass;
    loop.present_pass = !present;
    if (!present) {
        loop.events.take_pending();
    } else if (!loop.display.present_screen(loop.pause, loop.raster)) {
        tell_failure("Unable to open the window: " + loop.display.window_failure());
        set_flag(loop.flags.quit_requested);
    }
}

std::optional<PageLink> page_link(int argc, char* argv[]) {
    const ParsedLink parsed = parse_page_link(argc > 1 ? argv[1] : "");
    if (const std::string line = link_notice(parsed); !line.empty())
        EM_ASM({ Module.mapgenBadLink(UTF8ToString($0)); }, line.c_str());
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
        return 1;
    }
    // Static: the browser calls the passes after main has returned.
    static SharedFlags flags;
    static SdlDisplay display;
    static SdlEvents events(flags, display);
    display.dress_window();

    static DisplayPause pause;
    static RasterScreen screen(&pause);
    static Program program{flags, screen, page_link(argc, argv)};
    SDL_Thread* thread = SDL_CreateThread(run_program_thread, &program);
    if (thread == nullptr) {
        tell_failure(std::string("Unable to create thread: ") + SDL_GetError());
        SDL_Quit();
        return 1;
    }
    static Display loop{flags, pause, screen.raster(), thread, display, events};
    emscripten_set_main_loop_arg(display_pass, &loop, 0, 0);
    emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, PASS_MS);
    return 0;
}
