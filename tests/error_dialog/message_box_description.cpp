// This process's message box as Win32 sees it, told on standard error.
#define WIN32_LEAN_AND_MEAN
#include "tests/error_dialog/message_box_description.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace mapgen {
namespace {

// Counts only the sleeps, at most 1,000 of 10 ms, so the real wait can run somewhat longer.
constexpr int BOX_LIMIT_MS = 10'000;
constexpr int BOX_POLL_MS = 10;
// A message box's text is the dialog item with this id.
constexpr int MESSAGE_BOX_TEXT_ID = 0xffff;

// Text past 511 characters is cut off; a window without text gives an empty string.
std::string window_text(HWND window) {
    char text[512] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

}  // namespace

void tell(const char* what, const std::string& value) {
    std::string line;
    for (const char c : value) line += c == '\n' ? std::string("\\n") : std::string(1, c);
    std::fprintf(stderr, "%s: %s\n", what, line.c_str());
    // Flushed so that a reader has the line while the box is still open.
    std::fflush(stderr);
}

void describe_message_box() {
    const DWORD process = GetCurrentProcessId();
    for (int waited = 0; waited < BOX_LIMIT_MS; waited += BOX_POLL_MS) {
        // "#32770" is the window class of every standard dialog, other processes' included, hence
        // the owner check below.
        for (HWND box = FindWindowA("#32770", nullptr); box != nullptr;
             box = FindWindowExA(nullptr, box, "#32770", nullptr)) {
            DWORD owner = 0;
            GetWindowThreadProcessId(box, &owner);
            // A box not yet visible is passed over here and looked at again on the next poll.
            if (owner != process || !IsWindowVisible(box)) continue;
            tell("caption", window_text(box));
            tell("text", window_text(GetDlgItem(box, MESSAGE_BOX_TEXT_ID)));
            for (const int button : {IDYES, IDNO, IDOK, IDCANCEL}) {
                const HWND item = GetDlgItem(box, button);
                tell("button", item != nullptr ? window_text(item) : "-");
            }
            // Where a user would click No, in screen coordinates.
            RECT no{};
            // Without a No button the call fails and the rectangle stays zero, telling "0 0";
            // edges 300 and 380 give 340.
            GetWindowRect(GetDlgItem(box, IDNO), &no);
            tell("no at", std::to_string((no.left + no.right) / 2) + " " +
                              std::to_string((no.top + no.bottom) / 2));
            return;
        }
        Sleep(BOX_POLL_MS);
    }
    tell("box", "none");
}

}  // namespace mapgen
