/*
 * Wraps one Xlib connection in calls that look for another program's window, read its properties
 * and pixels, and send it input. An error handler counts X errors instead of letting Xlib end the
 * process; failed_since_last_check() reads and clears that count, so a call that must know whether
 * its window still existed asks right after its request. Input and window changes end in XSync, so
 * the server has processed them when the call returns. The readers of 32-bit properties share
 * property_words(), which gives an empty vector for a missing property or one of another format.
 */
#include "tests/window/x_client.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <thread>
#include <vector>

namespace mapgen {

namespace {

using namespace std::chrono_literals;

constexpr auto SEARCH_INTERVAL = 10ms;

// Shared by all clients in the process, since Xlib has one error handler for all connections; an
// error left uncleared here shows up in the next check, whichever client makes it.
int x_errors = 0;

int count_error(Display*, XErrorEvent*) {
    ++x_errors;
    return 0;
}

// Shifts the masked bits down to zero and scales them to 0..255 by the largest value the mask can
// hold. With mask 0xF800, a pixel of 0x8000 gives 16 out of 31, so 16 * 255 / 31 = 131. A zero
// mask would make the divisor zero, so it returns 0 at once.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    const unsigned long value = (pixel & mask) >> std::countr_zero(mask);
    const unsigned long top = mask >> std::countr_zero(mask);
    return static_cast<std::uint8_t>(value * 255 / top);
}

}  // namespace

XClient::XClient(const std::string& display_name) {
    XSetErrorHandler(count_error);
    display_ = XOpenDisplay(display_name.c_str());
    if (display_ == nullptr) throw std::runtime_error("cannot open display " + display_name);
    int event_base, error_base, major, minor;
    if (!XTestQueryExtension(display_, &event_base, &error_base, &major, &minor)) {
        // The destructor does not run when a constructor throws, so the connection is closed here.
        XCloseDisplay(display_);
        throw std::runtime_error("no XTest on " + display_name);
    }
}

XClient::~XClient() {
    XCloseDisplay(display_);
}

WindowId XClient::root() const {
    return DefaultRootWindow(display_);
}

unsigned long XClient::atom(const char* name) {
    return XInternAtom(display_, name, False);
}

bool XClient::failed_since_last_check() {
    // Errors arrive asynchronously; XSync waits until the server has handled everything sent so
    // far, so an error from the last request is counted before the count is read.
    XSync(display_, False);
    const bool failed = x_errors != 0;
    x_errors = 0;
    return failed;
}

std::vector<unsigned long> XClient::property_words(WindowId window, const char* name, long most) {
    Atom type;
    int format;
    unsigned long count, remaining;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(display_, window, atom(name), 0, most, False, AnyPropertyType, &type,
                           &format, &count, &remaining, &data);
    std::vector<unsigned long> words;
    // Xlib hands 32-bit items over as longs.
    if (status == Success && data != nullptr && format == 32) {
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        words.assign(items, items + count);
    }
    if (data != nullptr) XFree(data);
    return words;
}

std::optional<unsigned long> XClient::cardinal_property(WindowId window, const char* name) {
    const std::vector<unsigned long> words = property_words(window, name, 1);
    if (words.size() != 1) return std::nullopt;
    return words[0];
}

// Goes depth-first, each window before its children, and stops at the first match. A window
// manager may put the program's window inside a frame of its own, so looking only at the root's
// direct children would not be enough. An empty optional never equals a number, so windows without
// a _NET_WM_PID are passed over.
std::optional<WindowId> XClient::search(WindowId from, pid_t pid, const std::string& name) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, from, &attributes) && attributes.map_state == IsViewable &&
        cardinal_property(from, "_NET_WM_PID") == static_cast<unsigned long>(pid) &&
        window_name(from) == name) {
        return from;
    }
    Window root_return, parent;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, from, &root_return, &parent, &children, &count)) return std::nullopt;
    std::optional<WindowId> found;
    for (unsigned int i = 0; i < count && !found; ++i) found = search(children[i], pid, name);
    if (children != nullptr) XFree(children);
    return found;
}

std::optional<WindowId> XClient::find_window(pid_t pid, const std::string& name,
                                             std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const std::optional<WindowId> found = search(root(), pid, name);
        // Windows can vanish while the tree is walked; errors from that are cleared here so that a
        // later check does not take them for its own.
        failed_since_last_check();
        if (found || std::chrono::steady_clock::now() >= deadline) return found;
        std::this_thread::sleep_for(SEARCH_INTERVAL);
    }
}

std::string XClient::window_name(WindowId window) {
    char* name = nullptr;
    std::string result;
    if (XFetchName(display_, window, &name) && name != nullptr) result = name;
    if (name != nullptr) XFree(name);
    return result;
}

std::string XClient::window_class(WindowId window) {
    XClassHint hint{};
    std::string result;
    if (XGetClassHint(display_, window, &hint) && hint.res_class != nullptr) {
        result = hint.res_class;
    }
    if (hint.res_name != nullptr) XFree(hint.res_name);
    if (hint.res_class != nullptr) XFree(hint.res_class);
    failed_since_last_check();
    return result;
}

XClient::Size XClient::window_size(WindowId window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes) || failed_since_last_check())
        return {};
    return {attributes.width, attributes.height};
}

std::optional<XClient::Size> XClient::fixed_size(WindowId window) {
    XSizeHints hints{};
    long supplied = 0;
    if (!XGetWMNormalHints(display_, window, &hints, &supplied)) return std::nullopt;
    // The sizes count only if their flags are set, so both flags are required. A minimum and
    // maximum of 640x480 give 640x480; a larger maximum gives nothing.
    const long both = PMinSize | PMaxSize;
    if ((hints.flags & both) != both || hints.min_width != hints.max_width ||
        hints.min_height != hints.max_height) {
        return std::nullopt;
    }
    return Size{hints.min_width, hints.min_height};
}

XClient::Size XClient::icon_size(WindowId window) {
    // The property begins with the first icon's width and height, followed by its pixels, so two
    // words are enough.
    const std::vector<unsigned long> words = property_words(window, "_NET_WM_ICON", 2);
    if (words.size() != 2) return {};
    return {static_cast<int>(words[0]), static_cast<int>(words[1])};
}

bool XClient::has_window_state(WindowId window, const char* state) {
    const std::vector<unsigned long> atoms = property_words(window, "_NET_WM_STATE", 64);
    return std::find(atoms.begin(), atoms.end(), atom(state)) != atoms.end();
}

bool XClient::window_manager_running() {
    const std::optional<unsigned long> check =
        cardinal_property(root(), "_NET_SUPPORTING_WM_CHECK");
    // The root names a window that must carry the same property pointing to itself; an id left
    // behind by a window manager that has ended fails this second look.
    return check &&
           cardinal_property(static_cast<Window>(*check), "_NET_SUPPORTING_WM_CHECK") == check;
}

void XClient::fake_key(const char* key, bool down) {
    const KeySym keysym = XStringToKeysym(key);
    // X never uses key code 0 for a key, so it covers both an unknown name and a keysym the
    // keyboard does not have.
    const KeyCode code = keysym == NoSymbol ? 0 : XKeysymToKeycode(display_, keysym);
    if (code == 0) throw std::runtime_error(std::string("no key for keysym ") + key);
    XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
    XSync(display_, False);
}

void XClient::key_down(const char* key) {
    fake_key(key, true);
}

void XClient::key_up(const char* key) {
    fake_key(key, false);
}

void XClient::tap(const std::vector<const char*>& keys) {
    // One request batch, so the program most likely reads the chord in one go.
    for (const char* key : keys) fake_key(key, true);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) fake_key(*key, false);
    XSync(display_, False);
}

void XClient::click_at(WindowId window, int x, int y, unsigned int button) {
    int root_x = 0, root_y = 0;
    Window child;
    XTranslateCoordinates(display_, window, root(), x, y, &root_x, &root_y, &child);
    // XTest takes screen coordinates, hence the translation above; -1 means the screen the pointer
    // is already on.
    XTestFakeMotionEvent(display_, -1, root_x, root_y, CurrentTime);
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    XSync(display_, False);
}

XClient::Point XClient::move_pointer(int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
    Window root_window, child;
    Point at;
    int window_x = 0, window_y = 0;
    unsigned int buttons = 0;
    XQueryPointer(display_, root(), &root_window, &child, &at.x, &at.y, &window_x, &window_y,
                  &buttons);
    return at;
}

bool XClient::viewable(WindowId window) {
    XWindowAttributes attributes;
    const bool got = XGetWindowAttributes(display_, window, &attributes);
    // The check stands first so that the error count is cleared even when the attributes could not
    // be read.
    return !failed_since_last_check() && got && attributes.map_state == IsViewable;
}

XClient::Point XClient::position(WindowId window) {
    Point at;
    Window child;
    XTranslateCoordinates(display_, window, root(), 0, 0, &at.x, &at.y, &child);
    // For a window that is gone, the position stays at (0, 0) and the error is cleared.
    failed_since_last_check();
    return at;
}

void XClient::move_window(WindowId window, int x, int y) {
    XMoveWindow(display_, window, x, y);
    XSync(display_, False);
}

void XClient::minimise(WindowId window) {
    XIconifyWindow(display_, window, DefaultScreen(display_));
    XSync(display_, False);
}

void XClient::restore(WindowId window) {
    // Mapping brings the window back from its minimised state; the message below then asks the
    // window manager to activate it.
    XMapWindow(display_, window);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom("_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // asked by a pager or task bar
    event.xclient.data.l[1] = CurrentTime;
    // Such requests go to the root window with these two masks, because the window manager listens
    // there for them.
    XSendEvent(display_, root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display_, False);
}

WindowId XClient::open_cover(int x, int y, int width, int height, unsigned long rgb) {
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = rgb;
    const Window cover = XCreateWindow(
        display_, root(), x, y, static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
        CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    map(cover);
    return cover;
}

void XClient::unmap(WindowId window) {
    XUnmapWindow(display_, window);
    XSync(display_, False);
}

void XClient::map(WindowId window) {
    // Raised: mapped again, it goes back over the windows it covered.
    XMapRaised(display_, window);
    XSync(display_, False);
}

void XClient::close_own_window(WindowId window) {
    XDestroyWindow(display_, window);
    XSync(display_, False);
}

RgbPicture XClient::screenshot(WindowId window) {
    const Size size = window_size(window);
    // A width of 0 means the window is gone, and there is nothing to fetch.
    if (size.width == 0) return {};
    XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(size.width),
                              static_cast<unsigned>(size.height), AllPlanes, ZPixmap);
    // XGetImage fails if the window has vanished since its size was read, is not viewable, or lies
    // partly off the screen; the caller then gets an empty picture.
    if (failed_since_last_check() || image == nullptr) {
        if (image != nullptr) XDestroyImage(image);
        return {};
    }
    RgbPicture shot{
        static_cast<std::size_t>(size.width), static_cast<std::size_t>(size.height), {}};
    shot.bytes.reserve(shot.width * shot.height * 3);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // The masks come from the image itself, so the colours are picked out correctly
            // whatever order or width the server gives its channels.
            const unsigned long pixel = XGetPixel(image, x, y);
            shot.bytes.insert(shot.bytes.end(),
                              {channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                               channel(pixel, image->blue_mask)});
        }
    }
    XDestroyImage(image);
    return shot;
}

void XClient::request_close(WindowId window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(atom("WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window, so it reaches the program itself.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
}

}  // namespace mapgen
