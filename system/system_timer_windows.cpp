#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "system/system_timer.h"

namespace mapgen {

// The system's own 32-bit millisecond count, which wraps as users expect.
std::uint32_t SystemTimer::ticks_ms() {
    return GetTickCount();
}

// SDL_Init has asked for a 1 ms timer resolution, which Sleep keeps to.
void SystemTimer::sleep_ms(int ms) {
    Sleep(ms > 0 ? static_cast<DWORD>(ms) : 0);
}

}  // namespace mapgen
