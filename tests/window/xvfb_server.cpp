/*
 * Gives the window tests their X displays: a real Xvfb, with openbox on request, a name no server
 * has, and a socket that stays silent. The XvfbServer constructor starts the server and blocks on
 * a pipe until it has written its display number, which becomes the name openbox and other clients
 * connect to. Failures at start-up are thrown as std::runtime_error.
 */
#include "tests/window/xvfb_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "tests/window/x_client.h"

namespace mapgen {

namespace {

using namespace std::chrono_literals;

constexpr auto SERVER_START_LIMIT = 10s;
constexpr auto WINDOW_MANAGER_START_LIMIT = 10s;
// Time to remove its lock file and socket.
constexpr auto STOP_GRACE = 1s;

// Reads the display number Xvfb writes once it accepts connections.
std::string read_display_number(int fd, ChildProcess& server) {
    // The number may arrive in pieces, so bytes gather until the newline: "12\n" is returned as
    // "12".
    std::string text;
    const auto deadline = ChildProcess::Clock::now() + SERVER_START_LIMIT;
    while (text.find('\n') == std::string::npos) {
        if (ChildProcess::Clock::now() >= deadline) throw std::runtime_error("Xvfb did not start");
        if (!server.running()) throw std::runtime_error("Xvfb ended at start-up");
        pollfd ready{fd, POLLIN, 0};
        // Waits 50 ms at most, so that the deadline and the server's end are checked again; a
        // timeout or an interrupted poll just goes round the loop.
        if (poll(&ready, 1, 50) <= 0) continue;
        char buffer[16];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) text.append(buffer, static_cast<std::size_t>(got));
    }
    return text.substr(0, text.find('\n'));
}

}  // namespace

XvfbServer::XvfbServer(int depth) {
    int display_pipe[2];
    if (pipe2(display_pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe for -displayfd");
    try {
        server_.emplace(ChildProcess::Options{
            .argv = {"/usr/bin/Xvfb", "-displayfd", std::to_string(display_pipe[1]), "-screen", "0",
                     std::to_string(SCREEN_WIDTH) + "x" + std::to_string(SCREEN_HEIGHT) + "x" +
                         std::to_string(depth),
                     "-nolisten", "tcp"},
            .environment = {},
            .capture_stderr = false,
            .inherited_fd = display_pipe[1],
        });
        // With the parent's copy closed, an Xvfb that dies leaves end of file on the pipe: read()
        // gives 0 and the next turn finds the server ended.
        close(display_pipe[1]);
        display_name_ = ":" + read_display_number(display_pipe[0], *server_);
    } catch (...) {
        // The destructor does not run when the constructor throws, so the read end is closed here.
        close(display_pipe[0]);
        throw;
    }
    close(display_pipe[0]);
}

XvfbServer::~XvfbServer() {
    // A process held by SIGSTOP cannot handle a request to end, so it is let go on first. The
    // window manager is stopped before the server it is a client of.
    thaw();
    if (window_manager_) window_manager_->stop(STOP_GRACE);
    if (server_) server_->stop(STOP_GRACE);
}

void XvfbServer::start_window_manager() {
    window_manager_.emplace(ChildProcess::Options{
        .argv = {"/usr/bin/openbox", "--sm-disable"},
        .environment = {{"DISPLAY", display_name_}},
    });
    XClient client(display_name_);
    const auto deadline = ChildProcess::Clock::now() + WINDOW_MANAGER_START_LIMIT;
    while (!client.window_manager_running()) {
        if (ChildProcess::Clock::now() >= deadline || !window_manager_->running()) {
            throw std::runtime_error("openbox did not start");
        }
        std::this_thread::sleep_for(10ms);
    }
}

void XvfbServer::freeze() {
    kill(server_->pid(), SIGSTOP);
    frozen_ = true;
}

// Sends nothing unless freeze() came before, so the destructor and crash() can call it in either
// state.
void XvfbServer::thaw() {
    if (frozen_) kill(server_->pid(), SIGCONT);
    frozen_ = false;
}

void XvfbServer::crash() {
    thaw();
    server_->stop();
}

std::string display_without_server() {
    // Xvfb -displayfd counts up from 0, so numbers this high stay free.
    for (int n = 5000;; ++n) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
        if (!std::filesystem::exists(socket) && !std::filesystem::exists(lock)) {
            return ":" + std::to_string(n);
        }
    }
}

// X over TCP listens on port 6000 + the display number.
constexpr int X_TCP_PORT_BASE = 6000;

SilentDisplay::SilentDisplay() {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) throw std::runtime_error("socket for a silent display");
    // Numbers no X server of the machine uses, nor display_without_server(),
    // whose names Xlib also tries over TCP.
    for (int n = 7000; n < 7500; ++n) {
        // Display 7000 means port 13000 and 7499 means 13499, within the 16 bits of a port.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(X_TCP_PORT_BASE + n));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The kernel completes connections to a listening socket by itself, up to the backlog, so
        // clients get through though nothing here calls accept().
        if (bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            listen(fd_, 8) == 0) {
            display_name_ = "127.0.0.1:" + std::to_string(n);
            return;
        }
    }
    close(fd_);
    throw std::runtime_error("no free port for a silent display");
}

SilentDisplay::~SilentDisplay() {
    close(fd_);
}

}  // namespace mapgen
