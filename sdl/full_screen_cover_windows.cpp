/*
 * Compares the window's client area with the full rectangle of its nearest monitor and, if the
 * sizes differ, moves and resizes the window to fill it. If a query fails, the window stays as it
 * is.
 */
#include <SDL.h>
#include <SDL_syswm.h>
#include <windows.h>

#include "sdl/full_screen_cover.h"

namespace mapgen {

void cover_monitor_again() {
    SDL_SysWMinfo info;
    // SDL_GetWMInfo needs the caller's version filled in first, and answers 1 on success.
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) != 1) return;
    const HWND window = info.window;
    RECT client;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetClientRect(window, &client) ||
        !GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return;
    }
    const RECT& screen = monitor.rcMonitor;
    const int width = screen.right - screen.left;
    const int height = screen.bottom - screen.top;
    if (client.right - client.left == width && client.bottom - client.top == height) return;
    // The full size makes wine report the window resizable again.
    SetWindowPos(window, nullptr, screen.left, screen.top, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace mapgen
