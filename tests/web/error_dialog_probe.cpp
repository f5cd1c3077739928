// Raises a run-time error in the real run time with the page's dialog,
// from a worker thread as the program thread does, and puts what the
// answer did in the page's title, for the test that answers the dialog.
#include <emscripten.h>

#include <thread>

#include "interfaces/run_time_errors.h"
#include "raster/raster_screen.h"
#include "runtime/live_run_time.h"
#include "system/system_timer.h"
#include "system/system_yes_no_dialog.h"

namespace mapgen {
namespace {

constexpr int ERROR_LINE = 57;

void raise_and_tell(LiveRunTime& run_time) {
    run_time.raise_error(ERROR_SUBSCRIPT_OUT_OF_RANGE);
    const char* outcome = "the program goes on";
    try {
        run_time.check_quit(ERROR_LINE);
    } catch (const ProgramEnded&) {
        outcome = "the program ends";
    }
    MAIN_THREAD_EM_ASM({ document.title = UTF8ToString($0); }, outcome);
}

}  // namespace
}  // namespace mapgen

int main() {
    using namespace mapgen;
    // Static: the worker asks after main has returned to the browser.
    static SharedFlags flags;
    static RasterScreen screen;
    static SystemTimer timer;
    static SystemYesNoDialog dialog;
    static LiveRunTime run_time(flags, DayClock(timer.ticks_ms(), 0), timer, dialog, screen);
    std::thread(raise_and_tell, std::ref(run_time)).detach();
    return 0;
}
