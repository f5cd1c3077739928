// Raises a run-time error in the real run time with the system's dialog,
// and tells on standard error what the message box showed and what the
// answer did, for the tests that drive the box from Linux under wine.
#include <string>
#include <thread>

#include "interfaces/run_time_errors.h"
#include "raster/raster_screen.h"
#include "runtime/live_run_time.h"
#include "system/system_timer.h"
#include "system/system_yes_no_dialog.h"
#include "tests/wine/message_box_description.h"

namespace mapgen {
namespace {

constexpr int ERROR_LINE = 57;

}  // namespace
}  // namespace mapgen

int main() {
    using namespace mapgen;
    SharedFlags flags;
    RasterScreen screen;
    SystemTimer timer;
    SystemYesNoDialog dialog;
    LiveRunTime run_time(flags, DayClock(timer.ticks_ms(), 0), timer, dialog, screen);
    std::thread describer(describe_message_box);
    run_time.raise_error(ERROR_SUBSCRIPT_OUT_OF_RANGE);
    // No ends the program, which waits for the display thread's answer:
    // quit_requested, which the run time sets itself.
    std::string outcome = "the program goes on";
    try {
        run_time.check_quit(ERROR_LINE);
    } catch (const ProgramEnded&) {
        outcome = "the program ends";
    }
    describer.join();
    tell("answer", outcome);
    return 0;
}
