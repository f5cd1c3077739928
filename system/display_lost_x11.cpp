#include <dlfcn.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "system/display_lost.h"
#include "system/failure_notice.h"
#include "text/quoted_name.h"

namespace mapgen {
namespace {

// Xlib's own, declared here as the program needs no more of Xlib: SDL has
// it loaded already, so the program links no X library of its own.
struct XlibDisplay;
using IoErrorHandler = int (*)(XlibDisplay*);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);
using DisplayString = char* (*)(XlibDisplay*);

std::atomic<int> lost_status{0};
std::atomic<DisplayString> display_string{nullptr};

// Xlib calls it where a read or write of the connection failed, and ends
// the process itself if it returns.
int end_for_lost_display(XlibDisplay* display) {
    // A server that closed the connection leaves errno 0.
    const int error = errno;
    std::string line = "Lost the display";
    const DisplayString name = display_string.load(std::memory_order_acquire);
    if (name != nullptr && display != nullptr) line += " " + in_quotes(name(display));
    line += ": ";
    line += error != 0 ? std::strerror(error) : "the connection was closed";
    tell_failure(line);
    // Other threads may be inside SDL still: nothing of the process's own
    // ending is run.
    std::_Exit(lost_status.load(std::memory_order_acquire));
}

}  // namespace

void end_when_display_lost(int status) {
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (xlib == nullptr) return;  // SDL reaches the display otherwise
    lost_status.store(status, std::memory_order_release);
    display_string.store(reinterpret_cast<DisplayString>(dlsym(xlib, "XDisplayString")),
                         std::memory_order_release);
    const auto set_handler = reinterpret_cast<SetIoErrorHandler>(dlsym(xlib, "XSetIOErrorHandler"));
    if (set_handler != nullptr) set_handler(end_for_lost_display);
    // Xlib stays loaded while SDL uses it; this handle keeps it so after.
}

}  // namespace mapgen
