// Posts to the program's window the messages Windows sends for Ctrl+Break,
// which wine's own keyboard never sends: Ctrl goes down, then VK_CANCEL on
// the Scroll Lock key's scan code, extended, then both come up. Exits 0 once
// posted, 1 when there is no window "Untitled".
#include <windows.h>

#include <cstdio>

namespace {

constexpr UINT CTRL_SCAN_CODE = 0x1D;
constexpr UINT BREAK_SCAN_CODE = 0x46;

// A key message's lParam: one press, its scan code, whether extended, and
// for a release the previous state and the transition bits.
LPARAM key_lparam(UINT scan_code, bool extended, bool up) {
    DWORD bits = 1 | (scan_code << 16);
    if (extended) bits |= 1u << 24;
    if (up) bits |= (1u << 30) | (1u << 31);
    return static_cast<LPARAM>(bits);
}

}  // namespace

int main() {
    const HWND window = FindWindowA(nullptr, "Untitled");
    if (window == nullptr) {
        std::fprintf(stderr, "no window \"Untitled\"\n");
        return 1;
    }
    const bool posted =
        PostMessageA(window, WM_KEYDOWN, VK_CONTROL, key_lparam(CTRL_SCAN_CODE, false, false)) &&
        PostMessageA(window, WM_KEYDOWN, VK_CANCEL, key_lparam(BREAK_SCAN_CODE, true, false)) &&
        PostMessageA(window, WM_KEYUP, VK_CANCEL, key_lparam(BREAK_SCAN_CODE, true, true)) &&
        PostMessageA(window, WM_KEYUP, VK_CONTROL, key_lparam(CTRL_SCAN_CODE, false, true));
    if (!posted) {
        std::fprintf(stderr, "PostMessage failed: error %lu\n", GetLastError());
        return 1;
    }
    return 0;
}
