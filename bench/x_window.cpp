// Small Xlib helper for the bench scripts.
//   x_window pixel WINDOW X Y   prints the window's pixel at (X, Y) as RRGGBB
//   x_window close WINDOW PID   asks the window to close, as a window
//                               manager's close button does, and prints the
//                               milliseconds until process PID has exited
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

// Exited: gone, or a zombie waiting for its parent.
bool exited(long pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    const auto after_name = line.rfind(')');
    return after_name == std::string::npos || line.compare(after_name + 2, 1, "Z") == 0;
}

int print_pixel(Display* display, Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return 1;
    std::printf("%06lx\n", XGetPixel(image, 0, 0) & 0xFFFFFF);
    XDestroyImage(image);
    return 0;
}

int close_and_time(Display* display, Window window, long pid) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    const auto sent = std::chrono::steady_clock::now();
    const auto give_up = sent + std::chrono::seconds(10);
    while (!exited(pid)) {
        if (std::chrono::steady_clock::now() > give_up) {
            std::fprintf(stderr, "process %ld still running 10 s after the close request\n", pid);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - sent;
    std::printf("%.1f\n", took.count());
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string command = argc > 1 ? argv[1] : "";
    const bool pixel = command == "pixel" && argc == 5;
    const bool close = command == "close" && argc == 4;
    if (!pixel && !close) {
        std::fprintf(stderr, "usage: %s pixel WINDOW X Y | close WINDOW PID\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open display\n");
        return 1;
    }
    const auto window = static_cast<Window>(std::strtoul(argv[2], nullptr, 0));
    const int status = pixel ? print_pixel(display, window, std::atoi(argv[3]), std::atoi(argv[4]))
                             : close_and_time(display, window, std::atol(argv[3]));
    XCloseDisplay(display);
    return status;
}
