// Raises a run-time error in the real run time with the system's dialog,
// from a thread of its own as the program thread does, and tells what the
// answer did, for the tests that answer the dialog: a page's in Chromium
// (tests/web/) and Windows' message box under wine (tests/wine/).
#include <thread>

#include "interfaces/run_time_errors.h"
#include "raster/raster_screen.h"
#include "runtime/live_run_time.h"
#include "system/system_timer.h"
#include "system/system_yes_no_dialog.h"
#include "tests/error_dialog/error_dialog_answer.h"

namespace mapgen {
namespace {

constexpr int ERROR_LINE = 57;

void raise_and_tell(LiveRunTime& run_time) {
    run_time.raise_error(ERROR_SUBSCRIPT_OUT_OF_RANGE);
    // No ends the program, which waits for the display thread's answer:
    // quit_requested, which the run time sets itself.
    const char* outcome = "the program goes on";
    try {
        run_time.check_quit(ERROR_LINE);
    } catch (const ProgramEnded&) {
        outcome = "the program ends";
    }
    tell_outcome(outcome);
}

}  // namespace
}  // namespace mapgen

int main() {
    using namespace mapgen;
    // Static: in a page the thread asks after main has returned.
    static SharedFlags flags;
    static RasterScreen screen;
    static SystemTimer timer;
    static SystemYesNoDialog dialog;
    static LiveRunTime run_time(flags, DayClock(timer.ticks_ms(), 0), timer, dialog, screen);
    std::thread asker(raise_and_tell, std::ref(run_time));
    watch_dialog(asker);
    return 0;
}
