#pragma once

#include <SDL.h>

#include <functional>
#include <string>

#include "runtime/live_run_time.h"

namespace mapgen {

class DisplayPause;
class Raster;
class SdlDisplay;
class SdlEvents;
struct SharedFlags;

// How a run of the window program ends, on the desktop and in the page;
// the manual page (data/mapgen.6.in) is configured from these lines.
constexpr int ENDED_WELL = 0;
constexpr int STARTUP_FAILED = 100;

// The display thread's side of a run, one pass at a time, so that the
// desktop can drive it by sleeping and the page by the browser's main loop.
class DisplayLoop {
  public:
    // A pass every this many milliseconds: presenting and taking events
    // alternate, so each comes at the pace the program thread polls at
    // while it waits for a key.
    static constexpr int PASS_MS = LiveRunTime::KEY_POLL_MS / 2;

    DisplayLoop(SharedFlags& flags, DisplayPause& pause, const Raster& raster, SdlDisplay& display,
                SdlEvents& events);
    DisplayLoop(const DisplayLoop&) = delete;
    DisplayLoop& operator=(const DisplayLoop&) = delete;

    // Starts the program thread, which runs `program` until it returns or
    // the program ends. False when it cannot, with SDL closed and the
    // run's end set.
    bool start_program(std::function<void()> program);
    // Presents the raster or takes the events, in turn; once an end is
    // asked, lets the program thread finish what it is doing. True when
    // the run has ended: SDL is closed and status() and failure() tell how.
    bool pass();
    int status() const { return status_; }
    // The line to tell, empty after a run that ended well.
    const std::string& failure() const { return failure_; }

  private:
    static int run_program_thread(void* data);
    void ask_to_end(int status, std::string failure);
    bool ending_pass();

    SharedFlags& flags_;
    DisplayPause& pause_;
    const Raster& raster_;
    SdlDisplay& display_;
    SdlEvents& events_;
    std::function<void()> program_;
    SDL_Thread* thread_ = nullptr;
    bool present_pass_ = true;
    int status_ = ENDED_WELL;
    std::string failure_;
};

}  // namespace mapgen
