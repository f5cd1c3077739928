/*
 * Opens a connection of its own to the X server, makes a small window on it and, when asked, maps
 * that window and moves the input focus to it.
 */
#include "tests/stress/focus_window.h"

#include <X11/Xlib.h>

#include <stdexcept>

namespace mapgen {

namespace {

// mapgen's window sits at +192+144 without a window manager.
constexpr int SIDE = 100;

Bool is_map_notify(Display*, XEvent* event, XPointer window) {
    return event->type == MapNotify && event->xmap.window == *reinterpret_cast<WindowId*>(window);
}

}  // namespace

FocusWindow::FocusWindow(const std::string& display_name)
    : display_(XOpenDisplay(display_name.c_str())) {
    if (display_ == nullptr) throw std::runtime_error("cannot open display " + display_name);
    const int screen = DefaultScreen(display_);
    window_ = XCreateSimpleWindow(display_, RootWindow(display_, screen), 0, 0, SIDE, SIDE, 0,
                                  BlackPixel(display_, screen), WhitePixel(display_, screen));
    // Without this mask no MapNotify would arrive, and take_focus would wait for it forever.
    XSelectInput(display_, window_, StructureNotifyMask);
}

FocusWindow::~FocusWindow() {
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

void FocusWindow::take_focus() {
    XMapRaised(display_, window_);
    XEvent mapped;
    // The focus can go only to a viewable window.
    XIfEvent(display_, &mapped, is_map_notify, reinterpret_cast<XPointer>(&window_));
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    // XSetInputFocus only queues its request; the sync returns after the server has handled it.
    XSync(display_, False);
}

}  // namespace mapgen
