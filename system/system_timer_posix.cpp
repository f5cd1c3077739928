#include <chrono>
#include <thread>

#include "system/system_timer.h"

namespace mapgen {

std::uint32_t SystemTimer::ticks_ms() {
    using namespace std::chrono;
    // Wraps like any 32-bit millisecond counter; users subtract unsigned.
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SystemTimer::sleep_ms(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace mapgen
