#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "image/rgb_picture.h"

struct _XDisplay;

namespace mapgen {

// An X window's id; Xlib's own header stays out of files that include this,
// because its macros (None, Bool, Status, Always) take over common words.
using WindowId = unsigned long;

// A connection to an X server that finds, watches and drives another
// program's window the way a user and a window manager would. X errors
// (a window gone meanwhile) make the calls fail softly instead of exiting.
class XClient {
  public:
    struct Size {
        int width = 0, height = 0;
        bool operator==(const Size&) const = default;
    };
    struct Point {
        int x = 0, y = 0;
        bool operator==(const Point&) const = default;
    };

    // Throws std::runtime_error if the display cannot be opened.
    explicit XClient(const std::string& display_name);
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    WindowId root() const;
    // A viewable window of process `pid` named `name`, looked for until `limit`.
    std::optional<WindowId> find_window(pid_t pid, const std::string& name,
                                        std::chrono::milliseconds limit);
    // WM_NAME; empty if the window has none or is gone.
    std::string window_name(WindowId window);
    // The class part of WM_CLASS, which docks match with a desktop entry's
    // StartupWMClass; empty if the window has none or is gone.
    std::string window_class(WindowId window);
    // Inner size; 0x0 if the window is gone.
    Size window_size(WindowId window);
    // The size the window asks to keep (WM_NORMAL_HINTS minimum equal to
    // maximum); nothing if it can be resized.
    std::optional<Size> fixed_size(WindowId window);
    // The size of the first icon in _NET_WM_ICON; 0x0 if there is none.
    Size icon_size(WindowId window);
    // True if _NET_WM_STATE holds the atom named `state`.
    bool has_window_state(WindowId window, const char* state);
    // True once a window manager has announced itself on the root window.
    bool window_manager_running();

    // Key events through XTest; keys by keysym name ("a", "Shift_L", "Pause").
    void key_down(const char* key);
    void key_up(const char* key);
    // Presses the keys in order and releases them in reverse: {"Control_L", "Pause"}.
    void tap(const std::vector<const char*>& keys);

    // Moves the pointer to (x, y) on the screen as a user would; where it
    // landed, which differs while a window holds it.
    Point move_pointer(int x, int y);
    // Moves the pointer to (x, y) inside the window and clicks `button` there.
    void click_at(WindowId window, int x, int y, unsigned int button);

    // True while the window and all its ancestors are mapped.
    bool viewable(WindowId window);
    // Where the window's top-left pixel is on the screen.
    Point position(WindowId window);
    // Asks for the window to be moved, as a program or user dragging it would;
    // the window manager, if any, decides where it lands.
    void move_window(WindowId window, int x, int y);
    // Minimising as a window manager's button does, and back as a dock or
    // task bar does it: mapped again and activated.
    void minimise(WindowId window);
    void restore(WindowId window);

    // A window of this client's own over the screen rectangle (x, y, width,
    // height), above all others, no window manager placing it, filled with
    // `rgb` (0xRRGGBB on a true-colour screen). Returns once it is shown.
    WindowId open_cover(int x, int y, int width, int height, unsigned long rgb);
    // Hides or shows one of this client's own windows; returns once done.
    void unmap(WindowId window);
    void map(WindowId window);
    // Destroys one of this client's own windows, as when its program closes.
    void close_own_window(WindowId window);

    // The window's pixels as RGB, exactly as the server holds them.
    RgbPicture screenshot(WindowId window);
    // The WM_PROTOCOLS/WM_DELETE_WINDOW message a window manager sends when the
    // user closes a window. Returns once the server has it.
    void request_close(WindowId window);

  private:
    unsigned long atom(const char* name);
    void fake_key(const char* key, bool down);
    std::optional<WindowId> search(WindowId from, pid_t pid, const std::string& name);
    // The 32-bit items of a property, at most `most`; none if it is missing.
    std::vector<unsigned long> property_words(WindowId window, const char* name, long most);
    std::optional<unsigned long> cardinal_property(WindowId window, const char* name);
    // Runs XSync and reports whether an X error arrived since the last call.
    bool failed_since_last_check();

    _XDisplay* display_ = nullptr;
};

inline void PrintTo(const XClient::Point& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

}  // namespace mapgen
